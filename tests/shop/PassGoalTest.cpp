/*
 * Checks the rules that turn pass data into goals, rewards and claim flags, without starting a
 * lobby. Table-driven cases build a BattlePassData step or a BestScore record in memory and
 * compare what PassGoal makes of it: the kind, the text shown and whether the record meets the
 * goal. Plain tests then feed malformed times, reward types and flag lists to the parsers, which
 * answer with zeros or an unknown kind.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shop/PassGoal.h"
#include "shop/PassPopup.h"
#include "shop/PassReward.h"

namespace {

BattlePassData Step(const std::string& detail, int count) {
    BattlePassData step;
    step.Detail = detail;
    step.Count = count;
    return step;
}

struct GoalCase {
    const char* name;
    const char* detail;
    int count;
    int kind;
    const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// GoalCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }

class PassGoalKinds : public ::testing::TestWithParam<GoalCase> {};

TEST_P(PassGoalKinds, TitleAndCountGiveTheKindAndItsText) {
    const GoalCase& c = GetParam();
    const BattlePassData step = Step(c.detail, c.count);
    EXPECT_EQ(PassGoal::Of(step).quest, c.kind);
    EXPECT_EQ(PassGoal::Text(step), c.text);
}

// The title picks the mode and the count picks the variant: -1 asks for a clear, while other
// counts are minutes to survive. A title that names no mode falls back to kills, as "보스 처치" does
// with kind 0. A count of zero prints no digit, which leaves just "분 생존". The case names become
// test names, so they must be unique and use letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Goals, PassGoalKinds,
    ::testing::Values(GoalCase{"Kills", "몬스터 처치", 1200, 0, "몬스터 처치\n1,200마리"},
                      GoalCase{"BasicMinutes", "Basic 모드", 5, 1, "Basic 모드\n5분 생존"},
                      GoalCase{"BasicClear", "Basic 모드", -1, 2, "Basic 모드\n클리어"},
                      GoalCase{"HardMinutes", "Hard 모드", 25, 3, "Hard 모드\n25분 생존"},
                      GoalCase{"HardClear", "Hard 모드", -1, 4, "Hard 모드\n클리어"},
                      GoalCase{"ExtremeClear", "Extreme 모드", -1, 6, "Extreme 모드\n클리어"},
                      GoalCase{"HellMinutes", "Hell 모드", 10, 7, "Hell 모드\n10분 생존"},
                      GoalCase{"ZeroMinutes", "Hell 모드", 0, 7, "Hell 모드\n분 생존"},
                      GoalCase{"OtherTitleCountsKills", "보스 처치", 3, 0, "보스 처치\n3마리"}),
    [](const ::testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.name); });

struct RecordCase {
    const char* name;
    int kind;
    int count;
    int category;
    bool met;
};

// One shared record serves the whole table. Today's kills and the all-time kills differ (300 and
// 5,000), so a case shows which of the two was compared.
BestScore Record() {
    BestScore score;
    score.BasicTime = "12:30";
    score.HardTime = "04:59";
    score.ExtremeTime = "00:00";
    score.HellTime = "1:02:03";
    score.Clear = 2;
    score.KillEnemy = 5000;
    score.TodayKillEnemy = 300;
    return score;
}

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class PassGoalRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(PassGoalRecords, TheStageRecordMeetsTheGoalOrNot) {
    const RecordCase& c = GetParam();
    // The extra parentheses keep the preprocessor from splitting the braced initializer at its
    // comma.
    EXPECT_EQ((PassGoal{.quest = c.kind, .questCount = c.count}.IsMet(Record(), c.category)), c.met);
}

// Kill goals in category 0 compare with today's 300, so 301 fails, while category 1 uses the 5,000
// of all time. Times are cut to whole minutes: 04:59 gives 4 and misses a goal of 5, and 1:02:03
// gives 62. Clear 2 satisfies the Basic and Hard clears but not the Extreme one.
INSTANTIATE_TEST_SUITE_P(
    Records, PassGoalRecords,
    ::testing::Values(RecordCase{"DailyKillsCountToday", 0, 301, 0, false},
                      RecordCase{"DailyKillsReached", 0, 300, 0, true},
                      RecordCase{"OtherKillsCountAllTime", 0, 5000, 1, true},
                      RecordCase{"BasicMinutesReached", 1, 12, 1, true},
                      RecordCase{"BasicMinutesShort", 1, 13, 1, false},
                      RecordCase{"HardSecondsDoNotRoundUp", 3, 5, 2, false},
                      RecordCase{"BasicCleared", 2, -1, 1, true},
                      RecordCase{"HardCleared", 4, -1, 2, true},
                      RecordCase{"ExtremeNotCleared", 6, -1, 3, false},
                      RecordCase{"HoursCountAsMinutes", 7, 62, 4, true}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(PassGoalTest, UnreadableTimesCountAsNoMinutes) {
    // A usable time has two or three numeric parts. One part, four parts, letters or a minus sign
    // each give 0 minutes, so a damaged record cannot open a step by its time.
    for (const char* time : {"", "ab:cd", "-5:00", "5", "12:30:45:00"}) {
        EXPECT_EQ(PassGoal::Minutes(time), 0) << time;
    }
}

TEST(PassRewardTest, TheTypeTextNamesTheKindAndItsParameter) {
    struct Case {
        const char* type;
        PassReward::Kind kind;
        int param;
    };
    // A missing or non-numeric parameter reads as 0, and a pet parameter above the range is
    // lowered, so "Pet,99" becomes 5. An unlisted word gives Unknown, which stays distinct from
    // the deliberate "-" for no reward.
    const Case cases[] = {{"-", PassReward::Kind::None, 0},          {"Coin", PassReward::Kind::Coin, 0},
                          {"UniqueItem", PassReward::Kind::UniqueItem, 0}, {"EpicItem,10", PassReward::Kind::EpicItem, 10},
                          {"Pet,5", PassReward::Kind::Pet, 5},       {"Pet,99", PassReward::Kind::Pet, 5},
                          {"LegendItem,x", PassReward::Kind::LegendItem, 0}, {"Gold", PassReward::Kind::Unknown, 0}};
    for (const Case& c : cases) {
        const PassReward reward = PassReward::Parse(c.type);
        EXPECT_EQ(reward.kind, c.kind) << c.type;
        EXPECT_EQ(reward.param, c.param) << c.type;
    }
}

TEST(PassFlagsTest, ClaimListsReadAsOneFlagPerStep) {
    // The result has as many flags as the track has steps. Short lists are filled with 0 and
    // surplus entries dropped, and only "1" counts as claimed: "1,x,7,1,1" for four steps gives 1,
    // 0, 0, 1.
    EXPECT_EQ(PassPopup::ParseFlags("0,1,0", 3), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(PassPopup::ParseFlags("1,1", 4), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(PassPopup::ParseFlags("1,x,7,1,1", 4), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(PassPopup::ParseFlags("", 2), (std::vector<int>{0, 0}));
}

}  // namespace
