/*
 * Checks the loot rules as plain functions, with no battle and no randomness. A draw picks the
 * kind of reward, a chain of percentages picks amount and box, and difficulty with a roll picks
 * the grade of equipment, which in turn picks its box. Chains receive their roll as a callback, so
 * the tests decide which link succeeds and can record which were tried.
 */
#include "skills/LootTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DrawCase {
    int r;
    LootReward reward;
};

class RewardRangeTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RewardRangeTest, EachDrawFallsInItsRange) { EXPECT_EQ(LootTable::RewardFor(GetParam().r), GetParam().reward); }

// Covers the edges of each range, so a limit moved by one fails: 399,999 is still fairy dust and
// 400,000 is already a jewel. Draws run from 1 to 10,000,000. The draw forms the test name, so it
// may appear once only.
INSTANTIATE_TEST_SUITE_P(Boundaries, RewardRangeTest,
                         ::testing::Values(DrawCase{1, LootReward::FairyDust}, DrawCase{399'999, LootReward::FairyDust},
                                           DrawCase{400'000, LootReward::Jewel}, DrawCase{899'999, LootReward::Jewel},
                                           DrawCase{900'000, LootReward::HolyWater},
                                           DrawCase{1'699'999, LootReward::HolyWater},
                                           DrawCase{1'700'000, LootReward::EnhanceStone},
                                           DrawCase{2'499'999, LootReward::EnhanceStone},
                                           DrawCase{2'500'000, LootReward::Skill}, DrawCase{4'499'999, LootReward::Skill},
                                           DrawCase{4'500'000, LootReward::Heal}, DrawCase{6'499'999, LootReward::Heal},
                                           DrawCase{6'500'000, LootReward::Coin}, DrawCase{8'499'999, LootReward::Coin},
                                           DrawCase{8'500'000, LootReward::Equipment},
                                           DrawCase{10'000'000, LootReward::Equipment}),
                         [](const auto& info) { return "R" + std::to_string(info.param.r); });

// One chain with one chosen winner. The name becomes part of the gtest name, so it must be unique
// and made of letters, digits and underscores.
struct ChainCase {
    const char* name;
    const TierChain* chain;
    float winning;  // the only percentage whose roll succeeds; 0: none does
    TierPrize prize;
};

class TierChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(TierChainTest, TheFirstSuccessfulLinkDecides) {
    const ChainCase& c = GetParam();
    // Exact comparison works because the callback gets the percentage as it stands in the table.
    // With 8.0 on kTierB the other links fail and the prize is 10 in an iron box; with 0.0 no link
    // wins and the chain's last resort is paid.
    const TierPrize prize = LootTable::FirstSuccess(*c.chain, [&](float percent) { return percent == c.winning; });
    EXPECT_EQ(prize, c.prize);
}

// Percentages must differ within a chain, or a case could not single out one link. The same value
// in two chains, such as 0.5 in kTierA and kTierC, does no harm.
INSTANTIATE_TEST_SUITE_P(
    Chains, TierChainTest,
    ::testing::Values(ChainCase{"A_Crystal", &LootTable::kTierA, 0.5f, {10, BoxTier::Crystal}},
                      ChainCase{"A_Golden", &LootTable::kTierA, 4.5f, {5, BoxTier::Golden}},
                      ChainCase{"A_Iron", &LootTable::kTierA, 30.0f, {3, BoxTier::Iron}},
                      ChainCase{"A_Otherwise", &LootTable::kTierA, 0.0f, {1, BoxTier::Wooden}},
                      ChainCase{"B_Crystal", &LootTable::kTierB, 0.1f, {20, BoxTier::Crystal}},
                      ChainCase{"B_Golden", &LootTable::kTierB, 1.9f, {15, BoxTier::Golden}},
                      ChainCase{"B_Iron", &LootTable::kTierB, 8.0f, {10, BoxTier::Iron}},
                      ChainCase{"B_Wooden7", &LootTable::kTierB, 20.0f, {7, BoxTier::Wooden}},
                      ChainCase{"B_Otherwise", &LootTable::kTierB, 0.0f, {5, BoxTier::Wooden}},
                      ChainCase{"C_Crystal", &LootTable::kTierC, 0.5f, {500, BoxTier::Crystal}},
                      ChainCase{"C_Golden", &LootTable::kTierC, 1.5f, {200, BoxTier::Golden}},
                      ChainCase{"C_Iron100", &LootTable::kTierC, 3.0f, {100, BoxTier::Iron}},
                      ChainCase{"C_Iron50", &LootTable::kTierC, 7.0f, {50, BoxTier::Iron}},
                      ChainCase{"C_Wooden30", &LootTable::kTierC, 24.0f, {30, BoxTier::Wooden}},
                      ChainCase{"C_Otherwise", &LootTable::kTierC, 0.0f, {10, BoxTier::Wooden}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TierChainOrder, LinksAreTriedInOrderAndTheFirstSuccessStopsTheChain) {
    std::vector<float> tried;
    const auto failing = [&](float percent) {
        tried.push_back(percent);
        return false;
    };
    // The prize is ignored here: with each roll failing, what counts is that all five links were
    // asked, in table order.
    LootTable::FirstSuccess(LootTable::kTierC, failing);
    EXPECT_EQ(tried, (std::vector<float>{0.5f, 1.5f, 3.0f, 7.0f, 24.0f}));

    // Needed so that the list below holds the second run alone.
    tried.clear();
    const auto allWinning = [&](float percent) {
        tried.push_back(percent);
        return true;
    };
    EXPECT_EQ(LootTable::FirstSuccess(LootTable::kTierB, allWinning), (TierPrize{20, BoxTier::Crystal}));
    // One entry proves that the chain stopped at its first success and made no further rolls.
    EXPECT_EQ(tried, std::vector<float>{0.1f});
}

struct GradeCase {
    int difficult;
    int x;
    int grade;
};

// The difficulty indexes kNames, so cases named this way must keep it from 0 to 3. Each pair of
// difficulty and x may appear once, since gtest rejects duplicate names.
std::string GradeCaseName(const ::testing::TestParamInfo<GradeCase>& info) {
    static const char* kNames[] = {"Basic", "Hard", "Extreme", "Hell"};
    return std::string(kNames[info.param.difficult]) + "_X" + std::to_string(info.param.x);
}

class EquipGradeTest : public ::testing::TestWithParam<GradeCase> {};

TEST_P(EquipGradeTest, GradeBandsFollowTheDifficulty) {
    EXPECT_EQ(LootTable::EquipGrade(GetParam().difficult, GetParam().x), GetParam().grade);
}

// Cases sit at the edges of the bands. On difficulty 3, x of 0 gives grade 5, 1 gives 4, 2 to 4
// give 3, 5 to 7 give 2, 8 to 14 give 1, and from 15 on the grade is 0.
INSTANTIATE_TEST_SUITE_P(
    Bands, EquipGradeTest,
    ::testing::Values(GradeCase{1, 0, 3}, GradeCase{1, 1, 2}, GradeCase{1, 2, 2}, GradeCase{1, 3, 1}, GradeCase{1, 6, 1},
                      GradeCase{1, 7, 0}, GradeCase{1, 99, 0}, GradeCase{2, 0, 4}, GradeCase{2, 1, 3}, GradeCase{2, 2, 3},
                      GradeCase{2, 3, 2}, GradeCase{2, 6, 2}, GradeCase{2, 7, 1}, GradeCase{2, 9, 1}, GradeCase{2, 10, 0},
                      GradeCase{3, 0, 5}, GradeCase{3, 1, 4}, GradeCase{3, 2, 3}, GradeCase{3, 4, 3}, GradeCase{3, 5, 2},
                      GradeCase{3, 7, 2}, GradeCase{3, 8, 1}, GradeCase{3, 14, 1}, GradeCase{3, 15, 0},
                      GradeCase{3, 99, 0}),
    GradeCaseName);

TEST(EquipGrade, BasicAndUnknownDifficultiesAlwaysDropGradeZero) {
    // Besides 0, these are the values just outside the known difficulties on either side.
    for (int difficult : {0, -1, 4}) {
        for (int x = 0; x < 100; ++x) EXPECT_EQ(LootTable::EquipGrade(difficult, x), 0) << difficult << " x " << x;
    }
}

TEST(EquipGrade, TheBoxFollowsTheGrade) {
    // Indexed by grade, so it needs one entry for each grade from 0 to 5. The three lowest grades
    // share the wooden box.
    const BoxTier expected[] = {BoxTier::Wooden, BoxTier::Wooden, BoxTier::Wooden,
                                BoxTier::Iron,   BoxTier::Golden, BoxTier::Crystal};
    for (int grade = 0; grade < 6; ++grade) EXPECT_EQ(LootTable::EquipBox(grade), expected[grade]) << grade;
}

}  // namespace
