/*
 * Drives the rumble of one gamepad through SDL. Run and Stop both get their handle from
 * Controller, which reuses the open one while it is attached and otherwise closes it and looks for
 * another, so a gamepad plugged in later is picked up by the next call.
 */
#include "engine/platform/GamepadRumble.h"

#include <algorithm>

namespace engine {

namespace {

bool ControllersAvailable() { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; }

SDL_GameController* OpenFirstController() {
    // Joysticks without a controller mapping are passed over, and one that fails to open does not
    // end the search.
    for (int i = 0, count = SDL_NumJoysticks(); i < count; ++i) {
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameController* controller = SDL_GameControllerOpen(i)) return controller;
    }
    return nullptr;
}

}  // namespace

GamepadRumble::~GamepadRumble() { Close(); }

bool GamepadRumble::Run(int64_t milliseconds) {
    SDL_GameController* controller = Controller();
    if (!controller) return false;
    // SDL takes an unsigned 32-bit duration: -5 becomes 0 and anything too long becomes the
    // maximum, where a plain cast would wrap.
    const auto duration = static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, SDL_MAX_UINT32));
    return SDL_GameControllerRumble(controller, kLowFrequencyStrength, kHighFrequencyStrength, duration) == 0;
}

void GamepadRumble::Stop() {
    if (SDL_GameController* controller = Controller()) SDL_GameControllerRumble(controller, 0, 0, 0);
}

SDL_GameController* GamepadRumble::Controller() {
    if (!ControllersAvailable()) return nullptr;
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    Close();
    controller_ = OpenFirstController();
    return controller_;
}

// Once the subsystem has shut down SDL has closed every controller itself.
void GamepadRumble::Close() {
    if (controller_ && ControllersAvailable()) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
}

}  // namespace engine
