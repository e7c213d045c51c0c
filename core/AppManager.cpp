/*
 * Brings the save and the global state into a usable shape at launch. Start sets the frame rate
 * and runs the StartInit routine, which works in two steps a frame apart: first lists, tables,
 * mirrored settings and seeded rows, then the daily rows and analytics. Data flows from DB into
 * the member lists, from those into rows of Box, and from Box into Global. Later steps read what
 * earlier ones filled, so their order matters; isInitialized turns true after the last one.
 */
#include "core/AppManager.h"

#include <optional>
#include <utility>

#include "core/AnalyticsManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/DebugLog.h"
#include "core/Global.h"
#include "core/RewardAdManager.h"
#include "core/Utility.h"
#include "engine/core/Time.h"
#include "engine/db/Transaction.h"
#include "engine/scene/Singleton.h"
#include "engine/time/Clock.h"

AppManager* AppManager::Instance() { return engine::SingletonInstance(instance, "AppManager"); }

void AppManager::Awake() { engine::RegisterPersistent(instance, this); }

void AppManager::Start() {
    engine::Time::targetFrameRate = kTargetFrameRate;
    Init();
}

void AppManager::OnApplicationQuit() { StopRoutine(startInitco); }

void AppManager::Init() {
    RewardAdManager::Instance()->Init();
    startInitco = StartRoutine(StartInit());
}

engine::Routine AppManager::StartInit() {
    if (!DB || !Box) {
        // Scenes always wire both stores; without them there is nothing to start.
        ErrorLog("AppManager: the game data or the save store is missing");
        gameObject()->world().Quit(1);
        co_return;
    }
    // Comes first because CollectSkillUpgrades, SeedHeroes, SelectHero and SeedSkillCollection
    // read these lists.
    LoadGameDataLists();
    // Must precede the reads and writes of the save below, since a new save has none of these
    // tables yet.
    PrepareSaveTables();
    MirrorSettings();
    CollectSkillUpgrades();
    SeedSave();
    RestoreMountAndPet();
    co_await engine::NextFrame{};

    RefreshDailyRows();
    AnalyticsManager::Instance()->Init("None", true, true);
    initialized_ = true;
}

void AppManager::LoadGameDataLists() {
    BasePlayerChar = DB->GetCharList();
    Enemies = DB->GetEnemiesList();
    needLvUps = DB->GetNeedLvUps();
    skills = DB->GetSkillList();
    skillDescs = DB->GetSkillDescList();
}

void AppManager::PrepareSaveTables() {
    // Each pair holds a creation method and the line logged when it returns true; it returns false
    // for a table that already existed.
    const std::pair<bool (BoxManager::*)(), const char*> creations[] = {
        {&BoxManager::TryCreateTable_GameSetting, "----CreateTable_GameSetting"},
        {&BoxManager::TryCreateTable_Char, "----CreateTable_Char"},
        {&BoxManager::TryCreateTable_Inventory, "----CreateTable_Inventory"},
        {&BoxManager::TryCreateTable_SkillCollection, "----CreateTable_SkillCollection"},
        {&BoxManager::TryCreateTable_Goods, "----CreateTable_Goods"},
        {&BoxManager::TryCreateTable_BestScore, "----CreateTable_BestScore"},
        {&BoxManager::TryCreateTable_PetInven, "----CreateTable_PetInven"},
        {&BoxManager::TryCreateTable_AdsData, "----CreateTable_ShopAds"},
        {&BoxManager::TryCreateTable_Login, "----CreateTable_Login"},
        {&BoxManager::TryCreateTable_BattlePassData, "----CreateTable_BattlePassData"},
        {&BoxManager::TryCreateTable_EXPData, "----CreateTable_EXPData"},
        {&BoxManager::TryCreateTable_EggInven, "----CreateTable_HatchInven"},
        {&BoxManager::TryCreateTable_Incubator, "----CreateTable_Incubator"},
    };
    for (const auto& [create, logLine] : creations) {
        if ((Box.get()->*create)()) DebugLog(logLine);
    }
}

void AppManager::MirrorSettings() {
    const auto setting = Box->GetSetting();
    // Without a stored row the Global defaults stay in force.
    if (!setting) {
        DebugLog("----Just Moment");
        return;
    }
    Global::fixedJoystickPos = setting->JoyStickPos;
    Global::JoystickSize = setting->JoyStickSize;
    Global::Vibrate = setting->Vibrate;
    Global::SkipDrawEffect = setting->SkipDrawEffect;
}

// One transaction: a launch cut short leaves either none of the seeded rows or
// all of them, and each check below adds whatever is still missing.
void AppManager::SeedSave() {
    engine::Transaction transaction(Box->Db());
    SeedHeroes();
    SelectHero();
    SeedSkillCollection();
    SeedBattlePass();
    transaction.Commit();
}

void AppManager::RefreshDailyRows() {
    // Shared by the ad rows that GetAdsDate may insert and the daily reset, so the login date is
    // stored together with the resets it stands for.
    engine::Transaction transaction(Box->Db());
    LoadAdDates();
    DailyReset();
    transaction.Commit();
}

void AppManager::SeedHeroes() {
    for (size_t id = 0; id < BasePlayerChar.size(); ++id) {
        // Existing heroes are left as they are: NewCharacter inserts only when the id has no row.
        Box->NewCharacter(static_cast<int>(id), BasePlayerChar[id]);
    }
}

// A stored selection that names no hero of the catalogue counts as none.
void AppManager::SelectHero() {
    const auto selected = Box->GetSelectedChar();
    if (selected && selected->Idx >= 0 && selected->Idx < static_cast<int>(BasePlayerChar.size())) {
        Global::selectedCharId = selected->Idx;
        return;
    }
    Global::selectedCharId = 0;
    Box->SetSelectedChar(0);
}

// Every skill of the catalogue gets its row, not only when row 0 is missing.
void AppManager::SeedSkillCollection() {
    // The shorter list sets the limit: with 30 skills and 28 descriptions, 28 rows are checked.
    for (size_t i = 0; i < skills.size() && i < skillDescs.size(); ++i) {
        if (!Box->GetSkillHave(skillDescs[i].Idx)) Box->CreateSkillCollection(skillDescs[i]);
    }
}

void AppManager::CollectSkillUpgrades() {
    // Emptied first so that a second Init does not append duplicates; index i in both lists
    // matches skills[i].
    skillsUpgrade.clear();
    skillsUpgradeValue.clear();
    for (const SkillStat& skill : skills) {
        skillsUpgrade.push_back(skill.Upgrade);
        skillsUpgradeValue.push_back(skill.UpgradeValue);
    }
}

std::vector<int> AppManager::ZeroRewards(int category) {
    // One 0 per entry of the category: three entries give {0, 0, 0}.
    return std::vector<int>(DB->GetBattlePassDataCategory(category).size(), 0);
}

void AppManager::SeedBattlePass() {
    for (int category = 0; category < kPassCategories; ++category) {
        // A category that already has a row keeps its progress.
        if (Box->GetBattlePassData(category)) continue;
        const std::vector<int> zeros = ZeroRewards(category);
        Box->NewBattlePassData(category, zeros, zeros);
    }
}

// Rows naming a pet the catalogue does not have (as that kind), or a grade outside 0..5, are
// left as if nothing were ridden or accompanying.
void AppManager::RestoreMountAndPet() {
    const auto known = [this](const std::optional<Pet>& owned) {
        if (!owned || owned->Grade < 0 || owned->Grade > kTopGrade) return false;
        const auto catalogued = DB->GetPet(owned->Idx);
        return catalogued && catalogued->Type == owned->Type;
    };
    // Type 0 is the mount and type 1 the pet. known() is tested first, so an empty optional is not
    // dereferenced.
    if (const auto mount = Box->AccomPet(0, 1); known(mount)) Global::selectedVehicleID = mount->Idx;
    if (const auto pet = Box->AccomPet(1, 1); known(pet)) Global::selectedPet = {pet->Idx, pet->Grade};
}

void AppManager::LoadAdDates() {
    // GetAdsDate takes a position among the offers and adds a row while fewer than four exist, so
    // on a new save these four calls create four rows.
    Global::JewelAdsTime = Box->GetAdsDate(0);
    Global::CoinAdsTime = Box->GetAdsDate(1);
    Global::EquipAdsTime = Box->GetAdsDate(2);
    Global::PetAdsTime = Box->GetAdsDate(3);
}

void AppManager::DailyReset() {
    const auto login = Box->GetLastLoginData();
    const engine::DateTime last = Utility::ReturnDate(login ? login->LastLoginTime : std::string());
    const engine::DateTime now = engine::Clock::Now();
    if (!Utility::IsNewDay(last, now)) return;
    Box->ResetTodayKillEnemy();
    // The first argument is the value and the second the category: category 0 goes back to -1.
    Box->SetPass(-1, 0);
    const std::vector<int> zeros = ZeroRewards(0);
    Box->ResetpassData(0, zeros, zeros);
    Box->ResetAds();
    // Stores the date that the next launch compares with; without it the reset would run again on
    // the same day.
    Box->SyncLastLoginTIme(now.ToString());
}
