#include "engine/platform/PlatformInput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Services.h"
#include "engine/platform/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/NavigationInput.h"
#include "engine/ui/PointerInput.h"

namespace engine {

PlatformInput::PlatformInput(World& world, Window* window) : world_(world), window_(window) {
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

void PlatformInput::InjectStick(Vec2 stick) { injectedStick_ = stick; }

void PlatformInput::PollInput() {
    state_.ClearFrameEvents();
    if (window_) window_->PollEvents(state_);
    ApplyInjected();
    if (frameHook) frameHook(state_);
    HandleFocus();
    if (state_.quitRequested) world_.Quit();
    if (EventSystem* events = EventSystem::current()) events->Submit(ToUiInput());
    if (FocusNavigator* navigator = FocusNavigator::current()) navigator->Submit(ToNavigation());
}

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
    if (injectedStick_) {
        state_.leftStick = state_.leftStickRaw = *injectedStick_;
        injectedStick_.reset();
    }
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

namespace {

struct NamedStep {
    const char* name;
    Vec2 direction;
};

constexpr NamedStep kStepKeys[] = {{"Up", {0, 1}},   {"W", {0, 1}},   {"Down", {0, -1}}, {"S", {0, -1}},
                                   {"Left", {-1, 0}}, {"A", {-1, 0}}, {"Right", {1, 0}}, {"D", {1, 0}}};
constexpr NamedStep kStepButtons[] = {
    {"dpup", {0, 1}}, {"dpdown", {0, -1}}, {"dpleft", {-1, 0}}, {"dpright", {1, 0}}};

Vec2 DominantAxis(Vec2 stick) {
    if (std::abs(stick.x) >= std::abs(stick.y)) return {stick.x > 0 ? 1.0f : -1.0f, 0.0f};
    return {0.0f, stick.y > 0 ? 1.0f : -1.0f};
}

}  // namespace

NavigationInput PlatformInput::ToNavigation() {
    NavigationInput input;
    for (const NamedStep& key : kStepKeys) {
        if (state_.KeyPressed(key.name)) input.move = key.direction;
    }
    for (const NamedStep& button : kStepButtons) {
        if (state_.ButtonPressed(button.name)) input.move = button.direction;
    }
    if (input.move == Vec2{}) input.move = StickStep();
    input.submit = state_.KeyPressed("Return") || state_.KeyPressed("Keypad Enter") || state_.KeyPressed("Space") ||
                   state_.ButtonPressed("a");
    if (state_.KeyPressed("Q") || state_.ButtonPressed("leftshoulder")) input.tabStep = -1;
    if (state_.KeyPressed("E") || state_.ButtonPressed("rightshoulder")) input.tabStep = 1;
    input.keys = state_.keysPressed;
    input.pointerUsed = std::any_of(state_.pointerEvents.begin(), state_.pointerEvents.end(),
                                    [](const PointerEvent& event) { return event.kind == PointerEvent::Kind::Down; });
    return input;
}

// A push of the stick steps once, then again every few frames while held.
Vec2 PlatformInput::StickStep() {
    const Vec2 stick = state_.leftStick;
    if (stick.magnitude() < kStickStepThreshold) {
        stickHeld_ = {};
        stickHeldFrames_ = 0;
        return {};
    }
    const Vec2 direction = DominantAxis(stick);
    if (direction != stickHeld_) {
        stickHeld_ = direction;
        stickHeldFrames_ = 0;
        return direction;
    }
    return ++stickHeldFrames_ % kStickRepeatFrames == 0 ? direction : Vec2{};
}

}  // namespace engine
