#pragma once
// Reads the window's events once per frame (or, headless, only what a script
// injects), keeps the lasting input state for game code and hands pointer and Back
// input to the UI.
#include <functional>
#include <optional>
#include <set>
#include <string>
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

    // Scripted input, applied at the next poll as if the player had done it.
    void InjectKey(const std::string& name);
    // A gamepad button by SDL's name ("a", "b", "back", "start", "dpup").
    void InjectButton(const std::string& name);
    void InjectPointer(PointerEvent event);
    // A left stick held from the next poll on, until injected again.
    void InjectStick(Vec2 stick);

    // Sees, and may add to, each frame's input after the devices and the injected
    // input were read and before the UI gets it (replays record and play here).
    std::function<void(InputState&)> frameHook;

    void PollInput() override;

private:
    // Scripted presses last one frame: pressed at the next poll, released at the one after.
    struct InjectedPresses {
        std::vector<std::string> pending;
        std::vector<std::string> releaseNextFrame;

        void Apply(std::vector<std::string>& pressed, std::vector<std::string>& held,
                   std::vector<std::string>& released);
    };

    void ApplyInjected();
    void HandleFocus();
    PointerInput ToUiInput();
    NavigationInput ToNavigation();
    Vec2 StickStep();

    World& world_;
    Window* window_;
    InjectedPresses injectedKeys_;
    InjectedPresses injectedButtons_;
    std::vector<PointerEvent> injectedPointers_;
    std::optional<Vec2> injectedStick_;
    std::set<std::int64_t> pressedPointers_;
    Vec2 stickHeld_;
    int stickHeldFrames_ = 0;
    inline static InputState state_;
};

}  // namespace engine
