#pragma once
#include "core/GameFiles.h"

// Scene 0: the persistent managers with both databases, then the title pages.
void BuildTitleScene(const GameFiles& files);
