#pragma once
// The game's one random source: xoshiro128** with its own range mapping, so a
// seed gives the same draws on every platform and compiler.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);

    // Uniform in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform in [min, max], both bounds reachable.
    static float Range(float min, float max);
    // Uniform in [0, 1], both bounds reachable.
    static float value();

    // The mappings from one raw 32-bit draw, exposed so their bounds can be checked.
    static int IntFromRaw(std::uint32_t raw, int min, int max);
    static float FloatFromRaw(std::uint32_t raw, float min, float max);
    static float UnitFromRaw(std::uint32_t raw);

private:
    static std::uint32_t NextRaw();
};

}  // namespace engine
