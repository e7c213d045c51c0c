#pragma once
// The game's local date and time. It starts at the system's local time (or at
// the moment given to Set) and from then on moves only with game time, so a
// run can be replayed against a fixed calendar.
#include "engine/time/DateTime.h"

namespace engine {

class Clock {
public:
    static void Set(DateTime now);
    // Called by the frame loop with each frame's time.
    static void Advance(float seconds);

    static DateTime Now();
    static DateTime Today();
};

}  // namespace engine
