/*
 * Shows one item as layered pictures, a grade frame and a level label, and turns presses on it
 * into either a popup or multiple selection. The filling methods store a copy of the item and then
 * redraw through ShowItem, which falls back to ShowEmpty when the ID is negative. A press starts a
 * timed routine that release cancels; if it runs to its end it starts multiple selection, and the
 * click that follows must then be ignored. The equipped flag blocks both the long press and the
 * better mark.
 */
#include "equipment/Slot.h"

#include "core/Formula.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/SpritesList.h"
#include "equipment/EquipRules.h"
#include "equipment/InventoryManager.h"
#include "equipment/InventoryPopup.h"

namespace {

constexpr float kBodyPieceScale = 1.7f;  // armour and helmets, and every pair of pictures
constexpr float kSinglePieceScale = 2.0f;

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

}  // namespace

void Slot::Init(int index, const EquipStat& item, InventoryPopup* popup, InventoryManager* inven, SpritesList* sr) {
    popup_ = popup;
    inven_ = inven;
    sprites_ = sr;
    id = index;
    equipItem = item;
    ShowItem();
}

void Slot::SlotChange(int index, const EquipStat& item) {
    id = index;
    equipItem = item;
    BetterMark(false);
    SelectMark(false);
    ShowItem();
}

// A null or empty item becomes ID -1, the value that the drawing and click code treats as no item.
void Slot::EquipInit(const EquipStat* item) {
    isEquipSlot = true;
    if (!item || EquipRules::IsEmpty(*item)) {
        equipItem = EquipStat{.ID = -1};
        ShowEmpty();
        if (frame) frame->sprite = defaultFrame;
        return;
    }
    equipItem = *item;
    ShowItem();
}

// The pending hold is stopped first, so a slot being cleared cannot start a selection later.
void Slot::ResetSlot(int index) {
    id = index;
    StopPress();
    SelectMark(false);
    BetterMark(false);
    EquipMark(false);
    equipItem = EquipStat{.ID = -1};
    ShowEmpty();
    gameObject()->SetActive(false);
}

void Slot::SetLevel() {
    if (!levelText) return;
    const bool shown = equipItem.ID >= 0 && equipItem.Level > EquipRules::kLowestLevel;
    levelText->gameObject()->SetActive(shown);
    // The label counts upgrades, not levels: a shown level of 4 reads "+3".
    if (shown) levelText->text = "+" + std::to_string(equipItem.Level - 1);
}

void Slot::SetGrade() {
    if (!sprites_ || equipItem.ID < 0) return;
    // Clamping keeps an out-of-range grade inside the GradeRound array.
    const int grade = std::clamp(equipItem.Grade, 0, SpritesList::kGradeCount - 1);
    if (frame) frame->sprite = sprites_->GradeRound[static_cast<std::size_t>(grade)];
}

void Slot::EquipMark(bool mark) {
    isEquip = mark;
    SetActive(equipMark, mark);
    // The flag is already set here, and BetterMark reads it. Unmarking does not bring the better
    // mark back.
    if (mark) BetterMark(false);
}

void Slot::SelectMark(bool mark) { SetActive(selectMark, mark); }

void Slot::BetterMark(bool mark) { SetActive(betterMark, mark && !isEquip); }

void Slot::ShowItem() {
    if (equipItem.ID < 0) {
        ShowEmpty();
        return;
    }
    if (!sprites_) sprites_ = SpritesList::Instance();
    const std::vector<std::string> set = sprites_ ? sprites_->ItemSprites(equipItem.Slot, equipItem.ID)
                                                  : std::vector<std::string>{};
    const bool bodyPiece = equipItem.Slot == EquipRules::kArmour || equipItem.Slot == EquipRules::kHelmet;
    // Two pictures give 1.7 whatever the slot; a lone picture gives 2.0 unless it is armour or a
    // helmet. pictureScale then multiplies the result.
    const float scale = set.size() > 1 || bodyPiece ? kBodyPieceScale : kSinglePieceScale;
    for (const auto& picture : pictures) {
        if (!picture) continue;
        picture->color = activeColor;
        picture->gameObject()->SetActive(true);
    }
    Formula::SetSprite(pictures, set, scale * pictureScale);
    if (background) background->gameObject()->SetActive(false);
    if (frame) frame->color = activeColor;
    SetGrade();
    SetLevel();
}

void Slot::ShowEmpty() {
    for (const auto& picture : pictures) {
        if (picture) picture->gameObject()->SetActive(false);
    }
    if (background) background->gameObject()->SetActive(true);
    if (frame) {
        frame->color = inactiveColor;
        // SetGrade skips empty slots, so the previous item's grade frame has to be replaced here.
        frame->sprite = defaultFrame;
    }
    if (levelText) levelText->gameObject()->SetActive(false);
}

void Slot::StopPress() { StopRoutine(hold_); }

void Slot::OnPointerDown(const engine::PointerEventData&) {
    // Clears a flag left over from a long press that ended without a click.
    pressStartedSelection_ = false;
    if (isEquipSlot || isEquip || !inven_ || inven_->isMultieSelecting) return;
    hold_ = StartRoutine(HoldToSelect());
}

engine::Routine Slot::HoldToSelect() {
    co_await engine::Seconds{kLongPress};
    // Set before selecting, so the click sent on release does not toggle the item straight back
    // off.
    pressStartedSelection_ = true;
    inven_->SwitchMultieSelect(true);
    inven_->Select(*this, true);
}

// Also sent when a drag takes the press over: the list scrolls, nothing is selected.
void Slot::OnPointerUp(const engine::PointerEventData&) { StopPress(); }

void Slot::OnPointerClick(const engine::PointerEventData&) {
    if (pressStartedSelection_) {
        pressStartedSelection_ = false;
        return;
    }
    if (equipItem.ID < 0 || !popup_) return;
    // Equipment slots skip this branch and open the popup even during multiple selection.
    if (!isEquipSlot && inven_ && inven_->isMultieSelecting) {
        if (isEquip) {
            inven_->CantMultipleSelect();
            return;
        }
        const bool select = !IsSelected();
        PlaySound(select ? Global::SelectSFXId : Global::CancelSFXId);
        inven_->Select(*this, select);
        return;
    }
    PlaySound(Global::SelectSFXId);
    popup_->ShowInvenPopup(equipItem, isEquipSlot);
}
