/*
 * Turns random draws into loot by walking ordered tables. The reward and grade tables hold upper
 * limits and the first one not exceeded wins, while a tier chain rolls link by link until one
 * succeeds. The lookups take the drawn number or the roll as an argument, and the Roll methods
 * supply a random one.
 */
#include "skills/LootTable.h"

#include <vector>

#include "core/Formula.h"
#include "engine/core/Random.h"

namespace {

// Each percentage applies only when the earlier links failed: golden is 4.5% of the remaining
// 99.5%, about 4.48% overall, and the fallback is left with about 66.5%.
constexpr std::array<TierStep, 3> kStepsA{{
    {0.5f, {10, BoxTier::Crystal}},
    {4.5f, {5, BoxTier::Golden}},
    {30.0f, {3, BoxTier::Iron}},
}};
constexpr std::array<TierStep, 4> kStepsB{{
    {0.1f, {20, BoxTier::Crystal}},
    {1.9f, {15, BoxTier::Golden}},
    {8.0f, {10, BoxTier::Iron}},
    {20.0f, {7, BoxTier::Wooden}},
}};
constexpr std::array<TierStep, 5> kStepsC{{
    {0.5f, {500, BoxTier::Crystal}},
    {1.5f, {200, BoxTier::Golden}},
    {3.0f, {100, BoxTier::Iron}},
    {7.0f, {50, BoxTier::Iron}},
    {24.0f, {30, BoxTier::Wooden}},
}};

// Upper ends of the draw ranges, in table order.
struct RewardRange {
    int last;
    LootReward reward;
};
// Must stay in ascending order, since the first match wins. Each range starts after the previous
// end: jewels cover 400,000 ... 899,999, which is 5% of the draws.
constexpr std::array<RewardRange, 8> kRewardRanges{{
    {399'999, LootReward::FairyDust},
    {899'999, LootReward::Jewel},
    {1'699'999, LootReward::HolyWater},
    {2'499'999, LootReward::EnhanceStone},
    {4'499'999, LootReward::Skill},
    {6'499'999, LootReward::Heal},
    {8'499'999, LootReward::Coin},
    {LootTable::kDrawMax, LootReward::Equipment},
}};

// Per difficulty, the highest x of each grade drawn, best grade first; any higher x is grade 0.
struct GradeBand {
    int lastX;
    int grade;
};
// On Hard, x = 0 gives grade 3, 1 and 2 give grade 2, 3 to 6 give grade 1, and the other 93 values
// give grade 0.
const std::array<std::vector<GradeBand>, 4> kGradeBands{{
    {},                                          // Basic
    {{0, 3}, {2, 2}, {6, 1}},                    // Hard
    {{0, 4}, {2, 3}, {6, 2}, {9, 1}},            // Extreme
    {{0, 5}, {1, 4}, {4, 3}, {7, 2}, {14, 1}},   // Hell
}};

}  // namespace

// A chain only views its steps through a span, so the arrays must live as long as the chains.
const TierChain LootTable::kTierA{kStepsA, {1, BoxTier::Wooden}};
const TierChain LootTable::kTierB{kStepsB, {5, BoxTier::Wooden}};
const TierChain LootTable::kTierC{kStepsC, {10, BoxTier::Wooden}};

LootReward LootTable::RewardFor(int r) {
    for (const RewardRange& range : kRewardRanges) {
        if (r <= range.last) return range.reward;
    }
    return LootReward::Equipment;
}

// The upper bound of Range is exclusive, hence the + 1 that lets kDrawMax be drawn.
LootReward LootTable::RollReward() { return RewardFor(engine::Random::Range(kDrawMin, kDrawMax + 1)); }

TierPrize LootTable::FirstSuccess(const TierChain& chain, const std::function<bool(float)>& roll) {
    for (const TierStep& step : chain.steps) {
        if (roll(step.percent)) return step.prize;
    }
    return chain.otherwise;
}

TierPrize LootTable::RollTier(const TierChain& chain) { return FirstSuccess(chain, Formula::PercentageResult); }

int LootTable::EquipGrade(int difficult, int x) {
    if (difficult < 0 || difficult >= static_cast<int>(kGradeBands.size())) return 0;
    for (const GradeBand& band : kGradeBands[static_cast<size_t>(difficult)]) {
        if (x <= band.lastX) return band.grade;
    }
    return 0;
}

int LootTable::RollEquipGrade(int difficult) { return EquipGrade(difficult, engine::Random::Range(0, 100)); }

BoxTier LootTable::EquipBox(int grade) {
    if (grade >= 5) return BoxTier::Crystal;
    if (grade == 4) return BoxTier::Golden;
    if (grade == 3) return BoxTier::Iron;
    return BoxTier::Wooden;
}
