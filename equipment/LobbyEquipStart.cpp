/*
 * Runs the manager's two start-up steps in order, or neither when the reference is empty.
 */
#include "equipment/LobbyEquipStart.h"

#include "equipment/InventoryManager.h"

void LobbyEquipStart::Start() {
    if (InventoryManager* manager = inventory.get()) {
        manager->StartEquipParts();
        manager->CalculateStat();
    }
}
