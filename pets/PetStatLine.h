#pragma once
// The one line that tells what a companion's bonus does. The companion popup and the
// result windows (hatching, a specific pet draw) word speed and attack speed
// differently; every other stat reads the same in both.
#include <string>

struct PetStatLine {
    static constexpr int kFirstStat = 1;
    static constexpr int kLastStat = 20;

    // Empty for a stat id outside 1 to 20.
    static std::string Popup(int stat, float value);
    static std::string Result(int stat, float value);
};
