#pragma once
// A summon as the save sees it: the grade rolls, what they draw, and the price and the
// summon experience. Buy stores the drawn items or eggs, takes the jewels and adds the
// experience in one transaction, so a crash never takes jewels without the draw nor
// leaves a draw without its price. The window only shows what was stored.
#include <optional>
#include <vector>

#include "core/records/DrawData.h"
#include "core/records/EquipStat.h"
#include "core/records/Pet.h"

class BoxManager;
class DBManager;

enum class SummonKind { Equip = 0, Egg = 1 };

// A free draw (tutorial, daily offer) costs nothing and gives no experience.
struct SummonCost {
    int jewels = 0;
    int experience = 0;
};

struct SummonResult {
    SummonKind kind = SummonKind::Equip;
    std::vector<EquipStat> items;  // equipment draws, as stored
    std::vector<int> eggs;         // egg draws: one grade each
    int highestGrade = 0;
};

class SummonPurchase {
public:
    static constexpr int kRollMax = 100;  // rolls run from 0 to 100 inclusive
    static constexpr int kGradeCount = 6;

    // The thresholds are cumulative, tested from Legend down to Rare; a roll at or above
    // every one of them is Normal.
    static int GradeForRoll(const DrawData& row, int roll);

    SummonPurchase(BoxManager& box, DBManager& data) : box_(box), data_(data) {}

    // The DrawData row of the kind's stored summon level.
    std::optional<DrawData> LevelRow(SummonKind kind);
    int RollGrade(const DrawData& row);
    // A copy of a uniformly chosen record of the grade's draw pool; none for an empty pool.
    std::optional<EquipStat> RollItem(int grade);

    // Rolls `count` draws at the kind's level, then stores them with their cost. None,
    // with nothing changed, when the jewels do not cover the price or any write fails.
    std::optional<SummonResult> Buy(SummonKind kind, int count, SummonCost cost);

    // One random item of `grade` whose growing stats are raised to enhancement `level`,
    // stored; none when the grade has no items or the write fails.
    std::optional<EquipStat> SpecificItem(int grade, int level);
    // One random accompanying pet at `grade` added to the pet store; returns the stored row.
    std::optional<Pet> SpecificPet(int grade);

private:
    std::optional<SummonResult> Roll(SummonKind kind, int count);
    bool Store(const SummonResult& result, SummonCost cost);
    void RaiseGrowingStats(EquipStat& item, int level);

    BoxManager& box_;
    DBManager& data_;
};
