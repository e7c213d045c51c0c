#pragma once
// A vibrator built on a plain motor: one-shots go straight to it, patterns are played
// by this object as the frame loop advances (it joins the loop as a FrameSystem).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Vibration.h"

namespace engine {

class MotorVibration : public Vibration, public FrameSystem {
public:
    MotorVibration(World& world, VibrationMotor& motor);
    ~MotorVibration() override;
    MotorVibration(const MotorVibration&) = delete;
    MotorVibration& operator=(const MotorVibration&) = delete;

    using Vibration::Vibrate;
    void Vibrate(int64_t milliseconds) override;
    void Vibrate(const std::vector<int64_t>& pattern, int repeat) override;
    void Cancel() override;

    bool isPlayingPattern() const { return playing_; }

    void AfterLateUpdate() override;

private:
    void Advance(double milliseconds);
    void EnterStep(size_t step, double overshootMilliseconds);
    static bool IsOnStep(size_t step) { return step % 2 == 1; }

    World& world_;
    VibrationMotor& motor_;
    std::vector<int64_t> pattern_;
    int repeat_ = -1;
    size_t step_ = 0;
    double stepLeftMilliseconds_ = 0.0;
    bool playing_ = false;
};

}  // namespace engine
