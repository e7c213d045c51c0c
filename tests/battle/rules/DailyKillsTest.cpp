// Today's kills and the daily pass category start over when a battle ends on another
// day of the month than the last one; only the day of the month is compared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleRewards.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "tests/battle/rules/RulesFixture.h"

namespace battle_rules {
namespace {

// startsOver tells whether the day counts as new; todayKills is then the battle's kills alone,
// otherwise stored plus new.
struct DailyCase {
    const char* name;
    int storedDay;  // 0: no battle has ended yet
    const char* endsAt;
    int storedKills;
    int kills;
    int todayKills;
    bool startsOver;
};

// Builds the form in which the save keeps reward flags: three ones become "1,1,1", and no flags
// give an empty string.
std::string Joined(const std::vector<int>& flags) {
    std::string text;
    for (size_t i = 0; i < flags.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(flags[i]);
    }
    return text;
}

class DailyKillsTest : public RulesTest, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(DailyKillsTest, TheResultCountsTodaysKills) {
    const DailyCase c = GetParam();
    StartQuietBattle(0);
    BoxManager& box = Box();
    box.GetBestScore(Manager().StageID);  // the first read creates the row holding the totals
    ASSERT_TRUE(box.GetBestScore());
    const size_t passRows = DBManager::Instance()->GetBattlePassDataCategory(BattleRewards::kDailyPassCategory).size();
    ASSERT_GT(passRows, 0u);
    // Every reward is marked as taken, so a reset shows as all zeros and a missing one as all
    // ones.
    const std::vector<int> taken(passRows, 1);
    // The row is created only when absent; the two setters below then bring an existing row to the
    // same state.
    if (!box.GetBattlePassData(0)) box.NewBattlePassData(0, taken, taken);
    box.SetgetNormalReward(taken, 0);
    box.SetgetExtraReward(taken, 0);
    box.SyncLastLoginDay(c.storedDay);
    // Recording adds to today's count, so it is cleared first to end at exactly storedKills.
    box.ResetTodayKillEnemy();
    box.RecordTodayKillEnemy(c.storedKills);
    // Read after the seeding, so those kills are not mistaken for this battle's.
    const int totalBefore = box.GetBestScore()->KillEnemy;

    // Must come before the result, which takes the day from this clock and compares it with the
    // stored one.
    engine::Clock::Set(*engine::DateTime::Parse(c.endsAt));
    Manager().enemyCount = c.kills;
    Manager().ShowResultWin();

    EXPECT_EQ(box.GetBestScore()->TodayKillEnemy, c.todayKills);
    EXPECT_EQ(box.GetBestScore()->KillEnemy, totalBefore + c.kills) << "the total only grows";
    EXPECT_EQ(box.GetLastLoginData()->LastLoginDay, engine::DateTime::Parse(c.endsAt)->Day());
    const BattlePassData pass = *box.GetBattlePassData(0);
    // One flag per row of the daily category, the same for the normal and the extra rewards.
    const std::string expected = Joined(std::vector<int>(passRows, c.startsOver ? 0 : 1));
    EXPECT_EQ(pass.GetNormalReward, expected);
    EXPECT_EQ(pass.GetExtraReward, expected);
}

// On day 23 after day 23, 40 and 7 make 47 and the pass stays, even when a month lies between. On
// day 23 after day 22, the 40 are dropped and 7 remain. A new day resets even when the battle had
// no kills.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyKillsTest,
    ::testing::Values(DailyCase{"FirstOfTheMonthAfterTheThirtyFirst", 31, "2027-01-01 00:00:05", 40, 7, 7, true},
                      DailyCase{"SameDay", 23, "2026-12-23 23:59:00", 40, 7, 47, false},
                      DailyCase{"SameDayOfTheNextMonth", 23, "2027-01-23 08:00:00", 40, 7, 47, false},
                      DailyCase{"NextDay", 22, "2026-12-23 00:00:01", 40, 7, 7, true},
                      DailyCase{"FirstBattleEver", 0, "2026-12-23 12:00:00", 0, 9, 9, true},
                      DailyCase{"NoKillsOnANewDay", 5, "2026-12-06 10:00:00", 40, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace battle_rules
