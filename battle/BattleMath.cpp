/*
 * Angle and interpolation helpers without any state; both interpolations pass t through Clamp01,
 * so a t outside 0 to 1 stops at an end.
 */
#include "battle/BattleMath.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {

constexpr float kPi = 3.141593f;
constexpr float kHalfPi = 1.5707965f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 Rotate(Vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Flat slopes use one quotient, steep ones its complement to a quarter turn. For (1, 1), z is 1
// and takes the steep branch: 1.5708 - 1 / 1.28 = 0.7895.
float BattleMath::Atan2(float y, float x) {
    if (x == 0.0f) {
        if (y > 0.0f) return 1.57f;
        return y < 0.0f ? -kHalfPi : 0.0f;
    }
    const float z = y / x;
    if (-1.0f < z && z < 1.0f) {
        const float a = z / (1.0f + 0.28f * z * z);
        if (x >= 0.0f) return a;
        return y >= 0.0f ? a + kPi : a - kPi;
    }
    const float a = kHalfPi - z / (z * z + 0.28f);
    return y < 0.0f ? a - kPi : a;
}

Vec2 BattleMath::Slerp(Vec2 from, Vec2 to, float t) {
    t = Clamp01(t);
    const float fromLength = from.magnitude();
    const float toLength = to.magnitude();
    // A zero vector has no direction to turn from or to, and dividing by its length would fail.
    if (fromLength == 0.0f || toLength == 0.0f) return Vec2::Lerp(from, to, t);
    const Vec2 fromDir = from / fromLength;
    const Vec2 toDir = to / toLength;
    // Opposite vectors have no shorter side: they turn counter-clockwise.
    const float angle = std::atan2(Cross(fromDir, toDir), Vec2::Dot(fromDir, toDir));
    return Rotate(fromDir, angle * t) * (fromLength + (toLength - fromLength) * t);
}

float BattleMath::LerpAngle(float from, float to, float t) {
    // From 350 to 10 the difference of -340 becomes 20, so halfway gives 360; the result is not
    // wrapped back.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta * Clamp01(t);
}

float BattleMath::Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
