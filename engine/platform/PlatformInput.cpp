/*
 * Gathers one frame's input in a static state shared by all callers. Each poll clears the last
 * frame's events, reads the window, adds scripted input on top, and only then reacts to focus and
 * quit and passes pointers to the UI, so injected events take the same path as real ones.
 */
#include "engine/platform/PlatformInput.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Services.h"
#include "engine/platform/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"

namespace engine {

PlatformInput::PlatformInput(World& world, Window* window) : world_(world), window_(window) {
    // The state is static and outlives each instance, so a new one starts it afresh.
    state_ = {};
    world_.AddSystem(this);
}

// Held keys must not outlive the input that saw them pressed.
PlatformInput::~PlatformInput() {
    world_.RemoveSystem(this);
    state_ = {};
}

const InputState& PlatformInput::state() { return state_; }

void PlatformInput::InjectKey(const std::string& name) { injectedKeys_.pending.push_back(name); }

void PlatformInput::InjectButton(const std::string& name) { injectedButtons_.pending.push_back(name); }

void PlatformInput::InjectPointer(PointerEvent event) { injectedPointers_.push_back(event); }

void PlatformInput::PollInput() {
    // Window::PollEvents clears too, but without a window this is the only clearing.
    state_.ClearFrameEvents();
    if (window_) window_->PollEvents(state_);
    ApplyInjected();
    HandleFocus();
    if (state_.quitRequested) world_.Quit();
    if (EventSystem* events = EventSystem::current()) events->Submit(ToUiInput());
}

// Releases go before presses: a name injected for two polls running is released and pressed in the
// second, and stays held. The other way round, the erase would remove the new press from held.
void PlatformInput::InjectedPresses::Apply(std::vector<std::string>& pressed, std::vector<std::string>& held,
                                           std::vector<std::string>& released) {
    for (const std::string& name : releaseNextFrame) {
        released.push_back(name);
        std::erase(held, name);
    }
    releaseNextFrame.clear();
    for (const std::string& name : pending) {
        pressed.push_back(name);
        held.push_back(name);
        releaseNextFrame.push_back(name);
    }
    pending.clear();
}

void PlatformInput::ApplyInjected() {
    injectedKeys_.Apply(state_.keysPressed, state_.keysHeld, state_.keysReleased);
    injectedButtons_.Apply(state_.buttonsPressed, state_.buttonsHeld, state_.buttonsReleased);
    for (const PointerEvent& event : injectedPointers_) {
        state_.pointerEvents.push_back(event);
        state_.pointerPosition = event.position;
    }
    injectedPointers_.clear();
}

void PlatformInput::HandleFocus() {
    if (state_.focusLost) {
        if (Services::audio) Services::audio->PauseAll();
        world_.ApplicationPause(true);
    }
    if (state_.focusGained) {
        if (Services::audio) Services::audio->ResumeAll();
        world_.ApplicationPause(false);
    }
}

// Makes one entry per event, not per pointer. The pressed set lasts across frames and is updated
// before held is read: a pointer that went down last frame is held on this frame's move, while its
// Up event already reads as not held.
PointerInput PlatformInput::ToUiInput() {
    PointerInput input;
    for (const PointerEvent& event : state_.pointerEvents) {
        PointerState pointer;
        pointer.id = static_cast<int>(event.id);
        pointer.position = Canvas::ToDrawSpace(event.position);
        pointer.down = event.kind == PointerEvent::Kind::Down;
        pointer.up = event.kind == PointerEvent::Kind::Up;
        if (pointer.down) pressedPointers_.insert(event.id);
        if (pointer.up) pressedPointers_.erase(event.id);
        pointer.held = pressedPointers_.contains(event.id);
        input.pointers.push_back(pointer);
    }
    input.backPressed = state_.KeyPressed("Escape") || state_.ButtonPressed("b") || state_.ButtonPressed("back");
    return input;
}

}  // namespace engine
