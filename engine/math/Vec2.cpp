/*
 * Scales vectors by their length to get a direction, a bounded step or a capped length, and blends
 * two points.
 */
#include "engine/math/Vec2.h"

#include <algorithm>

namespace engine {

// Vectors shorter than this normalise to zero, as a player's idle stick does.
constexpr float kNormalizeEpsilon = 1e-5f;

Vec2 Vec2::normalized() const {
    const float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : Vec2{};
}

Vec2 Vec2::Lerp(Vec2 a, Vec2 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

Vec2 Vec2::MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    const Vec2 delta = target - current;
    const float distance = delta.magnitude();
    // Returning target itself prevents overshoot: from (0, 0) to (3, 4), a maxDelta of 5 lands on
    // it and 2.5 gives (1.5, 2).
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDelta;
}

Vec2 Vec2::ClampMagnitude(Vec2 v, float maxLength) {
    const float length = v.magnitude();
    return length > maxLength ? v / length * maxLength : v;
}

}  // namespace engine
