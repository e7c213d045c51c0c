#pragma once
#include "engine/math/Vec2.h"

namespace engine {

// Looks at `center`; `halfHeight` world units fill half the canvas height.
struct OrthoCamera {
    Vec2 center;
    float halfHeight = 180.0f;
};

}  // namespace engine
