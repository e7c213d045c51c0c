#pragma once
// Math shared by the battle's behaviours: the game's fast arc tangent and the
// spherical interpolation of position vectors.
#include "engine/math/Vec2.h"

class BattleMath {
public:
    static constexpr float kRadToDeg = 57.29578f;

    // Fast approximation in radians; its constants are the game's own.
    static float Atan2(float y, float x);
    // Turns `from` toward `to` about the origin while blending their lengths.
    static engine::Vec2 Slerp(engine::Vec2 from, engine::Vec2 to, float t);
    // Moves an angle in degrees toward a target along the shorter way.
    static float LerpAngle(float from, float to, float t);
    static float Clamp01(float value);
};
