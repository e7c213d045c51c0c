#pragma once
// The active scene tree as JSON, for scripted runs: object paths, active flags, the
// texts of Text widgets and whether buttons can be pressed.
#include <string>

#include "engine/core/World.h"

std::string DumpSceneTree(const engine::World& world);
