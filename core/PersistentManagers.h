#pragma once
#include "core/GameFiles.h"

// The managers that live for the whole run, built with the first scene: AppManager
// with both databases, and the services the other scenes rely on.
void BuildPersistentManagers(const GameFiles& files);
