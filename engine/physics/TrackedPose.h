#pragma once
#include "engine/math/Vec2.h"

class b2Body;

namespace engine {

class Transform;

// The transform pose a body was last put at or wrote back. A transform that no
// longer matches it was moved by game code, and the body is teleported after it.
struct TrackedPose {
    Vec2 position;
    float rotation = 0.0f;

    void Take(const Transform& transform);
    // True when the body had to be teleported.
    bool Follow(const Transform& transform, b2Body& body);
    void WriteBack(const b2Body& body, Transform& transform, bool withRotation);
};

}  // namespace engine
