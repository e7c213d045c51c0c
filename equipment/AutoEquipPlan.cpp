/*
 * Decides which inventory items replace worn ones, without equipping anything: the result is a
 * plan of copied items plus a flag for moving the item in hand 0. Armour, helmet, crit and
 * cooldown slots are settled independently from the head of their lists, rings share two slots,
 * and the hands choose between weapons and shields together. The candidate lists must arrive
 * sorted best first, since only the first one or two entries are looked at.
 */
#include "equipment/AutoEquipPlan.h"

#include "equipment/EquipRules.h"

namespace {

using R = EquipRules;

// X beats E on one stat when the slot is empty or X's value is greater.
template <class Stat>
bool Beats(const EquipStat& x, const EquipStat& e, Stat stat) {
    // The comparison is strict, so an equal item does not replace the worn one.
    return R::IsEmpty(e) || x.*stat > e.*stat;
}

const EquipStat* Nth(const std::vector<EquipStat>& list, std::size_t n) {
    return list.size() > n ? &list[n] : nullptr;
}

// Compares the inventory index, so two separate items with identical stats count as different.
bool SameItem(const EquipStat& a, const EquipStat& b) { return a.InvenIdx == b.InvenIdx; }

}  // namespace

AutoEquipPlan AutoEquipPlan::Choose(const std::array<EquipStat, 8>& worn, const Candidates& c) {
    AutoEquipPlan plan;
    auto single = [&](int slot, const std::vector<EquipStat>& list, float EquipStat::*stat) {
        if (const EquipStat* best = Nth(list, 0); best && Beats(*best, worn[slot], stat)) plan.choice[slot] = *best;
    };
    single(2, c.armours, &EquipStat::DEF);
    single(3, c.helmets, &EquipStat::HP);
    single(4, c.critPieces, &EquipStat::CritProb);
    single(7, c.cooldownPieces, &EquipStat::DecrCoolDown);
    plan.ChooseRings(worn, c.rings);
    plan.ChooseHands(worn[0], worn[1], c);
    return plan;
}

bool AutoEquipPlan::Empty() const {
    for (const auto& chosen : choice) {
        if (chosen) return false;
    }
    return true;
}

void AutoEquipPlan::ChooseRings(const std::array<EquipStat, 8>& worn, const std::vector<EquipStat>& rings) {
    const EquipStat* best = Nth(rings, 0);
    if (!best) return;
    // The best ring is tried on slot 5 first and on slot 6 only if slot 5 keeps its own. A best
    // ring of 30 against worn rings of 20 and 10 goes to slot 5.
    if (Beats(*best, worn[5], &EquipStat::CritDMG)) {
        choice[5] = *best;
    } else if (Beats(*best, worn[6], &EquipStat::CritDMG)) {
        choice[6] = *best;
    }
    if (const EquipStat* second = Nth(rings, 1); second && Beats(*second, worn[6], &EquipStat::CritDMG)) {
        choice[6] = *second;
    }
}

void AutoEquipPlan::ChooseHands(const EquipStat& p, const EquipStat& h1, const Candidates& c) {
    if (c.weapons.empty() && c.shields.empty()) return;
    if (c.shields.empty()) {
        ChooseHandsFromWeapons(p, h1, c.weapons);
    } else if (c.weapons.empty()) {
        ChooseHandsFromShields(p, h1, c.shields);
    } else {
        ChooseHandsFromBoth(p, h1, c);
    }
}

void AutoEquipPlan::ChooseHandsFromWeapons(const EquipStat& p, const EquipStat& h1,
                                           const std::vector<EquipStat>& weapons) {
    const EquipStat& best = weapons[0];
    const EquipStat* second = Nth(weapons, 1);
    if (R::IsEmpty(p)) {
        choice[0] = best;
        if (second && R::BeatsHand(*second, h1)) choice[1] = *second;
    } else if (R::BeatsHand(best, p)) {
        choice[0] = best;
        // The second weapon must beat both worn items, because the old hand 0 item could take hand
        // 1 instead. With attack-only items, worn 50 and 30 and offered 70 and 40, the 70 takes
        // hand 0 and the 50 moves to hand 1, since 40 does not beat 50.
        if (second && R::BeatsHand(*second, p) && R::BeatsHand(*second, h1)) {
            choice[1] = *second;
        } else if (R::IsEmpty(h1) || R::BeatsHand(p, h1)) {
            moveHand0ToHand1 = true;
        }
    } else if (R::BeatsHand(best, h1)) {
        choice[1] = best;
    }
}

void AutoEquipPlan::ChooseHandsFromShields(const EquipStat& p, const EquipStat& h1,
                                           const std::vector<EquipStat>& shields) {
    if (R::BeatsHand(shields[0], p)) choice[0] = shields[0];
    if (const EquipStat* second = Nth(shields, 1); second && R::BeatsHand(*second, h1)) choice[1] = *second;
}

void AutoEquipPlan::ChooseHandsFromBoth(const EquipStat& p, const EquipStat& h1, const Candidates& c) {
    const EquipStat& weapon = c.weapons[0];
    const EquipStat& shield = c.shields[0];
    // Ranks the best shield's DEF against the best weapon's ATK; a tie favours the weapon.
    const bool shieldFirst = shield.DEF > weapon.ATK;
    const EquipStat& offer0 = shieldFirst ? shield : weapon;
    const EquipStat* offer1 = &weapon;
    if (!shieldFirst) {
        const EquipStat* second = Nth(c.weapons, 1);
        // With weapons of 80 and 60, a shield of 50 gives the offers 80 and 60, a shield of 70
        // gives 80 and the shield, and a shield of 90 gives the shield and then the 80.
        offer1 = second && second->ATK >= shield.DEF ? second : &shield;
    }
    // An item with both attack and defence heads both lists: it goes to one hand only.
    if (SameItem(*offer1, offer0)) offer1 = nullptr;

    const bool hand0Empty = R::IsEmpty(p);
    // Computed against the worn item, since the branches below need to know whether it is being
    // displaced. An empty hand 0 always takes the first offer, leaving nothing to move.
    const bool hand0Takes = R::BeatsHand(offer0, p);
    if (hand0Takes) choice[0] = offer0;
    if (hand0Empty) {
        if (offer1 && R::BeatsHand(*offer1, h1)) choice[1] = *offer1;
    } else if (!hand0Takes) {
        // Hand 0 keeps its item, so the stronger offer is tried on hand 1.
        if (R::BeatsHand(offer0, h1)) choice[1] = offer0;
    } else if (R::IsEmpty(h1)) {
        if (offer1 && R::BeatsHand(*offer1, p)) {
            choice[1] = *offer1;
        } else {
            // The displaced item fills the empty hand 1 rather than going out of use.
            moveHand0ToHand1 = true;
        }
    } else if (!shieldFirst) {
        if (offer1 && R::BeatsHand(*offer1, p) && R::BeatsHand(*offer1, h1)) {
            choice[1] = *offer1;
        } else if (R::BeatsHand(p, h1)) {
            moveHand0ToHand1 = true;
        }
    } else if (!SameItem(weapon, offer0) && R::BeatsHand(weapon, h1)) {
        // With a shield leading, the weapon only has to beat the item in hand 1; the displaced
        // hand 0 item is considered after that.
        choice[1] = weapon;
    } else if (R::BeatsHand(p, h1)) {
        moveHand0ToHand1 = true;
    }
}
