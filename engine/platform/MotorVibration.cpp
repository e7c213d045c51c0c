#include "engine/platform/MotorVibration.h"

#include <cmath>
#include <numeric>

#include "engine/core/Time.h"

namespace engine {

namespace {

// A repeat index outside the pattern, or a repeated part that takes no time (it would
// loop forever within one frame), plays the pattern once.
int UsableRepeat(const std::vector<int64_t>& pattern, int repeat) {
    if (repeat < 0 || static_cast<size_t>(repeat) >= pattern.size()) return -1;
    const int64_t loopMilliseconds = std::accumulate(pattern.begin() + repeat, pattern.end(), int64_t{0});
    return loopMilliseconds > 0 ? repeat : -1;
}

}  // namespace

MotorVibration::MotorVibration(World& world, VibrationMotor& motor) : world_(world), motor_(motor) {
    world_.AddSystem(this);
}

MotorVibration::~MotorVibration() { world_.RemoveSystem(this); }

void MotorVibration::Vibrate(int64_t milliseconds) {
    playing_ = false;
    if (milliseconds > 0) motor_.Run(milliseconds);
}

void MotorVibration::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    Cancel();
    if (pattern.empty()) return;
    pattern_ = pattern;
    repeat_ = UsableRepeat(pattern, repeat);
    playing_ = true;
    EnterStep(0, 0.0);
    Advance(0.0);
}

void MotorVibration::Cancel() {
    playing_ = false;
    motor_.Stop();
}

void MotorVibration::AfterLateUpdate() { Advance(Time::unscaledDeltaTime * 1000.0); }

void MotorVibration::Advance(double milliseconds) {
    if (!playing_) return;
    stepLeftMilliseconds_ -= milliseconds;
    while (stepLeftMilliseconds_ <= 0.0) {
        size_t next = step_ + 1;
        if (next == pattern_.size()) {
            if (repeat_ < 0) {
                playing_ = false;
                return;
            }
            next = static_cast<size_t>(repeat_);
        }
        EnterStep(next, stepLeftMilliseconds_);
    }
}

// A frame rarely ends exactly on a step boundary; the time already past it comes off
// the next step so the pattern keeps its length.
void MotorVibration::EnterStep(size_t step, double overshootMilliseconds) {
    step_ = step;
    stepLeftMilliseconds_ = static_cast<double>(pattern_[step]) + overshootMilliseconds;
    if (IsOnStep(step) && stepLeftMilliseconds_ > 0.0) motor_.Run(std::llround(stepLeftMilliseconds_));
}

}  // namespace engine
