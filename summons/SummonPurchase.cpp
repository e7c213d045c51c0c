/*
 * Turns summon levels into random draws and writes the outcome to the save. A purchase reads the
 * chance row of the stored level, rolls the grades and items in memory, and then stores the draw,
 * its price and its experience inside one transaction. The two specific draws skip price and
 * experience: one raises an item's stats before storing it, the other stamps a grade on a pet and
 * reads the stored row back.
 */
#include "summons/SummonPurchase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/GoodsManager.h"
#include "engine/core/Random.h"
#include "engine/db/Transaction.h"

namespace {

constexpr int kAccompanyingPetType = 1;
constexpr int kGrowingStatCount = 7;

// The stat a growing stat code writes, in code order 0 ATK .. 6 DecrCoolDown.
constexpr std::array<float EquipStat::*, kGrowingStatCount> kGrowingStats{
    &EquipStat::ATK,       &EquipStat::DEF,     &EquipStat::HP,          &EquipStat::EvadeProb,
    &EquipStat::CritProb, &EquipStat::CritDMG, &EquipStat::DecrCoolDown};

// The comma-separated codes of a record; anything that is not a code is skipped.
std::vector<int> GrowingStatCodes(std::string_view text) {
    // With "0, 2,,9" the result is 0 and 2: the blank before 2 is stripped, the empty part fails
    // to parse and 9 lies outside 0 to 6.
    std::vector<int> codes;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        int code = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), code);
        if (error == std::errc{} && code >= 0 && code < kGrowingStatCount) codes.push_back(code);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return codes;
}

template <class T>
const T& PickUniform(const std::vector<T>& pool) {
    // The pool must not be empty; both callers check first. The upper bound of Range is exclusive,
    // so size() does not come up as an index.
    return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

}  // namespace

int SummonPurchase::GradeForRoll(const DrawData& row, int roll) {
    // The comparison is strict: with LegendProb 1 and EpicProb 4, roll 0 gives 5, rolls 1 to 3
    // give 4 and roll 4 moves on to UniqueProb.
    const float value = static_cast<float>(roll);
    if (value < row.LegendProb) return 5;
    if (value < row.EpicProb) return 4;
    if (value < row.UniqueProb) return 3;
    if (value < row.HeroProb) return 2;
    if (value < row.RareProb) return 1;
    return 0;
}

std::optional<DrawData> SummonPurchase::LevelRow(SummonKind kind) {
    const auto levels = box_.GetExpData();
    if (!levels) return std::nullopt;
    return data_.GetDrawData(kind == SummonKind::Equip ? levels->EquipSummonLv : levels->PetSummonLv);
}

int SummonPurchase::RollGrade(const DrawData& row) {
    return GradeForRoll(row, engine::Random::Range(0, kRollMax + 1));
}

std::optional<EquipStat> SummonPurchase::RollItem(int grade) {
    const std::vector<EquipStat> pool = data_.GetGradeList(grade);
    if (pool.empty()) return std::nullopt;
    return PickUniform(pool);
}

std::optional<SummonResult> SummonPurchase::Roll(SummonKind kind, int count) {
    // Read once before the loop: a whole set is rolled at the level held before its own experience
    // is added.
    const auto row = LevelRow(kind);
    if (!row) return std::nullopt;
    SummonResult result{.kind = kind};
    for (int i = 0; i < count; ++i) {
        const int grade = RollGrade(*row);
        result.highestGrade = std::max(result.highestGrade, grade);
        if (kind == SummonKind::Egg) {
            result.eggs.push_back(grade);
            continue;
        }
        auto item = RollItem(grade);
        // One empty pool gives up the whole set; nothing has been stored or charged yet.
        if (!item) return std::nullopt;
        result.items.push_back(std::move(*item));
    }
    return result;
}

std::optional<SummonResult> SummonPurchase::Buy(SummonKind kind, int count, SummonCost cost) {
    auto result = Roll(kind, count);
    if (!result || !Store(*result, cost)) return std::nullopt;
    return result;
}

bool SummonPurchase::Store(const SummonResult& result, SummonCost cost) {
    // Each return before Commit abandons the writes made so far, so the jewels go only together
    // with the complete draw.
    engine::Transaction transaction(box_.Db());
    if (!transaction.IsActive()) return false;
    const auto goods = box_.GetGoods();
    if (!goods || goods->Jewel < cost.jewels) return false;
    if (cost.jewels != 0) box_.SetJewel(GoodsManager::SaturatedSum(goods->Jewel, -cost.jewels));
    for (EquipStat item : result.items) box_.AddItem(item);
    for (const int grade : result.eggs) {
        if (!box_.GetEgg(grade)) return false;
        box_.AddEgg(grade);
    }
    if (cost.experience > 0) {
        const bool levelled = result.kind == SummonKind::Equip ? box_.EquipSummonLevelup(cost.experience)
                                                                : box_.PetSummonLevelup(cost.experience);
        if (!levelled) return false;
    }
    return transaction.Commit();
}

void SummonPurchase::RaiseGrowingStats(EquipStat& item, int level) {
    // The increments go on top of the item's present stats, whatever its Level says, so this
    // expects a fresh pool copy. An increment of 2.5 at level 4 adds 10; a code listed twice
    // counts twice.
    for (const int code : GrowingStatCodes(item.UpgradeStat)) {
        const float increment = data_.GetUpIncrement(item.Slot, item.Type, code, item.Grade);
        item.*kGrowingStats[static_cast<std::size_t>(code)] += increment * static_cast<float>(level);
    }
    item.Level = level;
}

std::optional<EquipStat> SummonPurchase::SpecificItem(int grade, int level) {
    auto item = RollItem(grade);
    if (!item) return std::nullopt;
    RaiseGrowingStats(*item, level);
    engine::Transaction transaction(box_.Db());
    if (!transaction.IsActive()) return std::nullopt;
    box_.AddItem(*item);
    if (!transaction.Commit()) return std::nullopt;
    return item;
}

std::optional<Pet> SummonPurchase::SpecificPet(int grade) {
    const std::vector<Pet> pets = data_.GetPetTypeList(kAccompanyingPetType);
    // The grade comes from the caller rather than from the pet record, so its range is checked
    // here before it is stamped on the copy.
    if (pets.empty() || grade < 0 || grade >= kGradeCount) return std::nullopt;
    Pet pet = PickUniform(pets);
    pet.Grade = grade;
    box_.AddPet(pet);
    return box_.GetPet(pet.Idx, grade);
}
