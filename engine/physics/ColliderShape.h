#pragma once
// The Box2D shapes a collider is made of, in the space of the body it sits on.
#include <box2d/box2d.h>

#include "engine/physics/ShapePose.h"

namespace engine {

struct ColliderShape {
    static ColliderShape Circle(b2Vec2 center, float radius);
    static ColliderShape Box(b2Vec2 center, b2Vec2 halfExtents, float angle);

    const b2Shape& shape() const;
    // Reshapes a fixture's shape of the same type in place, keeping its contacts.
    void CopyInto(b2Shape& target) const;

    b2Shape::Type type = b2Shape::e_circle;
    b2CircleShape circle;
    b2PolygonShape polygon;
};

}  // namespace engine
