/*
 * Works out coin totals and writes equipment and kills into the BoxManager, with DBManager
 * supplying the catalogue rows; sums run in 64 bits and are clamped on the way back to int.
 */
#include "battle/BattleRewards.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/BoxManager.h"
#include "core/DBManager.h"

namespace {

int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

// The whole-number part of coin x factor in 32-bit floats, as the original sum is made.
int64_t Share(int64_t coin, float factor) {
    return static_cast<int64_t>(static_cast<float>(coin) * factor);
}

int64_t ByDifficulty(int64_t coin, int difficult) {
    switch (difficult) {
        case 1: return coin + Share(coin, 0.2f);
        case 2: return coin + Share(coin, 0.5f);
        case 3: return coin * 3;
        default: return coin;
    }
}

}  // namespace

// With 101 coins, difficulty 2 and a bonus of 0.1, 50.5 drops to 50 and makes 151, then 15.1 drops
// to 15 and makes 166.
int BattleRewards::CoinsWithBonus(int coin, int difficult, float addCoin) {
    const int afterDifficulty = ClampToInt(ByDifficulty(coin, difficult));
    return ClampToInt(afterDifficulty + Share(afterDifficulty, addCoin));
}

int BattleRewards::StoreEquipment(BoxManager& box, DBManager& gameData, const std::vector<EquipStat>& won) {
    int count = static_cast<int>(box.GetInvenList().size());
    int stored = 0;
    for (const EquipStat& item : won) {
        // With 98 items held, three wins store two.
        if (count >= kInventoryLimit) break;
        auto fresh = gameData.GetEquipItemSlot(item.Slot, item.ID);
        // An item without a catalogue row is skipped and uses up no space.
        if (!fresh) continue;
        box.AddItem(*fresh);
        ++count;
        ++stored;
    }
    return stored;
}

void BattleRewards::RecordDailyKills(BoxManager& box, DBManager& gameData, int kills, int dayOfMonth) {
    const auto login = box.GetLastLoginData();
    // A missing login record is handled like a new day.
    if (login && login->LastLoginDay == dayOfMonth) {
        box.RecordTodayKillEnemy(kills);
        return;
    }
    // One zero for each row of the category, used for both lists.
    const std::vector<int> zeros(gameData.GetBattlePassDataCategory(kDailyPassCategory).size(), 0);
    box.ResetpassData(kDailyPassCategory, zeros, zeros);
    box.ResetTodayKillEnemy();
    box.RecordTodayKillEnemy(kills);
    box.SyncLastLoginDay(dayOfMonth);
}
