/*
 * Plays vibrations on a recording motor and steps a World at 60 frames a second to see when the
 * motor runs. One-shots reach the motor at once, while patterns alternate wait and run times in
 * milliseconds, starting with a wait, and move on as frames pass.
 */
#include "engine/platform/MotorVibration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/engine/platform/FakeVibrationMotor.h"

namespace engine::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameMilliseconds = 1000.0 / 60.0;

class MotorVibrationTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    World world;
    FakeVibrationMotor motor;
    // Built from world and motor, so it must be declared after them.
    MotorVibration vibration{world, motor};
};

TEST_F(MotorVibrationTest, OneShotsRunTheMotorForTheirDuration) {
    vibration.Vibrate(300);
    vibration.Vibrate();
    vibration.Vibrate(0);
    EXPECT_EQ(motor.durations(), (std::vector<int64_t>{300, Vibration::kDefaultMilliseconds}));
    EXPECT_EQ(Vibration::kDefaultMilliseconds, 400);
}

// Each on-step starts within a frame of its time and ends when the pattern says.
TEST_F(MotorVibrationTest, PatternRunsItsOnStepsOnTheFrameClock) {
    vibration.Vibrate({100, 200, 300, 400}, -1);
    // 30 frames are 500 ms: past the first run at 100, short of the second at 100 + 200 + 300 =
    // 600. The next 45 reach 1250, past the end at 1000.
    Frames(30);
    ASSERT_EQ(motor.runs.size(), 1u);
    Frames(45);
    ASSERT_EQ(motor.runs.size(), 2u);
    const double starts[] = {100.0, 600.0};
    const double ends[] = {300.0, 1000.0};
    for (size_t i = 0; i < 2; ++i) {
        const auto& run = motor.runs[i];
        EXPECT_GE(run.atMilliseconds, starts[i] - 1e-3) << i;
        EXPECT_LE(run.atMilliseconds, starts[i] + kFrameMilliseconds + 1e-3) << i;
        // A late start shortens the run: begun at 116.7 instead of 100, it must last about 183 to
        // end at 300.
        EXPECT_NEAR(run.atMilliseconds + static_cast<double>(run.milliseconds), ends[i], 1.0) << i;
    }
    EXPECT_FALSE(vibration.isPlayingPattern());
}

TEST_F(MotorVibrationTest, RepeatingPatternLoopsUntilCancelled) {
    vibration.Vibrate({0, 50, 50}, 1);
    EXPECT_EQ(motor.runs.size(), 1u);  // no wait first: the motor starts at once
    // Repeating from index 1 gives 50 on, 50 off, so runs start at 0, 100 and so on up to 900: ten
    // within 57 frames, or 950 ms.
    Frames(57);
    EXPECT_EQ(motor.runs.size(), 10u);
    EXPECT_TRUE(vibration.isPlayingPattern());
    const int stopsBefore = motor.stops;
    vibration.Cancel();
    Frames(60);
    EXPECT_EQ(motor.runs.size(), 10u);
    EXPECT_EQ(motor.stops, stopsBefore + 1);
}

TEST_F(MotorVibrationTest, UnusableRepeatsPlayThePatternOnce) {
    struct Case {
        std::vector<int64_t> pattern;
        int repeat;
    };
    // Index 2 is past the end, -5 is before the start, and the third pattern's repeated part lasts
    // 0 ms, so looping it would never use up time.
    const Case cases[] = {{{10, 50}, 2}, {{10, 50}, -5}, {{10, 50, 0, 0}, 2}};
    for (const Case& c : cases) {
        motor.runs.clear();
        vibration.Vibrate(c.pattern, c.repeat);
        Frames(30);
        EXPECT_EQ(motor.durations().size(), 1u) << c.repeat;
        EXPECT_FALSE(vibration.isPlayingPattern()) << c.repeat;
    }
}

TEST_F(MotorVibrationTest, OneShotReplacesARunningPattern) {
    vibration.Vibrate({0, 50, 50}, 1);
    vibration.Vibrate(300);
    Frames(30);
    EXPECT_EQ(motor.durations(), (std::vector<int64_t>{50, 300}));
    EXPECT_FALSE(vibration.isPlayingPattern());
}

TEST_F(MotorVibrationTest, EmptyPatternDoesNothing) {
    vibration.Vibrate(std::vector<int64_t>{}, 0);
    Frames(5);
    EXPECT_TRUE(motor.runs.empty());
    EXPECT_FALSE(vibration.isPlayingPattern());
}

}  // namespace
}  // namespace engine::test
