/*
 * Launches the game against real save and game data files and checks what startup writes to the
 * save and loads into the globals. A test launches, changes something through BoxManager, launches
 * again on the same files and compares. Row counts are read through separate read-only
 * connections, so they show what was stored and not what the game holds in memory. The clock, the
 * globals and the manager singletons are shared between the runs, which is why a relaunch shuts
 * down and resets before it starts.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "engine/db/Database.h"
#include "tests/support/GameHarness.h"

namespace {

// Takes any single-number query, provided the query names its result n.
struct CountRow {
    int n = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field{"n", &CountRow::n}}; }
};

class StartupTest : public ::testing::Test {
protected:
    void LaunchAndSettle() {
        ASSERT_TRUE(harness.Launch()) << harness.error;
        // Startup gets three frames to finish before it is asked whether it is initialized.
        harness.Frames(3);
        ASSERT_TRUE(AppManager::Instance()->isInitialized());
    }
    int Count(const std::string& sql) {
        engine::Database db;
        std::string error;
        EXPECT_TRUE(db.Open(harness.files.SavePath(), engine::OpenMode::ReadOnly, error)) << error;
        auto row = db.QueryFirst<CountRow>(sql);
        // A query without a row gives -1, which no real count can equal.
        return row ? row->n : -1;
    }
    int GameDataCount(const std::string& sql) {
        engine::Database db;
        std::string error;
        EXPECT_TRUE(db.Open(harness.files.GameDataPath(), engine::OpenMode::ReadOnly, error)) << error;
        auto row = db.QueryFirst<CountRow>(sql);
        return row ? row->n : -1;
    }
    // The globals are reset between the two runs while the harness and its files stay, so a value
    // found afterwards was read from the save.
    void Relaunch() {
        harness.Shutdown();
        Global::ResetToDefaults();
        LaunchAndSettle();
    }
    GameHarness harness;
};

TEST_F(StartupTest, FirstLaunchSeedsEveryStartupRow) {
    LaunchAndSettle();
    // The expected count comes from the game data, so adding a hero there does not break the test.
    const int heroes = GameDataCount("SELECT count(*) AS n FROM PlayerChar");
    EXPECT_EQ(Count("SELECT count(*) AS n FROM InGameCharStat WHERE Level = 1"), heroes);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM InGameCharStat WHERE Selected = 1 AND Idx = 0"), 1);
    EXPECT_EQ(Global::selectedCharId, 0);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM SkillCollection"), GameDataCount("SELECT count(*) AS n FROM Skills"));
    EXPECT_EQ(Count("SELECT count(*) AS n FROM BattlePassData WHERE Pass = -1"), 5);
    EXPECT_EQ(Count("SELECT count(*) AS n FROM AdsData WHERE AdsDate = '1900-01-01 00:00:00' AND AdsCount = 5"), 4);
    EXPECT_EQ(Count("SELECT max(Idx) AS n FROM AdsData"), 4);
    const int zeroCategoryLength = GameDataCount("SELECT count(*) AS n FROM BattlePassData WHERE Category = 0");
    // Counts the entries of a comma-separated list as commas plus one: "0,0,0" is 5 long, 3
    // without its commas, and 5 - 3 + 1 = 3. The list needs one entry for each reward row of the
    // category.
    EXPECT_EQ(Count("SELECT length(GetNormalReward) - length(replace(GetNormalReward, ',', '')) + 1 AS n "
                    "FROM BattlePassData WHERE Category = 0"),
              zeroCategoryLength);
    EXPECT_EQ(AppManager::Instance()->skillsUpgrade.size(), AppManager::Instance()->skills.size());
}

TEST_F(StartupTest, SecondLaunchInsertsNothingAndKeepsTheSelectedHero) {
    LaunchAndSettle();
    // Hero 1 differs from the default 0, so startup seeding the selection again would show.
    BoxManager::Instance()->SetSelectedChar(1);
    // One sum over the four seeded tables; a row inserted again into one of them raises it.
    const int rowsBefore = Count(
        "SELECT (SELECT count(*) FROM InGameCharStat) + (SELECT count(*) FROM SkillCollection) + "
        "(SELECT count(*) FROM BattlePassData) + (SELECT count(*) FROM AdsData) AS n");
    Relaunch();
    EXPECT_EQ(Global::selectedCharId, 1);
    EXPECT_EQ(Count("SELECT (SELECT count(*) FROM InGameCharStat) + (SELECT count(*) FROM SkillCollection) + "
                    "(SELECT count(*) FROM BattlePassData) + (SELECT count(*) FROM AdsData) AS n"),
              rowsBefore);
}

TEST_F(StartupTest, DailyResetRunsOncePerCalendarDay) {
    LaunchAndSettle();
    EXPECT_EQ(BoxManager::Instance()->GetLastLoginData()->LastLoginTime, "2026-12-23 12:00:00");
    BoxManager::Instance()->GetBestScore(0);  // the first stage look-up creates row 1
    BoxManager::Instance()->RecordTodayKillEnemy(40);
    BoxManager::Instance()->ChangeAdsCount(1, 2);
    Relaunch();  // same day: nothing is reset
    EXPECT_EQ(BoxManager::Instance()->GetBestScore()->TodayKillEnemy, 40);
    EXPECT_EQ(BoxManager::Instance()->GetAdsData(1)->AdsCount, 2);
    harness.Shutdown();
    Global::ResetToDefaults();
    // Set while no game is running, because the reset happens during startup. Only about twelve
    // hours have passed since the last login, but the date has changed, and that is what counts.
    engine::Clock::Set(*engine::DateTime::Parse("2026-12-24 00:00:05"));
    LaunchAndSettle();
    EXPECT_EQ(BoxManager::Instance()->GetBestScore()->TodayKillEnemy, 0);
    // Back from 2 to the daily 5, the same count the first launch seeds.
    EXPECT_EQ(BoxManager::Instance()->GetAdsData(1)->AdsCount, 5);
    EXPECT_EQ(BoxManager::Instance()->GetLastLoginData()->LastLoginTime, "2026-12-24 00:00:05");
}

TEST_F(StartupTest, StoredSettingsAndRiddenMountReachGlobal) {
    LaunchAndSettle();
    BoxManager::Instance()->JoySizeSetting(2);
    BoxManager::Instance()->VibrateOnOff(0);
    Pet horse = *DBManager::Instance()->GetPet(0);
    BoxManager::Instance()->AddPet(horse);
    BoxManager::Instance()->SetAccomPet(0, 1);
    Relaunch();
    EXPECT_EQ(Global::JoystickSize, 2);
    EXPECT_EQ(Global::Vibrate, 0);
    EXPECT_EQ(Global::selectedVehicleID, 0);
    // Pet 0 is a mount, so it lands in selectedVehicleID and both companion slots stay at -1.
    EXPECT_EQ(Global::selectedPet, (std::array<int, 2>{-1, -1}));
}

}  // namespace
