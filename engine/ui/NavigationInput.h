#pragma once
// Keyboard and gamepad input the focus navigation consumes, filled by the platform
// layer or by a test: steps between controls, presses, tab switches and the keys of
// this frame for key shortcuts.
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

struct NavigationInput {
    Vec2 move;            // one step: a unit axis direction (y up), or zero
    bool submit = false;  // press the focused control
    int tabStep = 0;      // -1 previous tab, +1 next tab
    std::vector<std::string> keys;  // pressed this frame, for KeyShortcut
    bool pointerUsed = false;       // the mouse or a finger acted this frame

    bool Empty() const { return move == Vec2{} && !submit && tabStep == 0 && keys.empty() && !pointerUsed; }
};

}  // namespace engine
