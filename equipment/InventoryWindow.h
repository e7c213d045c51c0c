#pragma once
// Builds the inventory window and its item popup, hidden, on a canvas of their own
// over the lobby (the lobby's alerts draw above it).
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

class AlertPopup;
class InventoryManager;
class InventoryPopup;

struct InventoryWindowParts {
    InventoryManager* inventory = nullptr;
    InventoryPopup* popup = nullptr;
    engine::Button* close = nullptr;
    engine::Button* popupBack = nullptr;
    engine::GameObject* checkWindow = nullptr;  // several items to sell or dismantle
    engine::Button* checkClose = nullptr;
    engine::GameObject* targetWindow = nullptr;  // automatic enhancement's target level
    engine::Button* targetClose = nullptr;
};

namespace InventoryWindow {

InventoryWindowParts Build(AlertPopup& alert);

}  // namespace InventoryWindow
