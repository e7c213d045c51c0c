/*
 * Value arithmetic on pairs of floats, with the length and distance functions built on the
 * operators and a square root.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // s must not be zero; normalized() and MoveTowards() test the length before they divide by it.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares floats exactly, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Needs no square root; compare it with a squared distance, as (3, 4) gives 25 against 5 * 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vec2 normalized() const;

    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t);
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
    static Vec2 ClampMagnitude(Vec2 v, float maxLength);
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

}  // namespace engine
