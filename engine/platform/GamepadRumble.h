#pragma once
// The rumble motors of the first connected gamepad, opened when first needed. Without
// the game controller subsystem (headless) or without a gamepad it does nothing.
#include <SDL.h>

#include <cstdint>

#include "engine/platform/Vibration.h"

namespace engine {

class GamepadRumble : public VibrationMotor {
public:
    static constexpr Uint16 kLowFrequencyStrength = 0xC000;
    static constexpr Uint16 kHighFrequencyStrength = 0xFFFF;

    GamepadRumble() = default;
    ~GamepadRumble() override;
    GamepadRumble(const GamepadRumble&) = delete;
    GamepadRumble& operator=(const GamepadRumble&) = delete;

    bool Run(int64_t milliseconds) override;
    void Stop() override;

private:
    SDL_GameController* Controller();
    void Close();

    SDL_GameController* controller_ = nullptr;
};

}  // namespace engine
