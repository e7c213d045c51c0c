/*
 * Drives the on-screen joystick with a simulated pointer and injected keys, then reads back the
 * steering vector, the knob offset and the base position. Input is set first and takes effect in
 * the Frame that follows, so the checks come after it. The last test needs no scene: it hands key
 * lists and a stick value straight to DeviceSteering.
 */
#include "battle/JoyStickController.h"

#include <cmath>

#include "battle/BattleSettings.h"
#include "battle/DeviceSteering.h"
#include "core/Global.h"
#include "engine/platform/InputState.h"
#include "engine/platform/PlatformInput.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using battle_settings::kJoystick;
using engine::Vec2;

constexpr float kScale = kJoystick.canvasScale;

class JoyStickControllerTest : public engine::test::UiScene {
protected:
    engine::PlatformInput input{world, nullptr};
    JoyStickController* stick = nullptr;

    void SetUp() override {
        // Global holds static values that outlive a test, so they are reset before the stick is
        // built.
        Global::ResetToDefaults();
        stick = JoyStickController::Build(MakeCanvas("BattleCanvas")->rectTransform());
        Frame();
    }

    Vec2 BaseOnCanvas() const { return stick->bgRect->transform()->position(); }
    // Offset of the knob from its base in canvas units. BaseOnCanvas is in the pointer's units
    // instead, so a pointer distance must be divided by kScale before it is compared with this.
    Vec2 Knob() const { return stick->stickRect->anchoredPosition(); }
    static void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }
};

TEST_F(JoyStickControllerTest, TheSizeSettingPicksBaseKnobAndRadius) {
    struct Case {
        int size;
        float base;
        float knob;
        float radius;
    };
    // Size 7 is no known setting and gets the same measures as size 1.
    const Case cases[] = {{0, 75.0f, 37.5f, 25.0f}, {2, 150.0f, 75.0f, 70.0f}, {1, 110.0f, 55.0f, 30.0f},
                          {7, 110.0f, 55.0f, 30.0f}};
    for (const Case& c : cases) {
        Global::JoystickSize = c.size;
        stick->SettingJoy();
        EXPECT_EQ(stick->bgRect->sizeDelta(), (Vec2{c.base, c.base})) << c.size;
        EXPECT_EQ(stick->stickRect->sizeDelta(), (Vec2{c.knob, c.knob})) << c.size;
        EXPECT_FLOAT_EQ(stick->Radius, c.radius) << c.size;
    }
}

TEST_F(JoyStickControllerTest, AFollowingBaseJumpsToTheTouchAndATinyDragSteersAtFullSpeed) {
    Global::fixedJoystickPos = 1;
    const Vec2 home = BaseOnCanvas();
    ExpectNear(home, kJoystick.basePosition);
    pointer.Down({250.0f, 150.0f});
    Frame();
    ExpectNear(BaseOnCanvas(), {250.0f, 150.0f});
    EXPECT_EQ(stick->moveVec, Vec2{});

    // Half a pointer unit is enough for a full unit vector: there is no dead zone, and speed does
    // not depend on how far the knob is pulled.
    pointer.MoveTo({250.5f, 150.0f});
    Frame();
    ExpectNear(stick->moveVec, {1.0f, 0.0f});
    ExpectNear(Knob(), {0.5f / kScale, 0.0f});
}

TEST_F(JoyStickControllerTest, TheKnobStopsAtTheRadiusAndTheDirectionStaysUnit) {
    pointer.Down({200.0f, 100.0f});
    // The drag (60, 80) has length 100, so its direction is (0.6, 0.8). The knob is held at the
    // default radius of 30, which puts it at (18, 24).
    pointer.MoveTo({200.0f + 60.0f, 100.0f + 80.0f});
    Frame();
    ExpectNear(Knob(), Vec2{0.6f, 0.8f} * 30.0f);
    ExpectNear(stick->moveVec, {0.6f, 0.8f});
    EXPECT_NEAR(stick->GetVector().magnitude(), 1.0f, 1e-5f);
}

TEST_F(JoyStickControllerTest, ReleasingRecentresAndStopsAndTheBaseGoesHome) {
    pointer.Down({300.0f, 200.0f});
    pointer.MoveTo({280.0f, 190.0f});
    Frame();
    // Without a drag that really steers, the zero checks after the release would prove nothing.
    ASSERT_NE(stick->moveVec, Vec2{});
    pointer.Up();
    Frame();
    EXPECT_EQ(stick->moveVec, Vec2{});
    EXPECT_EQ(Knob(), Vec2{});
    ExpectNear(BaseOnCanvas(), kJoystick.basePosition);
    EXPECT_FALSE(stick->isDrag);
}

TEST_F(JoyStickControllerTest, AFixedBaseStaysAndTakesOnlyTouchesOnIt) {
    Global::fixedJoystickPos = 0;
    const Vec2 home = BaseOnCanvas();
    pointer.Down(home + Vec2{100.0f, 60.0f});
    pointer.MoveTo(home + Vec2{120.0f, 60.0f});
    Frame();
    EXPECT_FALSE(stick->isDrag);
    EXPECT_EQ(stick->moveVec, Vec2{});
    pointer.Up();
    Frame();

    // Steering is measured from the centre of the base, not from where the finger landed. The
    // touch ends at (-40, 0) from the centre and gives exactly (-1, 0); measured from the landing
    // point it would be (-30, -10) and point partly down.
    pointer.Down(home + Vec2{-10.0f, 10.0f});
    pointer.MoveTo(home + Vec2{-40.0f, 0.0f});
    Frame();
    ExpectNear(BaseOnCanvas(), home);
    ExpectNear(stick->moveVec, {-1.0f, 0.0f});
}

TEST_F(JoyStickControllerTest, RestStickCentresAndZeroesMidDrag) {
    pointer.Down({200.0f, 100.0f});
    pointer.MoveTo({200.0f, 140.0f});
    Frame();
    // The pointer is still down and no Frame follows, so RestStick itself must do the whole reset
    // at once.
    stick->RestStick();
    EXPECT_EQ(stick->moveVec, Vec2{});
    EXPECT_EQ(Knob(), Vec2{});
    ExpectNear(BaseOnCanvas(), kJoystick.basePosition);
}

TEST_F(JoyStickControllerTest, KeysSteerUntilReleasedButATouchDragComesFirst) {
    input.InjectKey("W");
    input.InjectKey("D");
    Frame();
    ExpectNear(stick->moveVec, Vec2{1.0f, 1.0f} * (1.0f / std::sqrt(2.0f)));
    // An injected key counts for one frame only, so this second frame sees no key and the vector
    // drops to zero.
    Frame();
    EXPECT_EQ(stick->moveVec, Vec2{});

    pointer.Down({200.0f, 100.0f});
    pointer.MoveTo({200.0f, 60.0f});
    Frame();
    input.InjectKey("Right");
    Frame();
    ExpectNear(stick->moveVec, {0.0f, -1.0f});
}

TEST(DeviceSteeringTest, KeysGiveTheirNormalisedDirectionAndTheStickIsReadAsIs) {
    struct Case {
        std::vector<std::string> keys;
        Vec2 stick;
        Vec2 expected;
    };
    const float d = 1.0f / std::sqrt(2.0f);
    // Two keys for the same direction count once: S, Down and D give (d, -d), not the steeper (1,
    // -2) normalised. Opposite keys cancel, and a zero key direction lets the stick through. Any
    // other key direction wins over the stick. The stick value (0.3, -0.4) keeps its length of
    // 0.5.
    const Case cases[] = {
        {{}, {}, {}},
        {{"A"}, {}, {-1.0f, 0.0f}},
        {{"Up", "Left"}, {}, {-d, d}},
        {{"S", "Down", "D"}, {}, {d, -d}},
        {{"A", "D"}, {}, {}},
        {{}, {0.3f, -0.4f}, {0.3f, -0.4f}},
        {{"W"}, {0.3f, -0.4f}, {0.0f, 1.0f}},
        {{"A", "D"}, {0.3f, -0.4f}, {0.3f, -0.4f}},
    };
    for (const Case& c : cases) {
        engine::InputState state;
        state.keysHeld = c.keys;
        state.leftStick = c.stick;
        const Vec2 v = DeviceSteering::Read(state);
        EXPECT_NEAR(v.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-6f);
    }
}

}  // namespace
