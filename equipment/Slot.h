#pragma once
// One item view: an inventory item in the list, or one of the eight equipment slots.
// A tap opens the item popup; a press held for kLongPress starts the multi-selection
// (inventory views only). Drags go on to the scrolling list.
#include <string>
#include <vector>

#include "core/records/EquipStat.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

class InventoryManager;
class InventoryPopup;
class SpritesList;

class Slot : public engine::Behaviour,
             public engine::IPointerDownHandler,
             public engine::IPointerUpHandler,
             public engine::IPointerClickHandler {
public:
    static constexpr float kLongPress = 0.42f;

    EquipStat equipItem;
    int id = -1;
    bool isEquipSlot = false;
    bool isEquip = false;

    engine::Ref<engine::Image> background;  // the slot's own picture, shown while empty
    engine::Ref<engine::Image> frame;       // grade frame
    std::vector<engine::Ref<engine::Image>> pictures;  // first, and twice the second
    engine::Ref<engine::Text> levelText;
    engine::ObjectHandle selectMark;
    engine::ObjectHandle equipMark;
    engine::ObjectHandle betterMark;
    engine::Color activeColor = engine::Color::White();
    engine::Color inactiveColor{0.55f, 0.55f, 0.6f, 1.0f};
    std::string defaultFrame;
    float pictureScale = 1.0f;  // the views' size against the items' natural size

    void Init(int index, const EquipStat& item, InventoryPopup* popup, InventoryManager* inven, SpritesList* sr);
    void SlotChange(int index, const EquipStat& item);
    // Null empties an equipment slot view and shows its default frame.
    void EquipInit(const EquipStat* item);
    void ResetSlot(int id);
    void SetLevel();
    void SetGrade();
    void EquipMark(bool mark);
    void SelectMark(bool mark);
    void BetterMark(bool mark);
    bool IsSelected() const { return selectMark && selectMark->activeSelf(); }
    void StopPress();

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

private:
    void ShowItem();
    void ShowEmpty();
    engine::Routine HoldToSelect();

    InventoryPopup* popup_ = nullptr;
    InventoryManager* inven_ = nullptr;
    SpritesList* sprites_ = nullptr;
    engine::RoutineHandle hold_;
    bool pressStartedSelection_ = false;
};
