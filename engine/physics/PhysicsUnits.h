#pragma once
// World units are about a pixel of the 640x360 reference view; Box2D works best
// with bodies of a few tenths of a metre to a few metres, so one constant scales
// every length, speed and force that crosses into it.
#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "engine/math/Vec2.h"

namespace engine {

inline constexpr float kPixelsPerMeter = 32.0f;

inline constexpr float ToMeters(float units) { return units / kPixelsPerMeter; }
inline constexpr float ToUnits(float meters) { return meters * kPixelsPerMeter; }
inline b2Vec2 ToMeters(Vec2 units) { return {ToMeters(units.x), ToMeters(units.y)}; }
inline Vec2 ToUnits(b2Vec2 meters) { return {ToUnits(meters.x), ToUnits(meters.y)}; }

inline constexpr float ToRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
inline constexpr float ToDegrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }

inline Vec2 RotateDegrees(Vec2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float c = std::cos(ToRadians(degrees));
    const float s = std::sin(ToRadians(degrees));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace engine
