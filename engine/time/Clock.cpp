#include "engine/time/Clock.h"

#include <cmath>
#include <optional>

namespace engine {

namespace {

struct ClockState {
    DateTime start;
    // Seconds since start; double keeps every frame's fraction for days of play.
    double elapsed = 0.0;
};

ClockState& State() {
    static std::optional<ClockState> state;
    if (!state) state = ClockState{DateTime::FromSystemLocalTime()};
    return *state;
}

}  // namespace

void Clock::Set(DateTime now) {
    State() = ClockState{now};
}

void Clock::Advance(float seconds) {
    if (seconds > 0.0f) State().elapsed += seconds;
}

DateTime Clock::Now() {
    const ClockState& state = State();
    return state.start.AddSeconds(static_cast<std::int64_t>(std::floor(state.elapsed)));
}

DateTime Clock::Today() {
    return Now().Date();
}

}  // namespace engine
