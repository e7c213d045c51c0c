#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/db/Database.h"
#include "tests/support/CrashTrial.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace crash_trial;

constexpr const char* kLaunch = "--seed 1 --now '2026-03-01 10:00:00'";
// Trials per operation in the suite; scripts/crash-trials runs all of them.
constexpr int kTrialBudget = 7;

// One operation of the game that writes the save. Its groups are read in the order
// the operation commits them; after a kill each group reads as before or after,
// and no later group is ahead of an earlier one.
struct Operation {
    const char* name;
    bool startsFromPlayedSave;
    const char* setUpSql;  // SQL run on the played save before the operation, or none
    const char* script;     // lines of the script that performs it, or none
    const char* arguments;
    std::vector<const char*> groups;
};

// Failures read with the case's name, not its bytes.
void PrintTo(const Operation& value, std::ostream* out) { *out << value.name; }

const Operation kOperations[] = {
    {.name = "FirstLaunch",
     .startsFromPlayedSave = false,
     .setUpSql = nullptr,
     .script = nullptr,
     .arguments = "--frames 20",
     .groups = {"SELECT (SELECT count(*) FROM InGameCharStat) || '/' || (SELECT count(*) FROM SkillCollection) || "
                "'/' || (SELECT count(*) FROM BattlePassData) || '/' || "
                "(SELECT ifnull(group_concat(Selected), '') FROM InGameCharStat) AS state",
                "SELECT (SELECT count(*) FROM AdsData) || '/' || "
                "(SELECT ifnull(LastLoginTime, '') FROM Login WHERE rowid = 1) AS state"}},
    // A frail hero left standing falls early: the result books its records, then Lobby commits the
    // takings (all-or-nothing of the five currencies is also tried in-process, in
    // SaveSafetyBattleTest, with takings of several kinds).
    {.name = "BattleEndAndTakings",
     .startsFromPlayedSave = true,
     .setUpSql = "UPDATE InGameCharStat SET MaxHP = 10, DEF = 0",
     .script = "wait 40\npress BattlePopups/Result/Window/Lobby\nframes 20\n",
     .arguments = "--scene 2",
     .groups = {"SELECT (SELECT ifnull(group_concat(Stage || ':' || BasicTime || ':' || BasicLevel || ':' || "
                "Clear || ':' || KillEnemy || ':' || ifnull(TodayKillEnemy, 0), ';'), '') FROM BestScore) || '/' || "
                "(SELECT ifnull(LastLoginDay, 0) FROM Login WHERE rowid = 1) || '/' || "
                "(SELECT count(*) FROM Inventory) AS state",
                "SELECT Coin || ',' || Jewel || ',' || EnhanceStone || ',' || HolyWater || ',' || FairyDust AS state "
                "FROM Goods WHERE rowid = 1"}},
    {.name = "SettingsChange",
     .startsFromPlayedSave = true,
     .setUpSql = nullptr,
     .script = "wait 1\npress Lobby/SafeArea/Settings\nframes 2\npress Popups/Setting/Window/Bgm\nframes 10\n",
     .arguments = "--scene 1",
     .groups = {"SELECT BGM || ',' || SFX || ',' || Vibrate AS state FROM GameSetting WHERE rowid = 1"}},
    // Jewels spent and coins bought sit in one row but are two writes: neither without the other.
    {.name = "ShopJewelPurchase",
     .startsFromPlayedSave = true,
     .setUpSql = nullptr,
     .script = "wait 1\npress Lobby/SafeArea/Dock/Shop\nframes 3\npress Popups/Shop/Window/Tab2\nframes 3\n"
               "press Popups/Shop/Window/List2/Strip/Slot2/Buy\nframes 3\npress Popups/ShopBuy/Window/OK\nframes 10\n",
     .arguments = "--scene 1",
     .groups = {"SELECT Coin || ',' || Jewel AS state FROM Goods WHERE rowid = 1"}},
    // The day's claim count, the next-free time, both guide-quest counts and the jewels.
    {.name = "FreeShopClaim",
     .startsFromPlayedSave = true,
     .setUpSql = nullptr,
     .script = "wait 1\npress Lobby/SafeArea/Dock/Shop\nframes 3\npress Popups/Shop/Window/Tab1\nframes 3\n"
               "press Popups/Shop/Window/List1/Strip/Slot0/Buy\nframes 10\n",
     .arguments = "--scene 1",
     .groups = {"SELECT (SELECT AdsCount || ',' || AdsDate FROM AdsData WHERE Idx = 1) || '/' || "
                "(SELECT Count FROM Quest WHERE Category = 0 AND Idx = 14) || '/' || "
                "(SELECT Jewel FROM Goods WHERE rowid = 1) AS state"}},
    // An opened daily step: its claim flag never without its coins.
    {.name = "PassRewardClaim",
     .startsFromPlayedSave = true,
     .setUpSql = "UPDATE BattlePassData SET Pass = 1 WHERE Category = 0",
     .script = "wait 1\npress Lobby/SafeArea/Dock/Pass\nwait 1\npress Popups/Pass/Window/Track0/Strip/Normal0\n"
               "frames 10\n",
     .arguments = "--scene 1",
     .groups = {"SELECT (SELECT GetNormalReward FROM BattlePassData WHERE Category = 0) || '/' || "
                "(SELECT Coin FROM Goods WHERE rowid = 1) AS state"}},
};

class CrashTrialTest : public ::testing::TestWithParam<Operation> {
protected:
    void SetUp() override {
        const Operation& operation = GetParam();
        start = scratch / "start";
        fs::create_directories(start);
        if (operation.startsFromPlayedSave) {
            const Outcome played = RunBinary(start, std::string(kLaunch) + " --frames 20", {}, scratch);
            ASSERT_EQ(played.exitCode, 0) << played.errors;
        }
        if (operation.setUpSql) {
            engine::Database db;
            std::string error;
            ASSERT_TRUE(db.Open(start + "/save.db", engine::OpenMode::ReadWrite, error)) << error;
            ASSERT_EQ(db.ExecuteWithError(operation.setUpSql), "");
        }
        arguments = std::string(kLaunch) + " " + operation.arguments;
        if (operation.script) {
            WriteFileBytes(scratch / "operation.txt", operation.script);
            arguments += " --script " + Quote(scratch / "operation.txt");
        }
    }

    // A save that does not exist yet reads as the template it will start from.
    std::vector<std::string> States(const std::string& saveDir) {
        const std::string save = saveDir + "/save.db";
        const std::string path = fs::exists(save) ? save : std::string(DUSKHOLLOW_DATA_DIR) + "/save_template.db";
        std::vector<std::string> states;
        for (const char* sql : GetParam().groups) {
            const SaveView view = Inspect(path, sql);
            EXPECT_EQ(view.damage, "") << path;
            states.push_back(view.state);
        }
        return states;
    }

    // How many groups read as after; -1 for a mixture.
    static int GroupsAfter(const std::vector<std::string>& now, const std::vector<std::string>& before,
                           const std::vector<std::string>& after) {
        size_t done = 0;
        while (done < now.size() && now[done] == after[done]) ++done;
        for (size_t rest = done; rest < now.size(); ++rest) {
            if (now[rest] != before[rest]) return -1;
        }
        return static_cast<int>(done);
    }

    TempDir scratch;
    std::string start;
    std::string arguments;
};

TEST_P(CrashTrialTest, AKillAtAnySaveWriteLeavesTheStateBeforeOrAfter) {
    const std::vector<std::string> before = States(start);
    const std::string clean = scratch / "clean";
    CopyFolder(start, clean);
    const Outcome reference = RunBinary(clean, arguments, {}, scratch);
    ASSERT_EQ(reference.exitCode, 0) << reference.errors;
    ASSERT_GT(reference.operations, 0);
    const std::vector<std::string> after = States(clean);
    ASSERT_NE(before, after) << "the operation changed nothing";

    for (const long killAt : Sample(reference.operations, kTrialBudget)) {
        SCOPED_TRACE("killed before operation " + std::to_string(killAt) + " of " +
                     std::to_string(reference.operations));
        const std::string trial = scratch / "trial";
        CopyFolder(start, trial);
        const Outcome killed = RunBinary(trial, arguments, {.killAt = killAt, .failAt = 0, .errnoName = {}}, scratch);
        ASSERT_TRUE(killed.killed) << killed.errors;
        const std::vector<std::string> found = States(trial);
        EXPECT_GE(GroupsAfter(found, before, after), 0)
            << "found " << ::testing::PrintToString(found) << "\nbefore " << ::testing::PrintToString(before)
            << "\nafter " << ::testing::PrintToString(after);
        const Outcome relaunch = RunBinary(trial, std::string(kLaunch) + " --frames 20", {}, scratch);
        EXPECT_EQ(relaunch.exitCode, 0) << relaunch.errors;
        EXPECT_EQ(Inspect(trial + "/save.db", "SELECT 1 AS state").damage, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, CrashTrialTest, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<Operation>& info) { return std::string(info.param.name); });

}  // namespace
