#pragma once
// At lobby start the selected hero's figure is dressed and its stored stats are
// brought up to its equipment, before any window opens.
#include "engine/scene/GameObject.h"

class InventoryManager;

class LobbyEquipStart : public engine::Behaviour {
public:
    engine::Ref<InventoryManager> inventory;

    void Start() override;
};
