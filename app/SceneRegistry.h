#pragma once
#include "core/GameFiles.h"
#include "engine/core/World.h"

// Scene index -> builder: 0 title, 1 lobby, 2 battle.
void RegisterScenes(engine::World& world, const GameFiles& files);
