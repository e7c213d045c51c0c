#pragma once
// The small list of everything collected in this battle, on the battle screen and again
// on the result screen; every change reaches both lists. Entry 0 is the coin total, each
// currency keeps the entry it first took, equal items share one entry.
#include <array>
#include <string>
#include <vector>

#include "core/records/EquipStat.h"
#include "engine/scene/Behaviour.h"
#include "skills/LootSlot.h"

class LootPopup : public engine::Behaviour {
public:
    static constexpr int kCoinEntry = 0;
    static constexpr int kCurrencyKinds = 4;  // 0 jewels, 1 enhancement stones, 2 holy water, 3 fairy dust

    std::vector<engine::Ref<LootSlot>> lootSlots;        // battle screen
    std::vector<engine::Ref<LootSlot>> resultLootSlots;  // result screen, the same entries
    int slotCount = 1;                                   // next free entry
    std::array<int, kCurrencyKinds> itemSlot{};          // entry of each currency kind, 0 = none yet
    std::string coinSprite;
    float entrySpacing = 0.0f;

    // Shows the battle's coin total in entry 0.
    void AddCoin();
    // Shows a currency kind with its battle total; its first drop takes the next free entry.
    void AddItem(int kind, const std::string& sprite, int total);
    // Counts the item in the entry already showing its kind and id, else in the next free one.
    void AddEquip(const EquipStat& record);

    void Start() override;

private:
    int EntryCount() const { return static_cast<int>(lootSlots.size()); }
    int TakeEntry();
    void EnsureOrder();
    // Moves an entry to a place in the shown order of both lists.
    void MoveTo(int entry, int position);
    void Arrange();
    template <typename Change>
    void ForBoth(int entry, Change change);

    std::vector<int> order_;  // entries in the order they are shown
};
