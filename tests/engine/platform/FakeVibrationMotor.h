#pragma once
// A motor that writes down when it was run, for how long, and when it was stopped.
#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Vibration.h"

namespace engine::test {

class FakeVibrationMotor : public VibrationMotor {
public:
    struct RunCall {
        double atMilliseconds;
        int64_t milliseconds;
    };

    std::vector<RunCall> runs;
    int stops = 0;

    bool Run(int64_t milliseconds) override {
        runs.push_back({Time::timeAsDouble * 1000.0, milliseconds});
        return true;
    }
    void Stop() override { ++stops; }

    std::vector<int64_t> durations() const {
        std::vector<int64_t> result;
        for (const RunCall& run : runs) result.push_back(run.milliseconds);
        return result;
    }
};

}  // namespace engine::test
