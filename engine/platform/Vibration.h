#pragma once
// The device's vibrator: one-shot buzzes, on/off patterns and cancel.
#include <cstdint>
#include <vector>

namespace engine {

class Vibration {
public:
    static constexpr int64_t kDefaultMilliseconds = 400;

    virtual ~Vibration() = default;

    // The device's default buzz.
    virtual void Vibrate() { Vibrate(kDefaultMilliseconds); }
    virtual void Vibrate(int64_t milliseconds) = 0;
    // `pattern` alternates off and on durations in milliseconds, starting with a wait.
    // After the last one it starts again at index `repeat`; -1 plays it once.
    virtual void Vibrate(const std::vector<int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

// Something that can buzz for a while, such as a gamepad's rumble motors.
class VibrationMotor {
public:
    virtual ~VibrationMotor() = default;
    // Runs the motor for the given time, replacing a run in progress; false when there
    // is no motor to run.
    virtual bool Run(int64_t milliseconds) = 0;
    virtual void Stop() = 0;
};

}  // namespace engine
