#pragma once
// Reads the window's events once per frame (or, headless, only what a script
// injects), keeps the lasting input state for game code and hands pointer and Back
// input to the UI.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/InputState.h"

namespace engine {

class Window;
struct PointerInput;
struct NavigationInput;

class PlatformInput : public FrameSystem {
public:
    PlatformInput(World& world, Window* window);
    ~PlatformInput() override;

    static constexpr float kStickStepThreshold = 0.5f;
    static constexpr int kStickRepeatFrames = 15;

    // The input of the current frame, for game code (keys, stick, pointers).
    static const InputState& state();

    static constexpr std::string_view kGamepadPrefix = "pad:";

    // Scripted input, applied at the next poll as if the player had done it. A key
    // name "pad:start" presses that gamepad button.
    void InjectKey(const std::string& name);
    void InjectPointer(PointerEvent event);

    void PollInput() override;

private:
    void ApplyInjected();
    void Press(const std::string& name, bool down);
    void HandleFocus();
    PointerInput ToUiInput();
    NavigationInput ToNavigation();
    Vec2 StickStep();

    World& world_;
    Window* window_;
    std::vector<std::string> injectedKeys_;
    std::vector<std::string> releaseNextFrame_;
    std::vector<PointerEvent> injectedPointers_;
    std::set<std::int64_t> pressedPointers_;
    Vec2 stickHeld_;
    int stickHeldFrames_ = 0;
    inline static InputState state_;
};

}  // namespace engine
