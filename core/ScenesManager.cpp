/*
 * Switches the current world to the scene with the given index.
 */
#include "core/ScenesManager.h"

#include "engine/core/World.h"

void ScenesManager::TransScene(int idx) { engine::World::Current().LoadScene(idx); }
