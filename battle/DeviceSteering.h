#pragma once
// The joystick's desktop stand-ins: WASD, the arrow keys and a gamepad's D-pad give the normalised
// direction they point, a gamepad's left stick gives its vector as read.
#include "engine/math/Vec2.h"

namespace engine {
struct InputState;
}

class DeviceSteering {
public:
    // Zero when nothing is held.
    static engine::Vec2 Read(const engine::InputState& input);

private:
    static engine::Vec2 Keys(const engine::InputState& input);
};
