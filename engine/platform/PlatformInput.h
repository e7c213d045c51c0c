#pragma once
// Reads the window's events once per frame (or, headless, only what a script
// injects), keeps the lasting input state for game code and hands pointer and Back
// input to the UI.
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/InputState.h"

namespace engine {

class Window;
struct PointerInput;

class PlatformInput : public FrameSystem {
public:
    PlatformInput(World& world, Window* window);
    ~PlatformInput() override;

    // The input of the current frame, for game code (keys, stick, pointers).
    static const InputState& state();

    // Scripted input, applied at the next poll as if the player had done it.
    void InjectKey(const std::string& name);
    // A gamepad button by SDL's name ("a", "b", "back", "start", "dpup").
    void InjectButton(const std::string& name);
    void InjectPointer(PointerEvent event);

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

    World& world_;
    Window* window_;
    InjectedPresses injectedKeys_;
    InjectedPresses injectedButtons_;
    std::vector<PointerEvent> injectedPointers_;
    std::set<std::int64_t> pressedPointers_;
    inline static InputState state_;
};

}  // namespace engine
