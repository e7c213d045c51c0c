/*
 * Sends vibration calls through the static Viberator front to a fake motor and checks the runs and
 * stops it records. Frames drive the patterns, and the global vibration service links the two
 * ends.
 */
#include "core/Viberator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/MotorVibration.h"
#include "engine/platform/Services.h"
#include "tests/engine/platform/FakeVibrationMotor.h"

namespace {

class ViberatorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Services::vibration = &vibration; }
    void TearDown() override { engine::Services::vibration = nullptr; }

    engine::World world;
    engine::test::FakeVibrationMotor motor;
    // Declared after the world and the motor because it is constructed from both.
    engine::MotorVibration vibration{world, motor};
};

TEST_F(ViberatorTest, CallsReachTheDeviceWithTheirDurations) {
    Viberator::Vibrate(300);
    Viberator::Vibrate();
    Viberator::Vibrate({0, 120, 80, 60}, -1);
    // The pattern alternates pauses and runs, 0, 120, 80, 60 ms, and takes 260 ms in all; 30
    // frames give it 500 ms. The call without an argument accounts for the 400.
    for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60.0f);
    EXPECT_EQ(motor.durations(), (std::vector<int64_t>{300, 400, 120, 60}));
}

TEST_F(ViberatorTest, CancelStopsTheDevice) {
    Viberator::Vibrate({0, 50, 50}, 1);
    const int stopsBefore = motor.stops;
    Viberator::Cancel();
    // Time for the pattern to go on if the cancel had not ended it.
    for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60.0f);
    EXPECT_EQ(motor.runs.size(), 1u);
    EXPECT_EQ(motor.stops, stopsBefore + 1);
}

TEST_F(ViberatorTest, WithoutADeviceNothingHappens) {
    engine::Services::vibration = nullptr;
    Viberator::Vibrate(300);
    Viberator::Vibrate({0, 50}, 0);
    Viberator::Cancel();
    EXPECT_TRUE(motor.runs.empty());
    EXPECT_EQ(motor.stops, 0);
}

}  // namespace
