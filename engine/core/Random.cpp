#include "engine/core/Random.h"

#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <random>

namespace engine {

namespace {

using State = std::array<std::uint32_t, 4>;

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// SplitMix64 is a bijection, so two consecutive outputs are never both zero
// and the generator never starts in its all-zero dead state.
State StateFromSeed(std::uint32_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    return {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
            static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
}

std::optional<State>& CurrentState() {
    static std::optional<State> state;
    return state;
}

// Top 24 bits of a draw, one float mantissa's worth.
constexpr std::uint32_t kUnitSteps = (1u << 24) - 1;

double UnitInterval(std::uint32_t raw) {
    return static_cast<double>(raw >> 8) / kUnitSteps;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    CurrentState() = StateFromSeed(seed);
}

std::uint32_t Random::NextRaw() {
    auto& state = CurrentState();
    if (!state) state = StateFromSeed(std::random_device{}());
    State& s = *state;
    const std::uint32_t result = std::rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    return IntFromRaw(NextRaw(), min, max);
}

float Random::Range(float min, float max) {
    return FloatFromRaw(NextRaw(), min, max);
}

float Random::value() {
    return UnitFromRaw(NextRaw());
}

int Random::IntFromRaw(std::uint32_t raw, int min, int max) {
    if (max <= min) return min;
    // Multiply-shift: the span is below 2^32, so the bias per value is under span / 2^32.
    const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    const std::uint64_t offset = (std::uint64_t{raw} * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

float Random::FloatFromRaw(std::uint32_t raw, float min, float max) {
    // lerp is exact at both ends and monotonic, so the result never leaves [min, max].
    return static_cast<float>(std::lerp(double{min}, double{max}, UnitInterval(raw)));
}

float Random::UnitFromRaw(std::uint32_t raw) {
    return static_cast<float>(UnitInterval(raw));
}

}  // namespace engine
