/*
 * Holds the equipment arithmetic: comparing items, growing their stats by level, pricing a
 * dismantle and summing worn gear into hero stats. The functions work from their arguments and
 * fixed tables and keep no state between calls. Growth reads a comma-separated list of stat codes
 * from an item's record, and those codes select the field to change. For hero stats, the gear is
 * summed first and the base values are added in a second step.
 */
#include "equipment/EquipRules.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int kStatCodeCount = 7;
// Indexed by stat code: 0 to 2 become 1 to 3, and 3 to 6 become 6 to 9.
constexpr std::array<int, kStatCodeCount> kItemStatIds{1, 2, 3, 6, 7, 8, 9};

struct StoneStep {
    int fromLevel;
    int stones;
};
constexpr std::array<int, 6> kGradeStones{5, 10, 20, 30, 50, 100};
// Highest first: the first step at or below the stored level pays.
constexpr std::array<StoneStep, 7> kLevelStones{{{91, 250}, {81, 150}, {71, 75}, {61, 25}, {51, 10}, {41, 6}, {31, 3}}};

bool StrictlyAbove(float x, float e) { return x > e; }

}  // namespace

int EquipRules::KindForEquipSlot(int equipSlot) {
    if (equipSlot == 1) return kHand;
    if (equipSlot == 6) return kRing;
    return equipSlot;
}

// Parses a list such as "0, 2,9" into 0 and 2; 9 is out of range and is dropped. Empty or
// non-numeric entries are skipped too, so an empty string gives no codes.
std::vector<int> EquipRules::GrowingStatCodes(const std::string& upgradeStat) {
    std::vector<int> codes;
    std::size_t start = 0;
    while (start <= upgradeStat.size()) {
        // Without another comma the search returns npos, which is cut to the text's end. The last
        // start then lies past the size and ends the loop.
        const std::size_t end = std::min(upgradeStat.find(',', start), upgradeStat.size());
        std::size_t first = start;
        while (first < end && upgradeStat[first] == ' ') ++first;
        int code = -1;
        const auto [ptr, ec] = std::from_chars(upgradeStat.data() + first, upgradeStat.data() + end, code);
        if (ec == std::errc{} && code >= 0 && code < kStatCodeCount) codes.push_back(code);
        start = end + 1;
    }
    return codes;
}

// Code 6 and any unknown code select DecrCoolDown, so callers must pass a checked code, as
// GrowingStatCodes does.
float& EquipRules::StatOfCode(EquipStat& item, int code) {
    switch (code) {
        case 0: return item.ATK;
        case 1: return item.DEF;
        case 2: return item.HP;
        case 3: return item.EvadeProb;
        case 4: return item.CritProb;
        case 5: return item.CritDMG;
        default: return item.DecrCoolDown;
    }
}

// The cast only lets both overloads share one switch; the item is read and never written.
float EquipRules::StatOfCode(const EquipStat& item, int code) { return StatOfCode(const_cast<EquipStat&>(item), code); }

int EquipRules::ItemStatIdOfCode(int code) {
    return code >= 0 && code < kStatCodeCount ? kItemStatIds[static_cast<std::size_t>(code)] : -1;
}

EquipStat EquipRules::AtLevel(const EquipStat& item, const EquipStat& record, int level,
                              const IncrementLookup& increment) {
    EquipStat result = item;
    for (const int code : GrowingStatCodes(record.UpgradeStat)) {
        const float gain = increment ? increment(record.Slot, record.Type, code, item.Grade) : 0.0f;
        // Starts from the record's value and not the item's current one, so repeated calls do not
        // compound. A record value of 10 with a gain of 2 at level 5 gives 20. Without a lookup
        // the gain is 0 and the stat returns to the record's value.
        StatOfCode(result, code) = StatOfCode(record, code) + gain * static_cast<float>(level);
    }
    return result;
}

bool EquipRules::BeatsHand(const EquipStat& x, const EquipStat& e) {
    if (IsEmpty(e)) return true;
    const float main = MainValue(x);
    // The item's main value must exceed both stats of the worn one. Against ATK 40 and DEF 60, a
    // main value of 50 or 60 loses and 61 wins.
    return main > e.ATK && main > e.DEF;
}

bool EquipRules::IsBetter(const EquipStat& item, const EquipStat& worn) {
    const EquipStat empty{.ID = -1};
    // An empty slot is compared as a fresh record, so values left over in its row do not count.
    const EquipStat& e = IsEmpty(worn) ? empty : worn;
    switch (item.Slot) {
        // Any worn hand item counts, the starting sword (id 0) too; an empty hand marks nothing.
        case kHand: return !IsEmpty(e) && MainValue(item) > e.ATK && MainValue(item) > e.DEF;
        case kArmour: return StrictlyAbove(item.DEF, e.DEF);
        case kHelmet: return StrictlyAbove(item.HP, e.HP);
        case kCritChance: return StrictlyAbove(item.CritProb, e.CritProb);
        case kRing: return StrictlyAbove(item.CritDMG, e.CritDMG);
        case kCooldown: return StrictlyAbove(item.DecrCoolDown, e.DecrCoolDown);
        default: return false;
    }
}

int EquipRules::DismantleStones(const EquipStat& item) {
    // A grade outside the table uses its nearest end instead of reading out of bounds.
    const int grade = std::clamp(item.Grade, 0, static_cast<int>(kGradeStones.size()) - 1);
    int stones = kGradeStones[static_cast<std::size_t>(grade)];
    for (const StoneStep& step : kLevelStones) {
        if (item.Level >= step.fromLevel) {
            stones += step.stones;
            // Only one step pays, so the search must stop here. Grade 2 at level 75 yields 20 + 75
            // = 95; below level 31 only the grade pays.
            break;
        }
    }
    return stones;
}

EquipRules::Sums EquipRules::SumEquipment(const CharStat& base, const std::vector<EquipStat>& equips,
                                          float mountSpeed) {
    Sums s;
    s.ATKSPD += kStandingAtkSpd;
    s.SPD += kStandingSpd;
    // A share of the base attack goes in here, and HeroStatValues later adds the whole base attack
    // on top, so these sums alone are not the hero's final stats.
    s.ATK += base.ATK * kStandingAtkShare;
    for (const EquipStat& item : equips) {
        if (IsEmpty(item)) continue;
        // The slot decides which stats count: a ring adds only crit damage, whatever else its row
        // holds. Both hands and both rings add up.
        switch (item.EquipSlot) {
            case 0: case 1: s.ATK += item.ATK; s.ATKSPD += item.ATKSPD; s.DEF += item.DEF; break;
            case 2: s.DEF += item.DEF; s.SPD += item.MoveSpeed; s.HP += item.HP; break;
            case 3: s.HP += item.HP; s.EvadeProb += item.EvadeProb; break;
            case 4: s.CritProb += item.CritProb; break;
            case 5: case 6: s.CritDmg += item.CritDMG; break;
            case 7: s.DecrCooldown += item.DecrCoolDown; break;
            default: break;
        }
    }
    s.SPD += mountSpeed;
    return s;
}

// Position is meaning here: index 0 is a zero placeholder and the stats start at 1, so reordering
// the entries changes what a caller reads. The last three have no base value added.
std::array<float, 10> EquipRules::HeroStatValues(const CharStat& base, const Sums& s) {
    return {0.0f,
            s.ATK + base.ATK,
            s.ATKSPD + base.ATKSPD,
            s.DEF + base.DEF,
            s.SPD + base.SPD,
            s.HP + static_cast<float>(base.MaxHP),
            s.EvadeProb + base.EvadeProb,
            s.CritProb,
            s.CritDmg,
            s.DecrCooldown};
}

// Picks which worn item a candidate is shown against, separately for each stat, so a single hand
// item can be compared with different hands.
int EquipRules::ComparedSlot(const EquipStat& item, Compared stat, const std::array<EquipStat, 8>& e,
                             int previous) {
    if (item.Slot == kRing && stat == Compared::CritDamage) {
        const bool bothFull = !IsEmpty(e[5]) && !IsEmpty(e[6]);
        // With both ring slots full the weaker ring is compared: 30 and 20 give slot 6. A tie, or
        // any empty ring slot, gives 5.
        return bothFull && e[5].CritDMG > e[6].CritDMG ? 6 : 5;
    }
    if (item.Slot != kHand) return item.Slot;
    switch (stat) {
        case Compared::Attack:
            // An empty hand comes first, then the hand with the lower attack; equal attacks give
            // hand 0.
            if (IsEmpty(e[0])) return 0;
            if (IsEmpty(e[1])) return 1;
            return e[0].ATK > e[1].ATK ? 1 : 0;
        case Compared::Defence: return IsEmpty(e[0]) ? 0 : 1;
        case Compared::AttackSpeed:
            if (IsEmpty(e[0])) return 1;
            if (IsEmpty(e[1])) return 0;
            // Equal speeds keep the caller's previous slot. Otherwise the faster hand is chosen,
            // unlike attack, where the weaker one is.
            if (e[0].ATKSPD == e[1].ATKSPD) return previous;
            return e[0].ATKSPD > e[1].ATKSPD ? 0 : 1;
        default: return 0;
    }
}
