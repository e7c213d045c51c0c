/*
 * Checks the item arithmetic and slot choices of EquipRules on hand-built EquipStat values, with
 * no save or window involved. Item, With, Worn and Wearing build the inputs; the table-driven
 * suites pair them with expected results, so a new case is one more row. Throughout, Slot is the
 * kind of an item, while EquipSlot, from 0 to 7, is the place where it is worn.
 */
#include "equipment/EquipRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using R = EquipRules;

EquipStat Item(int kind, int id, int grade = 0, int level = 1) {
    return EquipStat{.Slot = kind, .ID = id, .Grade = grade, .Level = level};
}

EquipStat Worn(int eslot, EquipStat item) {
    item.EquipSlot = eslot;
    return item;
}

// An ID of -1 marks an empty slot; ID 0 is a real item, so zero cannot serve for that.
const EquipStat kEmpty{.ID = -1};

// Rows fill this by position, so the field order must match the braces in the suite. The name
// becomes part of the test name and must be unique.
struct CodesCase {
    const char* name;
    std::string text;
    std::vector<int> codes;
};

class GrowingStatCodes : public ::testing::TestWithParam<CodesCase> {};

TEST_P(GrowingStatCodes, KeepsOnlyCodesZeroToSixInTheirOrder) {
    EXPECT_EQ(R::GrowingStatCodes(GetParam().text), GetParam().codes);
}

// Pieces that are not a code from 0 to 6 drop out without stopping the rest: "7,-1,6" leaves 6,
// and "x,4" leaves 4 rather than turning x into code 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, GrowingStatCodes,
    ::testing::Values(CodesCase{"One", "0", {0}}, CodesCase{"Two", "1,2", {1, 2}},
                      CodesCase{"Spaced", "2, 3", {2, 3}}, CodesCase{"OutOfRange", "7,-1,6", {6}},
                      CodesCase{"NotANumber", "x,4", {4}}, CodesCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Code 1 grows DEF and code 2 grows HP, so at level 5 DEF is 30 + 4.5 = 34.5 and HP is 100 + 16 =
// 116. Growing from the stored 999 instead of the record would give 1003.5.
TEST(ItemStatFormula, GrowingStatsAreBasePlusIncrementTimesStoredLevel) {
    const EquipStat record{.Slot = 2, .ID = 0, .Type = 0, .Grade = 0, .DEF = 30, .HP = 100, .UpgradeStat = "1,2"};
    EquipStat owned = record;
    owned.Level = 5;
    owned.DEF = 999;  // stale stored value: recomputed from the record
    owned.MoveSpeed = 0.5f;  // not growing: kept
    const auto increments = [](int slot, int type, int code, int grade) {
        EXPECT_EQ(slot, 2);
        EXPECT_EQ(type, 0);
        EXPECT_EQ(grade, 0);
        return code == 1 ? 0.9f : 3.2f;
    };
    const EquipStat grown = R::AtLevel(owned, record, owned.Level, increments);
    EXPECT_FLOAT_EQ(grown.DEF, 30 + 0.9f * 5);
    EXPECT_FLOAT_EQ(grown.HP, 100 + 3.2f * 5);
    EXPECT_FLOAT_EQ(grown.MoveSpeed, 0.5f);
}

// An increment of 0 stands for the missing row. Level 1 already adds one step, 15 + 0.6 * 1 =
// 15.6, so a new item is stronger than its record.
TEST(ItemStatFormula, AMissingIncrementRowLeavesTheBaseAndANewItemCarriesOneStep) {
    const EquipStat record{.Slot = 0, .ID = 0, .ATK = 15, .UpgradeStat = "0"};
    EXPECT_FLOAT_EQ(R::AtLevel(record, record, 1, [](int, int, int, int) { return 0.0f; }).ATK, 15.0f);
    EXPECT_FLOAT_EQ(R::AtLevel(record, record, 1, [](int, int, int, int) { return 0.6f; }).ATK, 15.6f);
}

TEST(SlotMapping, TheSecondHandTakesHandItemsAndTheSecondRingSlotRings) {
    const std::vector<int> kinds{0, 0, 2, 3, 4, 5, 5, 7};
    for (int eslot = 0; eslot < 8; ++eslot) EXPECT_EQ(R::KindForEquipSlot(eslot), kinds[eslot]) << eslot;
}

struct BetterCase {
    const char* name;
    EquipStat item;
    EquipStat worn;
    bool better;
};

class BetterItem : public ::testing::TestWithParam<BetterCase> {};

TEST_P(BetterItem, MarksWhatBeatsTheWornItem) {
    EXPECT_EQ(R::IsBetter(GetParam().item, GetParam().worn), GetParam().better);
}

// The pointer to member lets one helper set any float stat. It returns a changed copy, so calls
// nest when an item needs two stats.
EquipStat With(EquipStat item, float EquipStat::*stat, float value) {
    item.*stat = value;
    return item;
}

// Equality is not better, as 3 against 3 shows. An empty slot makes armour better but not a hand
// item, so HandIntoEmptySlot expects false even with ATK 27.
INSTANTIATE_TEST_SUITE_P(
    Cases, BetterItem,
    ::testing::Values(
        BetterCase{"CritPieceHigherCritProb", With(Item(4, 1), &EquipStat::CritProb, 4), With(Item(4, 0), &EquipStat::CritProb, 3), true},
        BetterCase{"CritPieceEqual", With(Item(4, 1), &EquipStat::CritProb, 3), With(Item(4, 0), &EquipStat::CritProb, 3), false},
        BetterCase{"RingHigherCritDmg", With(Item(5, 1), &EquipStat::CritDMG, 12), With(Item(5, 0), &EquipStat::CritDMG, 10), true},
        BetterCase{"ArmourIntoEmptySlot", With(Item(2, 1), &EquipStat::DEF, 1), kEmpty, true},
        BetterCase{"HelmetLowerHp", With(Item(3, 1), &EquipStat::HP, 80), With(Item(3, 0), &EquipStat::HP, 90), false},
        BetterCase{"CooldownPiece", With(Item(7, 1), &EquipStat::DecrCoolDown, 2), With(Item(7, 0), &EquipStat::DecrCoolDown, 1), true},
        BetterCase{"WeaponOverStartingSword", With(Item(0, 6), &EquipStat::ATK, 27), With(Item(0, 0), &EquipStat::ATK, 15), true},
        BetterCase{"ShieldNotAboveWeaponAttack", With(Item(0, 3), &EquipStat::DEF, 12), With(Item(0, 0), &EquipStat::ATK, 15), false},
        BetterCase{"HandIntoEmptySlot", With(Item(0, 6), &EquipStat::ATK, 27), kEmpty, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct StoneCase {
    int grade;
    int level;
    int stones;
};

class DismantleStones : public ::testing::TestWithParam<StoneCase> {};

TEST_P(DismantleStones, GradeAndLevelPay) {
    EXPECT_EQ(R::DismantleStones(Item(2, 0, GetParam().grade, GetParam().level)), GetParam().stones);
}

// Some rows sit on both sides of a level limit: at grade 4, level 70 pays 75 and 71 pays 125; at
// grade 0, level 90 pays 155 and 91 pays 255, as does 101.
INSTANTIATE_TEST_SUITE_P(Payouts, DismantleStones,
                         ::testing::Values(StoneCase{5, 95, 350}, StoneCase{0, 30, 5}, StoneCase{1, 31, 13},
                                           StoneCase{2, 50, 26}, StoneCase{3, 51, 40}, StoneCase{4, 70, 75},
                                           StoneCase{4, 71, 125}, StoneCase{0, 90, 155}, StoneCase{0, 91, 255},
                                           StoneCase{0, 101, 255}),
                         [](const auto& info) {
                             // Grade and level together must be unique among the rows, since
                             // GoogleTest rejects duplicate parameter names.
                             return "Grade" + std::to_string(info.param.grade) + "Level" +
                                    std::to_string(info.param.level);
                         });

TEST(Warnings, EnhancedAboveLevelOneHighGradeFromUnique) {
    EXPECT_FALSE(R::IsEnhanced(Item(2, 0, 0, 1)));
    EXPECT_TRUE(R::IsEnhanced(Item(2, 0, 0, 2)));
    EXPECT_FALSE(R::IsHighGrade(Item(2, 0, 2)));
    EXPECT_TRUE(R::IsHighGrade(Item(2, 0, 3)));
}

// The items are spread over all eight slots to show that both hands and both rings count: CritDMG
// is 10 + 12 = 22, and DEF is 10 + 12 + 30 = 52 with the shield in slot 1. The empty slot 7 leaves
// the last value at 0.
TEST(HeroStats, EquipmentSumsByEquipmentSlotWithTheStandingBonusAndTheMount) {
    const CharStat base{.MaxHP = 1200, .EvadeProb = 3, .ATK = 30, .ATKSPD = 1, .DEF = 10, .SPD = 5.5f};
    std::vector<EquipStat> equips{
        Worn(0, With(Item(0, 0), &EquipStat::ATK, 15)), Worn(1, With(Item(0, 3), &EquipStat::DEF, 12)),
        Worn(2, With(With(Item(2, 0), &EquipStat::DEF, 30), &EquipStat::MoveSpeed, 0.5f)),
        Worn(3, With(With(Item(3, 0), &EquipStat::HP, 90), &EquipStat::EvadeProb, 2)),
        Worn(4, With(Item(4, 0), &EquipStat::CritProb, 3)), Worn(5, With(Item(5, 0), &EquipStat::CritDMG, 10)),
        Worn(6, With(Item(5, 1), &EquipStat::CritDMG, 12)), Worn(7, kEmpty)};
    equips[0].ATKSPD = 0.05f;
    const R::Sums sums = R::SumEquipment(base, equips, 1.5f);
    const auto stored = R::HeroStatValues(base, sums);
    // The bonus is a fifth of the hero's own 30, so the sum is 51; taking it from 45 would give
    // 54.
    EXPECT_FLOAT_EQ(stored[1], 30 + 15 + 0.2f * 30);     // ATK with 20 % of the base attack
    EXPECT_FLOAT_EQ(stored[2], 1 + 0.05f + 0.2f);        // ATKSPD
    EXPECT_FLOAT_EQ(stored[3], 10 + 12 + 30);            // DEF
    EXPECT_FLOAT_EQ(stored[4], 5.5f + 0.5f + 1 + 1.5f);  // SPD with the mount
    EXPECT_FLOAT_EQ(stored[5], 1200 + 90);
    EXPECT_FLOAT_EQ(stored[6], 3 + 2);  // equipment evade raises the hero's
    EXPECT_FLOAT_EQ(stored[7], 3);
    EXPECT_FLOAT_EQ(stored[8], 22);
    EXPECT_FLOAT_EQ(stored[9], 0);
}

struct CompareCase {
    const char* name;
    EquipStat item;
    R::Compared stat;
    std::array<EquipStat, 8> worn;
    int previous;
    int slot;
};

std::array<EquipStat, 8> Wearing(std::initializer_list<std::pair<int, EquipStat>> items) {
    std::array<EquipStat, 8> worn;
    // Filled first so that places a case leaves out read as empty through ID -1, whatever a
    // default EquipStat holds.
    worn.fill(kEmpty);
    for (const auto& [eslot, item] : items) worn[static_cast<std::size_t>(eslot)] = item;
    return worn;
}

class ComparedSlot : public ::testing::TestWithParam<CompareCase> {};

TEST_P(ComparedSlot, PicksTheSlotThePopupMeasuresAgainst) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(R::ComparedSlot(c.item, c.stat, c.worn, c.previous), c.slot);
}

const EquipStat kSword = With(Item(0, 0), &EquipStat::ATK, 15);
const EquipStat kBigSword = With(Item(0, 6), &EquipStat::ATK, 27);

// Where an item fits two slots, the empty or weaker one is measured: against ATK 27 and 15 that is
// hand 1, against CritDMG 12 and 10 it is slot 6. With both hands empty, hand 0 is chosen, and
// equal attack speeds keep the previous slot, here 1. Armour is compared in slot 2 even when
// nothing is worn there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComparedSlot,
    ::testing::Values(
        CompareCase{"AttackIntoEmptyHand0", kSword, R::Compared::Attack, Wearing({}), 0, 0},
        CompareCase{"AttackIntoEmptyHand1", kSword, R::Compared::Attack, Wearing({{0, kSword}}), 0, 1},
        CompareCase{"AttackAgainstTheWeakerHand", kSword, R::Compared::Attack, Wearing({{0, kBigSword}, {1, kSword}}), 0, 1},
        CompareCase{"DefenceAgainstHand1WhenHand0Holds", kSword, R::Compared::Defence, Wearing({{0, kSword}}), 0, 1},
        CompareCase{"AttackSpeedTieKeepsPrevious", kSword, R::Compared::AttackSpeed, Wearing({{0, kSword}, {1, kSword}}), 1, 1},
        CompareCase{"RingAgainstTheWeakerRing", With(Item(5, 2), &EquipStat::CritDMG, 11), R::Compared::CritDamage,
                    Wearing({{5, With(Item(5, 1), &EquipStat::CritDMG, 12)}, {6, With(Item(5, 0), &EquipStat::CritDMG, 10)}}), 0, 6},
        CompareCase{"ArmourItsOwnSlot", Item(2, 0), R::Compared::Defence, Wearing({}), 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
