#pragma once
// Vibrates the device through the platform's vibrator. A run without one (headless)
// simply does not vibrate.
#include <cstdint>
#include <vector>

class Viberator {
public:
    static void Vibrate();
    static void Vibrate(int64_t milliseconds);
    // Alternating off and on durations in milliseconds; `repeat` is the index to loop
    // back to, -1 for none.
    static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    static void Cancel();
};
