/*
 * Turns SDL events into the plain data of InputState. ApplyInputEvent picks a handler by event
 * type; the handlers append to the lists of what happened since the last poll and update the
 * lasting state, such as held names, stick and focus. Mouse and fingers both end in AddPointer,
 * which converts window positions to canvas units.
 */
#include "engine/platform/InputEvents.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void Hold(std::vector<std::string>& held, const std::string& name) {
    // A name is listed once however often it is pressed, so one release is enough to clear it.
    if (!InputState::Has(held, name)) held.push_back(name);
}

void Release(std::vector<std::string>& held, const std::string& name) { std::erase(held, name); }

void ApplyKey(const SDL_KeyboardEvent& key, InputState& state) {
    // Auto-repeat is dropped, so holding a key down counts as one press.
    if (key.repeat) return;
    const std::string name = SDL_GetKeyName(key.keysym.sym);
    // SDL gives an empty name for a key it cannot name, and such keys are ignored.
    if (name.empty()) return;
    if (key.type == SDL_KEYDOWN) {
        state.keysPressed.push_back(name);
        Hold(state.keysHeld, name);
    } else {
        state.keysReleased.push_back(name);
        Release(state.keysHeld, name);
    }
}

void ApplyButton(const SDL_ControllerButtonEvent& button, InputState& state) {
    const char* raw = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button.button));
    // SDL returns null for a button it does not know, and a std::string cannot be built from null.
    if (!raw) return;
    const std::string name = raw;
    if (button.type == SDL_CONTROLLERBUTTONDOWN) {
        state.buttonsPressed.push_back(name);
        Hold(state.buttonsHeld, name);
    } else {
        state.buttonsReleased.push_back(name);
        Release(state.buttonsHeld, name);
    }
}

// Rescales the travel beyond the dead zone to run from 0 to 1, so the stick does not jump at the
// edge. With a dead zone of 0.2, (0.6, 0) gives (0.6 - 0.2) / 0.8 = 0.5, so (0.5, 0). A corner
// such as (1, 1) is longer than 1 and is cut back to length 1. A zero length returns early and
// never reaches the division.
Vec2 WithoutDeadZone(Vec2 raw) {
    const float length = raw.magnitude();
    if (length <= kStickDeadZone) return {};
    const float scaled = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
    return raw / length * scaled;
}

void ApplyAxis(const SDL_ControllerAxisEvent& axis, InputState& state) {
    // The axis runs from -32768 to 32767, so the lowest value would fall just below -1 without the
    // clamp.
    const float value = std::clamp(axis.value / 32767.0f, -1.0f, 1.0f);
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) state.leftStickRaw.x = value;
    else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) state.leftStickRaw.y = -value;
    else return;
    // An event carries one axis only. The raw pair is kept so the dead zone is applied to the
    // whole stick, not to each axis.
    state.leftStick = WithoutDeadZone(state.leftStickRaw);
}

void AddPointer(PointerEvent::Kind kind, std::int64_t id, Vec2 window, const CanvasViewport& space,
                InputState& state) {
    const Vec2 canvas = space.WindowToCanvas(window);
    // Shared by mouse and fingers: the last pointer to report wins.
    state.pointerPosition = canvas;
    state.pointerEvents.push_back({kind, id, canvas});
}

void ApplyMouseButton(const SDL_MouseButtonEvent& button, const CanvasViewport& space, InputState& state) {
    // SDL can also report touches as mouse events; these are skipped because ApplyFinger already
    // handles the touch.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const auto kind = button.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
    AddPointer(kind, InputState::kMousePointer, {static_cast<float>(button.x), static_cast<float>(button.y)}, space,
               state);
}

void ApplyMouseMotion(const SDL_MouseMotionEvent& motion, const CanvasViewport& space, InputState& state) {
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    AddPointer(PointerEvent::Kind::Move, InputState::kMousePointer,
               {static_cast<float>(motion.x), static_cast<float>(motion.y)}, space, state);
}

void ApplyFinger(const SDL_TouchFingerEvent& finger, const CanvasViewport& space, InputState& state) {
    PointerEvent::Kind kind = PointerEvent::Kind::Move;
    if (finger.type == SDL_FINGERDOWN) kind = PointerEvent::Kind::Down;
    if (finger.type == SDL_FINGERUP) kind = PointerEvent::Kind::Up;
    // Finger positions are fractions of the window: 0.5 in a window 800 wide becomes 400, the same
    // coordinates the mouse uses.
    const Vec2 window{finger.x * static_cast<float>(space.WindowWidth()),
                      finger.y * static_cast<float>(space.WindowHeight())};
    AddPointer(kind, static_cast<std::int64_t>(finger.fingerId), window, space, state);
}

void SetFocus(bool focused, InputState& state) {
    // Losing focus may be reported both by the window and by the app going to the background; only
    // the first changes anything, so focusLost is raised once. hasFocus starts out true, so a gain
    // at startup raises nothing.
    if (state.hasFocus == focused) return;
    state.hasFocus = focused;
    (focused ? state.focusGained : state.focusLost) = true;
}

void ApplyWindow(const SDL_WindowEvent& window, InputState& state) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true, state);
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false, state);
}

}  // namespace

void ApplyInputEvent(const SDL_Event& event, const CanvasViewport& pointerSpace, InputState& state) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: ApplyKey(event.key, state); break;
        // Appended, since several text events may arrive between two polls.
        case SDL_TEXTINPUT: state.text += event.text.text; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: ApplyMouseButton(event.button, pointerSpace, state); break;
        case SDL_MOUSEMOTION: ApplyMouseMotion(event.motion, pointerSpace, state); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: ApplyFinger(event.tfinger, pointerSpace, state); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: ApplyButton(event.cbutton, state); break;
        case SDL_CONTROLLERAXISMOTION: ApplyAxis(event.caxis, state); break;
        case SDL_WINDOWEVENT: ApplyWindow(event.window, state); break;
        case SDL_APP_DIDENTERBACKGROUND: SetFocus(false, state); break;
        case SDL_APP_DIDENTERFOREGROUND: SetFocus(true, state); break;
        // ClearFrameEvents leaves this flag set, so a quit request lasts beyond the frame.
        case SDL_QUIT: state.quitRequested = true; break;
        default: break;
    }
}

}  // namespace engine
