#pragma once
// Builds the lobby's pet window hidden on the popup canvas: the three incubators with
// the egg choice, their information and result windows, the pet list, and the
// companion popup that the inventory's mount tab shares.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class AlertPopup;
class InventoryManager;
class PetInvenPopup;
class PetPopup;
class EggInvenManager;

// The window and the buttons that leave its parts, for Back.
struct PetWindowParts {
    engine::GameObject* window = nullptr;
    PetInvenPopup* petList = nullptr;
    EggInvenManager* eggChoice = nullptr;
    engine::GameObject* eggChoiceWindow = nullptr;
    PetPopup* petPopup = nullptr;
    engine::Button* close = nullptr;
    engine::GameObject* eggEffect = nullptr;
    engine::Button* eggEffectClose = nullptr;
    engine::Button* eggClose = nullptr;
    engine::GameObject* info = nullptr;
    engine::Button* infoClose = nullptr;
    engine::GameObject* result = nullptr;
    engine::Button* resultClose = nullptr;
    engine::GameObject* petPopupWindow = nullptr;
    engine::Button* petPopupClose = nullptr;
};

namespace PetWindow {

// `summonWindow` is opened from the egg choice when a grade has no egg. Built before
// the alert, which is handed over after (Connect).
PetWindowParts Build(engine::RectTransform& canvas, engine::GameObject& summonWindow);
void Connect(const PetWindowParts& parts, AlertPopup& alert);
// Fills the inventory's mount tab with one slot per mount; the tab refreshes them and
// a ride change recalculates the hero stats there.
void FillMountTab(InventoryManager& inventory, PetPopup& popup);

}  // namespace PetWindow
