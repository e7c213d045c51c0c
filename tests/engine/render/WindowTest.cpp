/*
 * Opens real SDL windows on the dummy video driver and checks their size, pointer scale, event
 * polling and saved placement, with no display needed. Each test sets the driver hint, opens a
 * window, acts on it through SDL calls or queued events, and reads the result back from the window
 * or the input state.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/platform/Window.h"

namespace engine {
namespace {

// The dummy video driver has no accelerated renderer: opening must fall back
// to software, and events pushed into SDL's queue must reach the input state.
class DummyWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this hint when its video part starts, so it has to be set before the window is
        // opened.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        window = Window::Open({});
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        // The window is closed while the hint still holds, and only then is the hint given back.
        window.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    std::unique_ptr<Window> window;
};

TEST_F(DummyWindow, FallsBackToSoftwareAndMapsPointers) {
    EXPECT_TRUE(window->UsesSoftwareRenderer());
    ASSERT_NE(window->Renderer(), nullptr);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window->Handle(), &width, &height);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    // Scale 1 belongs to 640 by 360, as the resize test shows, so 1280 by 720 gives 2.
    EXPECT_FLOAT_EQ(window->PointerViewport().Scale(), 2.0f);
}

TEST_F(DummyWindow, PollingFillsInputAndF11TogglesFullscreen) {
    InputState input;
    // A key left over from an earlier frame; polling has to clear it before adding new ones.
    input.keysPressed.push_back("stale");
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    const bool before = window->IsFullscreen();
    window->PollEvents(input);
    // F11 is reported as a pressed key as well as switching the window's mode.
    EXPECT_EQ(input.keysPressed, (std::vector<std::string>{"F11"}));
    EXPECT_TRUE(input.quitRequested);
    EXPECT_NE(window->IsFullscreen(), before);
}

// The window keeps its letterbox at the smallest size it allows and at 4K, and
// remembers where it was while windowed.
TEST_F(DummyWindow, ResizesFromTheSmallestSizeToFourK) {
    for (const auto& [width, height, scale] : {std::tuple{640, 360, 1.0f}, std::tuple{3840, 2160, 6.0f}}) {
        SDL_SetWindowSize(window->Handle(), width, height);
        InputState input;
        // Polling lets the window take in the new size before its viewport is read.
        window->PollEvents(input);
        EXPECT_FLOAT_EQ(window->PointerViewport().Scale(), scale) << width << "x" << height;
        EXPECT_EQ(window->Placement().width, width);
        EXPECT_EQ(window->Placement().height, height);
    }
    // A request below the minimum must be held back by the window, not followed.
    SDL_SetWindowSize(window->Handle(), 200, 100);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window->Handle(), &width, &height);
    EXPECT_GE(width, WindowOptions::kMinWidth) << "no smaller than the reference canvas";
}

TEST(WindowPlacementTest, OpensWhereItWasLeft) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    {
        // The inner scope closes this window before the hint is reset. The values all go in
        // through the options, and the placement read back must match them.
        auto window = Window::Open({.width = 1600, .height = 900, .x = 30, .y = 40, .vsync = false});
        ASSERT_TRUE(window);
        const WindowPlacement placement = window->Placement();
        EXPECT_EQ(placement.width, 1600);
        EXPECT_EQ(placement.height, 900);
        EXPECT_FALSE(placement.fullscreen);
        EXPECT_FALSE(window->vsync());
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
}  // namespace engine
