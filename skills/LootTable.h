#pragma once
// The loot box's reward table: which reward a draw from 1 to 10,000,000 gives, the tier
// chains that decide a currency's amount and box, and the equipment grade by difficulty.
#include <array>
#include <functional>
#include <span>

enum class LootReward { FairyDust, Jewel, HolyWater, EnhanceStone, Skill, Heal, Coin, Equipment };

// The box shown: 0 wooden, 1 iron, 2 golden, 3 crystal.
enum class BoxTier { Wooden = 0, Iron = 1, Golden = 2, Crystal = 3 };

struct TierPrize {
    int amount = 0;
    BoxTier tier = BoxTier::Wooden;
    friend bool operator==(const TierPrize&, const TierPrize&) = default;
};

// One link of a tier chain: won with `percent`, else the next link is tried.
struct TierStep {
    float percent;
    TierPrize prize;
};

struct TierChain {
    std::span<const TierStep> steps;
    TierPrize otherwise;
};

class LootTable {
public:
    static constexpr int kDrawMin = 1;
    static constexpr int kDrawMax = 10'000'000;
    static constexpr int kHealAmount = 200;

    // A: fairy dust, holy water, enhancement stones. B: jewels. C: coins.
    static const TierChain kTierA;
    static const TierChain kTierB;
    static const TierChain kTierC;

    // The reward of draw `r` (1 ... 10,000,000).
    static LootReward RewardFor(int r);
    // Draws r and returns its reward.
    static LootReward RollReward();

    // The first link whose roll succeeds decides; `roll` takes a chance in percent.
    static TierPrize FirstSuccess(const TierChain& chain, const std::function<bool(float)>& roll);
    // The chain with the shared percentage roll.
    static TierPrize RollTier(const TierChain& chain);

    // The grade of a dropped item on difficulty `difficult` for x in 0 ... 99;
    // difficulties outside 0 ... 3 drop grade 0.
    static int EquipGrade(int difficult, int x);
    static int RollEquipGrade(int difficult);
    // Wooden for grades 0 to 2, iron 3, golden 4, crystal 5.
    static BoxTier EquipBox(int grade);
};
