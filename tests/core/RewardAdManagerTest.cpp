/*
 * Drives the rewarded-ad manager and its client through fake and house ad networks and checks what
 * the player ends up with: a grant, a failure popup or nothing. The fixture gives the manager its
 * networks before it wakes, and a client whose callbacks write into the fixture. A test starts an
 * ad, usually through the client, ends it through the raw fake pointers or the house card, then
 * runs frames so that the waiting client can act on the outcome. The manager and the client share
 * static state, AdProgress and Global::isAdsOn, so each test starts by putting it back.
 */
#include "core/RewardAdManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/AnalyticsManager.h"
#include "core/Global.h"
#include "core/HouseAdCard.h"
#include "engine/platform/HousePlacementAdNetwork.h"
#include "engine/platform/HouseRewardedAdNetwork.h"
#include "engine/ui/Text.h"
#include "tests/engine/platform/FakeAdNetworks.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::ShowCompletionState;
using engine::test::FakePlacementAdNetwork;
using engine::test::FakeRewardedAdNetwork;

// Keeps the parameters of "AdsRewarded" events as "name=value" strings and drops other events. The
// list lives in the fixture, so a test can still read it after the service has been moved into
// AnalyticsManager.
class RecordingAnalytics : public engine::AnalyticsService {
public:
    explicit RecordingAnalytics(std::vector<std::string>& rewarded) : rewarded_(rewarded) {}
    void CheckAndFixDependencies() override {}
    // Answers on the first poll, so no test has to wait for the dependency check.
    std::optional<std::string> PollDependencyCheck() override { return "available"; }
    void SetCollectionEnabled(bool) override {}
    void SetSessionTimeoutMinutes(int) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) override {
        if (name != "AdsRewarded") return;
        for (const auto& parameter : parameters) {
            // std::get throws if the value holds another type, so a parameter of this event that
            // is not a string fails the test instead of being skipped.
            rewarded_.push_back(parameter.name + "=" + std::get<std::string>(parameter.value));
        }
    }

private:
    std::vector<std::string>& rewarded_;
};

// One call of the client's showFailurePopup, kept as it was passed.
struct Popup {
    std::string title;
    std::string text;
};

class RewardAdTest : public engine::test::UiScene {
protected:
    void SetUp() override {
        Global::ResetToDefaults();
        // Static, so it outlives a test: without this line the first request here could act on the
        // outcome that the previous test left.
        RewardAdManager::AdProgress = RewardAdManager::AdIdle;
        auto* analytics = world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
        analytics->SetService(std::make_unique<RecordingAnalytics>(analyticsRewarded));
        analytics->Init("None", true, false);
        Frame();
    }

    // As the start-up wiring does: networks first, then the object wakes, then Init.
    RewardAdManager* MakeManager(std::unique_ptr<engine::RewardedAdNetwork> first,
                                 std::unique_ptr<engine::PlacementAdNetwork> second) {
        // The last argument creates the object inactive, so the component added next does not wake
        // until SetActive(true), when it already has its networks. Init is left to the callers,
        // because the second-copy test does without it.
        engine::GameObject* object = world.CreateObject("[RewardAdManager]", nullptr, false);
        auto* created = object->AddComponent<RewardAdManager>();
        created->SetNetworks(std::move(first), std::move(second));
        object->SetActive(true);
        return created;
    }

    // The raw pointers are taken before the moves. The manager owns the networks afterwards, so
    // `primary` and `placements` are valid only while that manager lives, and a looping test calls
    // this again on each pass.
    void MakeFakeManager() {
        auto first = std::make_unique<FakeRewardedAdNetwork>();
        auto second = std::make_unique<FakePlacementAdNetwork>();
        primary = first.get();
        placements = second.get();
        manager = MakeManager(std::move(first), std::move(second));
        manager->Init();
    }

    // Both networks present their ads as the real card in the world. `primary` and `placements`
    // are not set here, so a test using this manager must end the ad through the card.
    void MakeHouseManager() {
        manager = MakeManager(std::make_unique<engine::HouseRewardedAdNetwork>(HouseAdCard::Present),
                              std::make_unique<engine::HousePlacementAdNetwork>(HouseAdCard::Present));
        manager->Init();
    }

    // A battle client, as the loot box refresh uses it.
    RewardAdClient* MakeClient() {
        // Needs a manager first, since the unit is read from it. The client starts on the in-game
        // unit, while Init requests the lobby one.
        auto* made = world.CreateObject("LootBox")->AddComponent<RewardAdClient>();
        made->adUnitID = manager->adUnitID_InGame;
        made->adsPosition = "Refresh Box";
        made->grantReward = [this] { ++grants; };
        made->showFailurePopup = [this](const std::string& title, const std::string& text) {
            popups.push_back({title, text});
        };
        return made;
    }

    std::vector<std::string> analyticsRewarded;
    RewardAdManager* manager = nullptr;
    FakeRewardedAdNetwork* primary = nullptr;
    FakePlacementAdNetwork* placements = nullptr;
    // Grants and popups add up over the whole test, so a test that loops over cases has to reset
    // what it counts between passes.
    int grants = 0;
    std::vector<Popup> popups;
};

// Init passes the run's flags to both networks, requests one rewarded unit and loads both
// placements. Test ads change the rewarded unit and add a device id, but the placement names stay
// the same.
TEST_F(RewardAdTest, NetworksStartWithTheSettingsOfTheRun) {
    struct Case {
        bool testAds;
        std::vector<std::string> devices;
        const char* unit;
    };
    const Case cases[] = {{false, {}, "house-lobby"}, {true, {"house-test-device"}, "house-test"}};
    for (const Case& c : cases) {
        // Set before the manager exists, because Init starts the networks with these values.
        Global::isTestRewardAd = Global::isTestSecondAd = c.testAds;
        MakeFakeManager();
        EXPECT_TRUE(primary->initialized);
        EXPECT_EQ(primary->testDeviceIds, c.devices);
        EXPECT_EQ(primary->requestedUnits, std::vector<std::string>{c.unit});
        EXPECT_EQ(placements->gameId, manager->secondGameID_AOS);
        EXPECT_EQ(placements->testMode, c.testAds);
        EXPECT_EQ(placements->loads, (std::vector<std::string>{"house-lobby-second", "house-ingame-second"}));
        // The destroyed manager goes at the end of the frame. Without the Frame() the next pass
        // would wake its manager beside the old one, and it would destroy itself as a second copy.
        world.Destroy(manager->gameObject());
        Frame();
    }
}

TEST_F(RewardAdTest, SecondCopyDestroysItselfWithoutStartingItsNetworks) {
    MakeFakeManager();
    RewardAdManager* original = manager;
    auto copyNetwork = std::make_unique<FakeRewardedAdNetwork>();
    FakeRewardedAdNetwork* copyPrimary = copyNetwork.get();
    MakeManager(std::move(copyNetwork), std::make_unique<FakePlacementAdNetwork>());
    // The copy's networks go with it at the end of the frame: look at them before.
    EXPECT_FALSE(copyPrimary->initialized);
    Frame();
    EXPECT_TRUE(primary->initialized);
    EXPECT_EQ(world.FindObjectsOfType<RewardAdManager>().size(), 1u);
    EXPECT_EQ(RewardAdManager::Instance(), original);
}

TEST_F(RewardAdTest, RewardedPrimaryAdGrantsOnceAndReloadsTheClientsUnit) {
    MakeFakeManager();
    // Init has requested the lobby unit; this switches to the unit that the client asks for.
    manager->Reset(manager->adUnitID_InGame);
    RewardAdClient* client = MakeClient();
    client->ShowRewardAd();
    client->ShowRewardAd();  // a second tap while the ad is up
    EXPECT_EQ(primary->shows, 1);
    EXPECT_EQ(RewardAdManager::AdProgress, RewardAdManager::AdOpening);

    primary->latest->EarnRewardAndClose();
    // The client acts on the outcome while frames run, not at the moment the ad closes, so the
    // checks come after a few of them.
    Frame(5);
    EXPECT_EQ(grants, 1);
    // A granted reward returns the progress to idle, whereas an ad closed without one leaves it at
    // AdClosed.
    EXPECT_EQ(RewardAdManager::AdProgress, RewardAdManager::AdIdle);
    EXPECT_EQ(primary->requestedUnits.back(), "house-ingame");
    EXPECT_TRUE(manager->rewardedAd->IsLoaded());
    EXPECT_EQ(analyticsRewarded, std::vector<std::string>{"adsPosition=Refresh Box"});
    EXPECT_TRUE(popups.empty());
    EXPECT_FALSE(client->isWaiting());
}

// Calls the manager without a client, so the flag is seen to be the manager's own work. Close()
// records the outcome, but the flag falls only in the next frame.
TEST_F(RewardAdTest, AdsOnHoldsFromShowUntilOneFrameAfterTheOutcome) {
    MakeFakeManager();
    manager->ShowAds();
    EXPECT_TRUE(Global::isAdsOn);
    Frame(30);
    EXPECT_TRUE(Global::isAdsOn);
    primary->latest->Close();
    EXPECT_TRUE(Global::isAdsOn);
    Frame();
    EXPECT_FALSE(Global::isAdsOn);
    EXPECT_EQ(RewardAdManager::AdProgress, RewardAdManager::AdClosed);
}

TEST_F(RewardAdTest, FailedLoadThenRequestShowsTheFailurePopupWithoutAdAndReloads) {
    FakeRewardedAdNetwork* first = nullptr;
    {
        // MakeFakeManager cannot be used here: failLoads has to be set before Init, which makes
        // the first request.
        auto network = std::make_unique<FakeRewardedAdNetwork>();
        network->failLoads = true;
        first = network.get();
        manager = MakeManager(std::move(network), std::make_unique<FakePlacementAdNetwork>());
        manager->Init();
    }
    EXPECT_EQ(RewardAdManager::AdProgress, RewardAdManager::AdFailedToLoad);
    // Lets the reload that the client triggers succeed, so that an ad is loaded again at the end.
    first->failLoads = false;
    RewardAdClient* client = MakeClient();
    // No frame is run after this call: with no ad loaded, the popup and the reload both happen
    // inside it. The reload asks for the client's unit, hence "house-ingame" after the
    // "house-lobby" of Init.
    client->ShowRewardAd();
    EXPECT_EQ(first->shows, 0);
    EXPECT_FALSE(Global::isAdsOn);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, "광고로드 실패");
    EXPECT_EQ(popups[0].text, "광고를 불러오는데 실패하였습니다.\n잠시 후 다시 시도해주세요.");
    EXPECT_EQ(first->requestedUnits, (std::vector<std::string>{"house-lobby", "house-ingame"}));
    EXPECT_TRUE(manager->rewardedAd->IsLoaded());
    EXPECT_EQ(grants, 0);
}

// With no ad loaded the client acts on the last outcome at once.
TEST_F(RewardAdTest, RequestWithoutLoadedAdHandlesTheLastOutcome) {
    struct Case {
        int lastOutcome;
        size_t popups;
        bool reloads;
    };
    // Idle and opening leave nothing to act on. A failed show gives both a popup and a reload, a
    // closed ad only the reload.
    const Case cases[] = {{RewardAdManager::AdIdle, 0, false},
                          {RewardAdManager::AdOpening, 0, false},
                          {RewardAdManager::AdFailedToShow, 1, true},
                          {RewardAdManager::AdClosed, 0, true}};
    MakeFakeManager();
    RewardAdClient* client = MakeClient();
    // From here each load fails, so the Reset in the loop leaves no ad loaded and the client has
    // to go by AdProgress.
    primary->failLoads = true;
    for (const Case& c : cases) {
        popups.clear();
        manager->Reset(manager->adUnitID_InGame);
        // Counted after Reset, so that only requests made by the client show up as a reload.
        const size_t requestsBefore = primary->requestedUnits.size();
        // Written after Reset, whose failed load would otherwise put its own outcome in place of
        // the case's.
        RewardAdManager::AdProgress = c.lastOutcome;
        client->ShowRewardAd();
        EXPECT_EQ(popups.size(), c.popups) << c.lastOutcome;
        EXPECT_EQ(primary->requestedUnits.size() > requestsBefore, c.reloads) << c.lastOutcome;
    }
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(primary->shows, 0);
}

TEST_F(RewardAdTest, PrimaryThatFailsToShowFallsBackToThePairedPlacement) {
    struct Case {
        std::string unit;
        const char* placement;
    };
    const Case cases[] = {{"house-lobby", "house-lobby-second"}, {"house-ingame", "house-ingame-second"}};
    for (const Case& c : cases) {
        MakeFakeManager();
        primary->failShows = true;
        manager->Reset(c.unit);
        RewardAdClient* client = MakeClient();
        client->adUnitID = c.unit;
        client->ShowRewardAd();
        EXPECT_EQ(placements->shows, std::vector<std::string>{c.placement});
        // The progress already reads as a failed show while the placement is still on screen. The
        // ten frames below check that the client keeps waiting and does not take this for the
        // final result.
        EXPECT_EQ(RewardAdManager::AdProgress, RewardAdManager::AdFailedToShow);
        Frame(10);
        EXPECT_TRUE(Global::isAdsOn);
        EXPECT_EQ(grants, 0);

        placements->Complete(ShowCompletionState::Completed);
        Frame(3);
        EXPECT_EQ(grants, 1) << c.unit;
        EXPECT_TRUE(popups.empty());
        EXPECT_EQ(placements->loads.back(), c.placement);  // ready for the next fallback
        EXPECT_EQ(primary->requestedUnits.back(), c.unit);
        grants = 0;
        world.Destroy(manager->gameObject());
        world.Destroy(client->gameObject());
        Frame();
    }
}

// A skipped view and an unknown end count the same: no grant, no popup, and one reload.
TEST_F(RewardAdTest, UnfinishedSecondViewEndsAsClosedAndReloadsSilently) {
    for (ShowCompletionState state : {ShowCompletionState::Skipped, ShowCompletionState::Unknown}) {
        MakeFakeManager();
        primary->failShows = true;
        RewardAdClient* client = MakeClient();
        client->ShowRewardAd();
        // Taken while the placement is up, so the one extra request below is the reload that
        // follows its end.
        const size_t requestsBefore = primary->requestedUnits.size();
        placements->Complete(state);
        Frame(3);
        EXPECT_FALSE(Global::isAdsOn);
        EXPECT_FALSE(client->isWaiting());
        EXPECT_EQ(RewardAdManager::AdProgress, RewardAdManager::AdClosed);
        EXPECT_EQ(grants, 0);
        EXPECT_TRUE(popups.empty());
        EXPECT_EQ(primary->requestedUnits.size(), requestsBefore + 1);
        world.Destroy(manager->gameObject());
        world.Destroy(client->gameObject());
        Frame();
    }
}

TEST_F(RewardAdTest, FailedFallbackShowsTheFailurePopup) {
    struct Case {
        bool placementLoadFails;
        bool placementShowFails;
    };
    // The fallback can fail at its load or at its show, and both must end in a single popup. Init
    // has already asked for both placements by the time these flags are set.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        MakeFakeManager();
        primary->failShows = true;
        placements->failLoads = c.placementLoadFails;
        placements->failShows = c.placementShowFails;
        RewardAdClient* client = MakeClient();
        client->ShowRewardAd();
        client->ShowRewardAd();  // a second tap while the first request waits
        Frame(3);
        EXPECT_FALSE(Global::isAdsOn);
        EXPECT_EQ(RewardAdManager::AdProgress, RewardAdManager::AdFailedToShow);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].title, RewardAdClient::kLoadFailedTitle);
        EXPECT_EQ(grants, 0);
        popups.clear();
        world.Destroy(manager->gameObject());
        world.Destroy(client->gameObject());
        Frame();
    }
}

// Screen point to tap for a UI object, which must exist because it is dereferenced.
engine::Vec2 CentreOf(engine::GameObject* object) { return engine::RectTransform::Of(*object).position(); }

TEST_F(RewardAdTest, HouseCardWatchedForFiveSecondsRewards) {
    MakeHouseManager();
    RewardAdClient* client = MakeClient();
    client->ShowRewardAd();
    auto* countdown = world.FindByPath("[HouseAdCard]/Card/Countdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<engine::Text>()->text, "5초 후 보상 획득");
    EXPECT_FALSE(HouseAdCard::Present("house-lobby", [](engine::HouseAdEnd) {}));  // one card at a time

    // Five seconds are 300 frames at 60 a second. After 290 about 0.17 seconds remain and the card
    // still says 1, so the countdown rounds up. The next 15 frames pass the end and leave a few
    // for the client to grant and reload.
    Frame(290);
    EXPECT_EQ(countdown->GetComponent<engine::Text>()->text, "1초 후 보상 획득");
    EXPECT_TRUE(Global::isAdsOn);
    EXPECT_EQ(grants, 0);
    Frame(15);
    EXPECT_EQ(world.FindByPath("[HouseAdCard]"), nullptr);
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(Global::isAdsOn);
    EXPECT_TRUE(manager->rewardedAd->IsLoaded());
}

TEST_F(RewardAdTest, HouseCardClosedEarlyGivesNothingAndReloads) {
    MakeHouseManager();
    RewardAdClient* client = MakeClient();
    client->ShowRewardAd();
    // One second of the five, so the card is closed well before it would reward.
    Frame(60);
    Tap(CentreOf(world.FindByPath("[HouseAdCard]/Card/Close")));
    Frame(3);
    EXPECT_EQ(world.FindByPath("[HouseAdCard]"), nullptr);
    EXPECT_EQ(RewardAdManager::AdProgress, RewardAdManager::AdClosed);
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(popups.empty());
    EXPECT_FALSE(Global::isAdsOn);
    EXPECT_TRUE(manager->rewardedAd->IsLoaded());
    // The reload after the close has moved the manager from the lobby unit to the client's.
    EXPECT_EQ(manager->adUnitID, "house-ingame");
}

}  // namespace
