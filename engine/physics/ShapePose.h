#pragma once
#include "engine/math/Vec2.h"

struct b2Vec2;

namespace engine {

// Where a collider sits on its body: its lossy scale, and for a collider on a child
// of the body's object, its position (units) and rotation (degrees) in body space.
struct ShapePose {
    Vec2 scale{1.0f, 1.0f};
    Vec2 origin;
    float angle = 0.0f;

    bool operator==(const ShapePose&) const = default;

    // A point of the collider's own unscaled space, in body space (metres).
    b2Vec2 Point(Vec2 local) const;
    // A unit direction of the collider's own space, in body space.
    b2Vec2 Axis(Vec2 localDirection) const;
};

}  // namespace engine
