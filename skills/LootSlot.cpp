/*
 * Turns one list entry into a currency or an item and writes its count. The stored equipItem is
 * what lets Shows recognise a later drop of the same item, which AddOne then counts. Each new
 * count passes through ShowCount, which updates EA and the label together.
 */
#include "skills/LootSlot.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Formula.h"
#include "core/SpritesList.h"
#include "engine/scene/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/RectTransform.h"

std::string LootSlot::CountText(int count) { return engine::CsFormat("X{0:#,###}", count); }

void LootSlot::ShowCurrency(const std::string& sprite, int total) {
    gameObject()->SetActive(true);
    // Without a stored item Shows returns false, so equipment is not counted onto a currency
    // entry.
    equipItem.reset();
    if (gradeRound) gradeRound->gameObject()->SetActive(false);
    for (size_t i = 1; i < itemSprite.size(); ++i) {
        if (itemSprite[i]) itemSprite[i]->gameObject()->SetActive(false);
    }
    if (engine::Image* picture = itemSprite.empty() ? nullptr : itemSprite.front().get()) {
        picture->gameObject()->SetActive(true);
        picture->sprite = sprite;
        picture->rectTransform().SetSizeDelta(Jewel);
    }
    ShowCount(total);
}

void LootSlot::ShowEquip(const EquipStat& item) {
    gameObject()->SetActive(true);
    equipItem = item;
    SpritesList* sprites = SpritesList::Instance();
    if (gradeRound) {
        gradeRound->gameObject()->SetActive(true);
        const int grade = std::clamp(item.Grade, 0, SpritesList::kGradeCount - 1);
        gradeRound->sprite = sprites->GradeRound[static_cast<size_t>(grade)];
    }
    Formula::SetSprite(itemSprite, sprites->ItemSprites(item.Slot, item.ID), equipmentScale);
    ShowCount(1);
}

bool LootSlot::Shows(const EquipStat& item) const {
    // Grade is not compared: a copy of another grade joins this entry, which keeps its first
    // frame.
    return equipItem && equipItem->Slot == item.Slot && equipItem->ID == item.ID;
}

void LootSlot::AddOne() {
    // The sum is made in 64 bits and capped, so a count of 2,147,483,647 stays there instead of
    // overflowing.
    ShowCount(static_cast<int>(std::min<int64_t>(int64_t{EA} + 1, std::numeric_limits<int32_t>::max())));
}

void LootSlot::ShowCount(int count) {
    EA = count;
    if (eaText) eaText->text = CountText(count);
}
