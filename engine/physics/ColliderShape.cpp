#include "engine/physics/ColliderShape.h"

#include <algorithm>

namespace engine {

ColliderShape ColliderShape::Circle(b2Vec2 center, float radius) {
    ColliderShape result;
    result.type = b2Shape::e_circle;
    result.circle.m_p = center;
    result.circle.m_radius = radius;
    return result;
}

// Box2D pads polygons by a skin that takes part in contacts; the box is shrunk by
// it so that it touches at its nominal size, flush with a capsule's round ends.
ColliderShape ColliderShape::Box(b2Vec2 center, b2Vec2 halfExtents, float angle) {
    ColliderShape result;
    result.type = b2Shape::e_polygon;
    const float halfWidth = std::max(halfExtents.x - b2_polygonRadius, b2_linearSlop);
    const float halfHeight = std::max(halfExtents.y - b2_polygonRadius, b2_linearSlop);
    result.polygon.SetAsBox(halfWidth, halfHeight, center, angle);
    return result;
}

const b2Shape& ColliderShape::shape() const {
    if (type == b2Shape::e_circle) return circle;
    return polygon;
}

void ColliderShape::CopyInto(b2Shape& target) const {
    if (type == b2Shape::e_circle) {
        static_cast<b2CircleShape&>(target) = circle;
    } else {
        static_cast<b2PolygonShape&>(target) = polygon;
    }
}

}  // namespace engine
