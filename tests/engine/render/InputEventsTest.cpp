/*
 * Feeds hand-built SDL events through ApplyInputEvent and checks what ends up in InputState. Small
 * builders fill in the fields a case needs, and a CanvasViewport made from a window size turns
 * positions into canvas units. InputState holds two lifetimes side by side: lists and flags for
 * one frame, emptied by ClearFrameEvents, and lasting facts such as held keys, focus and a quit
 * request. Several tests therefore apply an event, clear the frame and apply another to the same
 * state, so the order of their steps matters.
 */
#include <gtest/gtest.h>

#include "engine/platform/InputEvents.h"

namespace engine {
namespace {

// Positions are window pixels with y pointing down. SDL puts SDL_TOUCH_MOUSEID in which for the
// mouse events it makes up from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives touch positions as fractions of the window, 0 to 1, so unlike mouse pixels they need
// the window size before they can be placed.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Axis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

TEST(PointerInput, MouseAndTouchArriveInCanvasUnits) {
    struct Case {
        int width;
        int height;
        SDL_Event event;
        PointerEvent::Kind kind;
        std::int64_t id;
        Vec2 canvas;
    };
    // The canvas is 640x360 units with y up, scaled to fit and centred in the window. A 1920x720
    // window has two pixels per unit and 320-pixel side bars, so the touch at 0.75, 0.25 is pixel
    // 1440, 180 and lands at (1440 - 320) / 2 = 560 and 360 - 180 / 2 = 270. At 1280x1024 the bars
    // are (1024 - 720) / 2 = 152 pixels high.
    const Case cases[] = {
        {1280, 720, MouseButton(SDL_MOUSEBUTTONDOWN, 640, 360), PointerEvent::Kind::Down, InputState::kMousePointer, {320, 180}},
        {1280, 720, MouseButton(SDL_MOUSEBUTTONUP, 0, 720), PointerEvent::Kind::Up, InputState::kMousePointer, {0, 0}},
        {1920, 720, MouseButton(SDL_MOUSEBUTTONDOWN, 320, 0), PointerEvent::Kind::Down, InputState::kMousePointer, {0, 360}},
        {1280, 1024, MouseButton(SDL_MOUSEBUTTONDOWN, 1280, 152), PointerEvent::Kind::Down, InputState::kMousePointer, {640, 360}},
        {1280, 720, Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), PointerEvent::Kind::Down, 7, {320, 180}},
        {1920, 720, Finger(SDL_FINGERMOTION, 3, 0.75f, 0.25f), PointerEvent::Kind::Move, 3, {560, 270}},
        {1280, 720, Finger(SDL_FINGERUP, 7, 0.0f, 1.0f), PointerEvent::Kind::Up, 7, {0, 0}},
    };
    for (const Case& c : cases) {
        InputState state;
        ApplyInputEvent(c.event, CanvasViewport(c.width, c.height), state);
        // Stops here on a wrong count, before element 0 is read from an empty list.
        ASSERT_EQ(state.pointerEvents.size(), 1u);
        const PointerEvent& p = state.pointerEvents[0];
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.id, c.id);
        EXPECT_NEAR(p.position.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(p.position.y, c.canvas.y, 1e-3f);
        EXPECT_EQ(state.pointerPosition, p.position);
    }
}

TEST(PointerInput, TouchEchoesAndOtherButtonsAreNotPointers) {
    InputState state;
    const CanvasViewport space(1280, 720);
    // The touch arrives as a finger event of its own, so taking its mouse echo too would press
    // twice.
    ApplyInputEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), space, state);
    ApplyInputEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT), space, state);
    EXPECT_TRUE(state.pointerEvents.empty());
}

TEST(KeyInput, PressHoldReleaseByNameIgnoringRepeats) {
    InputState state;
    const CanvasViewport space;
    ApplyInputEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE), space, state);
    ApplyInputEvent(Key(SDL_KEYDOWN, SDLK_a), space, state);
    // While a key is held SDL keeps sending key-down events with repeat set; this one must not
    // list A a second time.
    ApplyInputEvent(Key(SDL_KEYDOWN, SDLK_a, 1), space, state);
    EXPECT_EQ(state.keysPressed, (std::vector<std::string>{"Escape", "A"}));
    EXPECT_TRUE(state.KeyHeld("A"));

    // Ends the frame: presses are forgotten, but a key stays held until its own key-up arrives.
    state.ClearFrameEvents();
    EXPECT_TRUE(state.keysPressed.empty());
    EXPECT_TRUE(state.KeyHeld("Escape"));
    ApplyInputEvent(Key(SDL_KEYUP, SDLK_ESCAPE), space, state);
    EXPECT_TRUE(state.KeyReleased("Escape"));
    EXPECT_FALSE(state.KeyHeld("Escape"));
    EXPECT_TRUE(state.KeyHeld("A"));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "가", sizeof(text.text.text));
    ApplyInputEvent(text, space, state);
    EXPECT_EQ(state.text, "가");
}

TEST(GamepadInput, StickLosesItsDeadZoneAndButtonsGoByName) {
    InputState state;
    const CanvasViewport space;
    // 3000 of 32767 is about 0.09 of full tilt, which is inside the dead zone, so the stick reads
    // exactly zero.
    ApplyInputEvent(Axis(SDL_CONTROLLER_AXIS_LEFTX, 3000), space, state);
    EXPECT_EQ(state.leftStick, Vec2{});
    // SDL reports up as negative, the stick as positive. The x of 3000 still stands, making the
    // raw length about 1.004, so the upper limit checked below is a real one.
    ApplyInputEvent(Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767), space, state);  // pushed up
    EXPECT_NEAR(state.leftStick.y, 1.0f, 0.01f);
    EXPECT_LE(state.leftStick.magnitude(), 1.0f + 1e-5f);
    // With y still at full tilt the raw vector is about (1, 1), 1.41 long. It is brought back to
    // length 1, which leaves x near 0.71.
    ApplyInputEvent(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), space, state);
    EXPECT_NEAR(state.leftStick.magnitude(), 1.0f, 1e-3f);
    EXPECT_GT(state.leftStick.x, 0.5f);

    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    ApplyInputEvent(button, space, state);
    EXPECT_TRUE(state.ButtonPressed("b"));
    EXPECT_TRUE(state.ButtonHeld("b"));
    button.type = SDL_CONTROLLERBUTTONUP;
    ApplyInputEvent(button, space, state);
    EXPECT_FALSE(state.ButtonHeld("b"));
    EXPECT_EQ(state.buttonsReleased, (std::vector<std::string>{"b"}));
}

TEST(WindowInput, FocusChangesOnceAndQuitStays) {
    InputState state;
    const CanvasViewport space;
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    ApplyInputEvent(focus, space, state);
    EXPECT_TRUE(state.focusLost);
    EXPECT_FALSE(state.hasFocus);

    // Clearing first means that a focusLost seen after the next event could come from that event
    // alone.
    state.ClearFrameEvents();
    ApplyInputEvent(focus, space, state);
    EXPECT_FALSE(state.focusLost);  // already unfocused
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    ApplyInputEvent(foreground, space, state);
    EXPECT_TRUE(state.focusGained);
    EXPECT_TRUE(state.hasFocus);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ApplyInputEvent(quit, space, state);
    state.ClearFrameEvents();
    EXPECT_TRUE(state.quitRequested);
}

}  // namespace
}  // namespace engine
