/*
 * Checks that Run reports failure and Stop can still be called, both before the test starts SDL's
 * controller subsystem and with it running but no joystick attached.
 */
#include "engine/platform/GamepadRumble.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GamepadRumble, WithoutGamepadsNothingRuns) {
    GamepadRumble headless;
    EXPECT_FALSE(headless.Run(300));
    headless.Stop();

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    if (SDL_NumJoysticks() > 0) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        GTEST_SKIP() << "a joystick is connected to this machine";
    }
    {
        // Scoped so that it is destroyed before the subsystem shuts down.
        GamepadRumble unplugged;
        EXPECT_FALSE(unplugged.Run(300));
        unplugged.Stop();
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace engine
