/*
 * Turns held keys and D-pad buttons into a unit direction and falls back to the left stick when
 * those give none.
 */
#include "battle/DeviceSteering.h"

#include "engine/platform/InputState.h"

namespace {

// One axis as -1, 0 or 1; holding both sides cancels out, 1 - 1 = 0.
float Axis(const engine::InputState& input, const char* negativeA, const char* negativeB, const char* negativePad,
           const char* positiveA, const char* positiveB, const char* positivePad) {
    const bool negative = input.KeyHeld(negativeA) || input.KeyHeld(negativeB) || input.ButtonHeld(negativePad);
    const bool positive = input.KeyHeld(positiveA) || input.KeyHeld(positiveB) || input.ButtonHeld(positivePad);
    return static_cast<float>(positive) - static_cast<float>(negative);
}

}  // namespace

engine::Vec2 DeviceSteering::Read(const engine::InputState& input) {
    const engine::Vec2 keys = Keys(input);
    return keys != engine::Vec2{} ? keys : input.leftStick;
}

engine::Vec2 DeviceSteering::Keys(const engine::InputState& input) {
    // Without normalising, W and D together would give (1, 1), about 1.41 long.
    return engine::Vec2{Axis(input, "A", "Left", "dpleft", "D", "Right", "dpright"),
                        Axis(input, "S", "Down", "dpdown", "W", "Up", "dpup")}.normalized();
}
