#pragma once
// The rules that turn items into numbers: growing stats by level, which equipment slot
// takes which kind, which item is better, what dismantling pays and what the hero's
// stored stats become. Pure functions, so the windows and the tests share them.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/CharStat.h"
#include "core/records/EquipStat.h"
#include "core/records/InGameCharStat.h"

struct EquipRules {
    static constexpr int kEquipSlotCount = 8;
    static constexpr int kLowestLevel = 1;
    static constexpr int kHighestLevel = 101;  // shown as +100
    static constexpr int kCapacity = 100;
    static constexpr int kHighGrade = 3;
    static constexpr int kHelmetKeepingHair = 11;
    static constexpr float kStandingAtkShare = 0.2f;
    static constexpr float kStandingAtkSpd = 0.2f;
    static constexpr float kStandingSpd = 1.0f;

    // Item kinds (`Slot` of an item).
    enum Kind { kHand = 0, kArmour = 2, kHelmet = 3, kCritChance = 4, kRing = 5, kCooldown = 7 };

    // Slot 1 takes hand items (0), slot 6 rings (5); the rest take their own number.
    static int KindForEquipSlot(int equipSlot);
    static bool IsEmpty(const EquipStat& item) { return item.ID < 0; }

    // The growing stat codes 0..6 in their listed order; anything else is skipped.
    static std::vector<int> GrowingStatCodes(const std::string& upgradeStat);
    // The item field a stat code writes, and its column id for the item stat write.
    static float& StatOfCode(EquipStat& item, int code);
    static float StatOfCode(const EquipStat& item, int code);
    static int ItemStatIdOfCode(int code);

    // Gain of one level for (kind, type, code) at the grade; 0 when there is no row.
    using IncrementLookup = std::function<float(int slot, int type, int code, int grade)>;
    // `item` with every growing stat of its catalogue record at `level`:
    // base + increment x level.
    static EquipStat AtLevel(const EquipStat& item, const EquipStat& record, int level,
                             const IncrementLookup& increment);

    // ATK for a weapon, else DEF: what a hand item is ranked by.
    static float MainValue(const EquipStat& item) { return item.ATK > 0.0f ? item.ATK : item.DEF; }
    // X beats the hand item E when E is empty or X's main value exceeds both E's ATK and DEF.
    static bool BeatsHand(const EquipStat& x, const EquipStat& e);
    // The better-item mark of an inventory item against the worn item of its slot.
    static bool IsBetter(const EquipStat& item, const EquipStat& worn);

    static bool IsEnhanced(const EquipStat& item) { return item.Level > kLowestLevel; }
    static bool IsHighGrade(const EquipStat& item) { return item.Grade >= kHighGrade; }
    static int DismantleStones(const EquipStat& item);

    // The equipment sums of the stats panel and the stored row.
    struct Sums {
        float ATK = 0, ATKSPD = 0, DEF = 0, SPD = 0, HP = 0, EvadeProb = 0, CritProb = 0, CritDmg = 0,
              DecrCooldown = 0;
    };
    // The standing bonus (20 % of the hero's base attack, whatever was stored before),
    // the worn items by slot and the ridden mount's speed.
    static Sums SumEquipment(const CharStat& base, const std::vector<EquipStat>& equips, float mountSpeed);
    // The stored hero stats for those sums: base + sums, CritProb, CritDMG, cooldown the sums.
    static std::array<float, 10> HeroStatValues(const CharStat& base, const Sums& sums);

    // The equipment slot a popup compares the item's stat with (kind 0 ATK, DEF, ATKSPD;
    // ring CritDMG); `previous` keeps the attack speed's tie.
    enum class Compared { Attack, Defence, Health, AttackSpeed, MoveSpeed, Evade, CritChance, CritDamage, Cooldown };
    static int ComparedSlot(const EquipStat& item, Compared stat, const std::array<EquipStat, 8>& equips,
                            int previous);
};
