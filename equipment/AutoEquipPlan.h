#pragma once
// Auto-equip's choices: for each of the eight equipment slots the inventory item it
// takes (none: the slot keeps its item), and whether the item worn in hand 0 moves to
// hand 1. Candidate lists come from the save, best first.
#include <array>
#include <optional>
#include <vector>

#include "core/records/EquipStat.h"

struct AutoEquipPlan {
    struct Candidates {
        std::vector<EquipStat> weapons;  // kind 0, ATK > 0, by ATK
        std::vector<EquipStat> shields;  // kind 0, DEF > 0, by DEF
        std::vector<EquipStat> armours;  // by DEF
        std::vector<EquipStat> helmets;  // by HP
        std::vector<EquipStat> critPieces;  // by CritProb
        std::vector<EquipStat> rings;     // by CritDMG
        std::vector<EquipStat> cooldownPieces;  // by DecrCoolDown
    };

    std::array<std::optional<EquipStat>, 8> choice;
    bool moveHand0ToHand1 = false;

    static AutoEquipPlan Choose(const std::array<EquipStat, 8>& worn, const Candidates& candidates);

    bool Empty() const;

private:
    void ChooseRings(const std::array<EquipStat, 8>& worn, const std::vector<EquipStat>& rings);
    void ChooseHands(const EquipStat& p, const EquipStat& h1, const Candidates& c);
    void ChooseHandsFromWeapons(const EquipStat& p, const EquipStat& h1, const std::vector<EquipStat>& weapons);
    void ChooseHandsFromShields(const EquipStat& p, const EquipStat& h1, const std::vector<EquipStat>& shields);
    void ChooseHandsFromBoth(const EquipStat& p, const EquipStat& h1, const Candidates& c);
};
