/*
 * Keeps two parallel lists of loot slots in step by using the same entry number in both. A coin
 * total, currency or item first finds or takes an entry, then ForBoth writes the slots and Arrange
 * closes the gaps. An entry keeps its number, while order_ alone decides where it is drawn.
 */
#include "skills/LootPopup.h"

#include <algorithm>

#include "battle/GameSceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

template <typename Change>
void LootPopup::ForBoth(int entry, Change change) {
    for (const auto* list : {&lootSlots, &resultLootSlots}) {
        if (entry < static_cast<int>(list->size())) {
            if (LootSlot* slot = (*list)[static_cast<size_t>(entry)].get()) change(*slot);
        }
    }
}

void LootPopup::Start() { AddCoin(); }

void LootPopup::EnsureOrder() {
    // A change in the number of slots rebuilds the plain order 0, 1, 2 and drops earlier moves.
    if (static_cast<int>(order_.size()) == EntryCount()) return;
    order_.clear();
    for (int entry = 0; entry < EntryCount(); ++entry) order_.push_back(entry);
}

void LootPopup::AddCoin() {
    const int coin = GameSceneManager::Instance()->coin;
    ForBoth(kCoinEntry, [&](LootSlot& slot) { slot.ShowCurrency(coinSprite, coin); });
    Arrange();
}

void LootPopup::AddItem(int kind, const std::string& sprite, int total) {
    if (kind < 0 || kind >= kCurrencyKinds) return;
    int& entry = itemSlot[static_cast<size_t>(kind)];
    // Zero can mean "none yet" because entry 0 belongs to the coins; the reference stores the new
    // number in itemSlot.
    if (entry == 0) {
        entry = TakeEntry();
        if (entry == 0) return;
        MoveTo(entry, kind);
    }
    ForBoth(entry, [&](LootSlot& slot) { slot.ShowCurrency(sprite, total); });
    Arrange();
}

void LootPopup::AddEquip(const EquipStat& record) {
    // Only entries below slotCount have been handed out. A match returns without Arrange, since no
    // further slot becomes visible.
    for (int entry = 1; entry < slotCount && entry < EntryCount(); ++entry) {
        const LootSlot* shown = lootSlots[static_cast<size_t>(entry)].get();
        if (shown && shown->Shows(record)) {
            ForBoth(entry, [](LootSlot& slot) { slot.AddOne(); });
            return;
        }
    }
    const int entry = TakeEntry();
    if (entry == 0) return;
    ForBoth(entry, [&](LootSlot& slot) { slot.ShowEquip(record); });
    Arrange();
}

// 0 when every entry is in use: the loot is still granted, only not listed.
int LootPopup::TakeEntry() {
    if (slotCount >= EntryCount()) return 0;
    return slotCount++;
}

void LootPopup::MoveTo(int entry, int position) {
    EnsureOrder();
    const auto at = std::find(order_.begin(), order_.end(), entry);
    if (at == order_.end()) return;
    order_.erase(at);
    // The entry is already erased, so with five slots the position clamps to 0 ... 4, and 4 puts
    // it last.
    const auto place = static_cast<std::ptrdiff_t>(std::clamp(position, 0, static_cast<int>(order_.size())));
    order_.insert(order_.begin() + place, entry);
}

// Entries in use sit side by side in the shown order; unused ones stay hidden.
void LootPopup::Arrange() {
    EnsureOrder();
    for (const auto* list : {&lootSlots, &resultLootSlots}) {
        int place = 0;
        for (int entry : order_) {
            if (entry >= static_cast<int>(list->size())) continue;
            LootSlot* slot = (*list)[static_cast<size_t>(entry)].get();
            // Hidden slots do not advance the place, so they leave no gap.
            if (!slot || !slot->gameObject()->activeSelf()) continue;
            engine::RectTransform::Of(*slot->gameObject())
                .SetAnchoredPosition({entrySpacing * static_cast<float>(place), 0.0f});
            ++place;
        }
    }
}
