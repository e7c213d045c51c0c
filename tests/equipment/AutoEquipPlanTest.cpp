/*
 * Checks which items AutoEquipPlan::Choose picks for each slot, given what is worn and a list of
 * candidates per kind. The hand rules are the involved part and run as a table, with each hand's
 * result turned into a short word or number. Rings and the single slots have tests of their own.
 * Slots 0 and 1 are the hands, 5 and 6 the rings.
 */
#include "equipment/AutoEquipPlan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An ID of -1 marks an empty slot; 0 is a real item.
const EquipStat kEmpty{.ID = -1};

// Gives each item from the makers below its own inventory position, so two items with the same
// values still count as different ones.
int nextPosition = 0;

EquipStat Weapon(float atk) { return EquipStat{.InvenIdx = nextPosition++, .Slot = 0, .ID = 1, .ATK = atk}; }
EquipStat Shield(float def) { return EquipStat{.InvenIdx = nextPosition++, .Slot = 0, .ID = 3, .DEF = def}; }
EquipStat Ring(float dmg) { return EquipStat{.InvenIdx = nextPosition++, .Slot = 5, .ID = 1, .CritDMG = dmg}; }

std::array<EquipStat, 8> Nothing() {
    std::array<EquipStat, 8> worn;
    worn.fill(kEmpty);
    return worn;
}

// What a hand or ring slot ends with: "keep", "move" (hand 0's item to hand 1) or the
// chosen item's main value.
struct HandsCase {
    const char* name;
    std::array<EquipStat, 8> worn;
    AutoEquipPlan::Candidates candidates;
    std::string hand0;
    std::string hand1;
};

// The move is tested first because it concerns hand 1 alone. An item with both attack and defence
// is reported by its attack, so `kBoth` reads as "60".
std::string Outcome(const AutoEquipPlan& plan, int eslot) {
    const auto& chosen = plan.choice[static_cast<std::size_t>(eslot)];
    if (eslot == 1 && plan.moveHand0ToHand1) return "move";
    if (!chosen) return "keep";
    const float value = chosen->Slot == 5 ? chosen->CritDMG : chosen->ATK > 0 ? chosen->ATK : chosen->DEF;
    return std::to_string(static_cast<int>(value));
}

class Hands : public ::testing::TestWithParam<HandsCase> {};

TEST_P(Hands, ChoosesPerTheHandRules) {
    const AutoEquipPlan plan = AutoEquipPlan::Choose(GetParam().worn, GetParam().candidates);
    EXPECT_EQ(Outcome(plan, 0), GetParam().hand0);
    EXPECT_EQ(Outcome(plan, 1), GetParam().hand1);
}

std::array<EquipStat, 8> Holding(EquipStat hand0, EquipStat hand1) {
    auto worn = Nothing();
    worn[0] = hand0;
    worn[1] = hand1;
    return worn;
}

// One inventory item that belongs in the weapon and the shield list alike. Its fixed position 900
// stays clear of the counter's low numbers.
const EquipStat kBoth{.InvenIdx = 900, .Slot = 0, .ID = 7, .ATK = 60, .DEF = 40};

// In the first row 80 beats the worn 50 and hand 1 is empty, so the old weapon moves over. In the
// fourth the runner-up 50 also beats the old 30, so hand 1 takes it and nothing moves. With
// shields alone, 50 and 35 fill both hands and the worn weapon is not moved. The last row shows
// that an item used for hand 0 is not offered again to hand 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hands,
    ::testing::Values(
        HandsCase{"BetterWeaponPushesTheOldOneToHand1", Holding(Weapon(50), kEmpty), {.weapons = {Weapon(80)}}, "80", "move"},
        HandsCase{"EmptyHandsTakeTheTwoBestWeapons", Nothing(), {.weapons = {Weapon(80), Weapon(40)}}, "80", "40"},
        HandsCase{"WeakerWeaponGoesToTheEmptySecondHand", Holding(Weapon(90), kEmpty), {.weapons = {Weapon(40)}}, "keep", "40"},
        HandsCase{"SecondBestBeatsTheOldWeaponToo", Holding(Weapon(30), Weapon(20)), {.weapons = {Weapon(80), Weapon(50)}}, "80", "50"},
        HandsCase{"ShieldFirstThenTheWeapon", Holding(Weapon(30), Shield(20)), {.weapons = {Weapon(40)}, .shields = {Shield(50)}}, "50", "40"},
        HandsCase{"ShieldsOnlyNeverMove", Holding(Weapon(30), kEmpty), {.shields = {Shield(50), Shield(35)}}, "50", "35"},
        HandsCase{"AWeaponTakenHand1EmptyOldOneMoves", Holding(Weapon(30), kEmpty), {.weapons = {Weapon(60)}, .shields = {Shield(10)}}, "60", "move"},
        HandsCase{"NothingBetterKeepsBoth", Holding(Weapon(90), Shield(80)), {.weapons = {Weapon(40)}, .shields = {Shield(30)}}, "keep", "keep"},
        HandsCase{"OneItemHeadingBothListsGoesToOneHand", Nothing(), {.weapons = {kBoth}, .shields = {kBoth}}, "60", "keep"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rings, TheTwoBestRingsFillBothRingSlots) {
    const AutoEquipPlan plan = AutoEquipPlan::Choose(Nothing(), {.rings = {Ring(20), Ring(15), Ring(5)}});
    EXPECT_EQ(Outcome(plan, 5), "20");
    EXPECT_EQ(Outcome(plan, 6), "15");
}

TEST(Rings, ARingThatOnlyBeatsTheSecondSlotGoesThere) {
    auto worn = Nothing();
    worn[5] = Ring(30);
    worn[6] = Ring(5);
    // 20 loses to the 30 in slot 5 but beats the 5 in slot 6.
    const AutoEquipPlan plan = AutoEquipPlan::Choose(worn, {.rings = {Ring(20)}});
    EXPECT_EQ(Outcome(plan, 5), "keep");
    EXPECT_EQ(Outcome(plan, 6), "20");
}

TEST(SingleSlots, TheBestOfEachKindBeatsWhatIsWornOrAnEmptySlot) {
    auto worn = Nothing();
    worn[2] = EquipStat{.Slot = 2, .ID = 0, .DEF = 30};
    const AutoEquipPlan plan = AutoEquipPlan::Choose(
        worn, {.armours = {EquipStat{.Slot = 2, .ID = 1, .DEF = 22}},
               .helmets = {EquipStat{.Slot = 3, .ID = 1, .HP = 90}},
               .critPieces = {EquipStat{.Slot = 4, .ID = 1, .CritProb = 3}}});
    // The worn 30 beats the offered 22, so the slot keeps its item; slots 3 and 4 are empty and
    // take what is offered.
    EXPECT_FALSE(plan.choice[2]);
    EXPECT_TRUE(plan.choice[3]);
    EXPECT_TRUE(plan.choice[4]);
    // No candidate was given for this slot, so it has no choice.
    EXPECT_FALSE(plan.choice[7]);
    EXPECT_FALSE(plan.Empty());
    EXPECT_TRUE(AutoEquipPlan::Choose(Nothing(), {}).Empty());
}

}  // namespace
