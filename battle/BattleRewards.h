#pragma once
// Turning a battle's takings into stored rewards: the coin multipliers, the won
// equipment that fits into the inventory and the daily kill counter.
#include <vector>

#include "core/records/EquipStat.h"

class BoxManager;
class DBManager;

struct BattleRewards {
    static constexpr int kInventoryLimit = 100;
    static constexpr int kDailyPassCategory = 0;

    // Difficulty first, then the hero's coin bonus; each step drops its fraction.
    static int CoinsWithBonus(int coin, int difficult, float addCoin);
    // Fresh copies of the catalogue rows, while the inventory holds fewer than the
    // limit; returns how many were stored.
    static int StoreEquipment(BoxManager& box, DBManager& gameData, const std::vector<EquipStat>& won);
    // On another day of the month than the stored one, the daily pass category and
    // today's kills start over before the kills are added.
    static void RecordDailyKills(BoxManager& box, DBManager& gameData, int kills, int dayOfMonth);
};
