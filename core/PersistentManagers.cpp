/*
 * Builds the long-lived managers in the order they depend on each other. The AppManager object is
 * assembled while inactive, with both databases opened and linked as its children, and is
 * activated only when complete. Analytics, ads, sound and the storage alert follow, and they are
 * built only if both databases opened.
 */
#include "core/PersistentManagers.h"

#include "core/AnalyticsManager.h"
#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/DebugLog.h"
#include "core/HouseAdCard.h"
#include "core/RewardAdManager.h"
#include "core/SoundManager.h"
#include "core/StorageAlert.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/World.h"
#include "engine/platform/HousePlacementAdNetwork.h"
#include "engine/platform/HouseRewardedAdNetwork.h"
#include "engine/platform/JsonLinesAnalytics.h"

namespace {

// A recipe that fails or is missing only silences its sound; the game goes on.
void BuildSoundManager(const GameFiles& files) {
    // The bank is shared and const: the manager keeps it alive after this function returns, and
    // nobody can change it through that pointer.
    auto bank = std::make_shared<const engine::SoundBank>(engine::SoundBank::Load(files.AudioDir()));
    for (const std::string& problem : bank->Errors()) ErrorLog(problem);
    // Beyond recipes that failed to load, this reports the sounds SoundManager expects but the
    // bank does not have.
    for (const std::string& problem : bank->Missing(SoundManager::kEffectCount, SoundManager::kSceneMusic)) {
        ErrorLog(problem);
    }
    // The bank is moved away here, so its problems have to be logged before this line.
    engine::World::Current().CreateObject("SoundManager")->AddComponent<SoundManager>()->UseBank(std::move(bank));
}

}  // namespace

void BuildPersistentManagers(const GameFiles& files) {
    engine::World& world = engine::World::Current();
    // Created inactive, so that waking waits until the databases and icons are in place.
    engine::GameObject* root = world.CreateObject("AppManager", nullptr, false);
    auto* app = root->AddComponent<AppManager>();
    auto* db = world.CreateObject("[DB Manager]", &root->transform())->AddComponent<DBManager>();
    auto* box = world.CreateObject("Box Manager", &root->transform())->AddComponent<BoxManager>();
    std::string error;
    // The game data opens first; if that fails the save is not opened at all, and the error text
    // belongs to the one that failed.
    if (!db->Open(files.GameDataPath(), error) || !box->Open(files.SavePath(), error)) {
        ErrorLog(error);
        // Ends the run with exit code 1. The root stays inactive, so AppManager is not activated
        // with half its links.
        world.Quit(1);
        return;
    }
    // BoxManager gets the game data before activation, so it is there when the managers wake.
    box->SetGameData(db);
    app->DB = db;
    app->Box = box;
    app->Icons = {"ui/currency_0_coin", "ui/currency_1_jewel", "ui/currency_2_enhance_stone",
                  "ui/currency_3_holy_water", "ui/currency_4_fairy_dust"};
    root->SetActive(true);

    auto* analytics = world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    analytics->SetService(std::make_unique<engine::JsonLinesAnalytics>(files.saveDir + "/analytics.jsonl"));

    // The ad networks start when the manager wakes, so they go in before it is activated.
    engine::GameObject* adsObject = world.CreateObject("[RewardAdManager]", nullptr, false);
    adsObject->AddComponent<RewardAdManager>()->SetNetworks(
        std::make_unique<engine::HouseRewardedAdNetwork>(HouseAdCard::Present),
        std::make_unique<engine::HousePlacementAdNetwork>(HouseAdCard::Present));
    adsObject->SetActive(true);

    BuildSoundManager(files);
    StorageAlert::Build();
}
