#include "engine/physics/ColliderShape.h"

namespace engine {

ColliderShape ColliderShape::Circle(b2Vec2 center, float radius) {
    ColliderShape result;
    result.type = b2Shape::e_circle;
    result.circle.m_p = center;
    result.circle.m_radius = radius;
    return result;
}

ColliderShape ColliderShape::Box(b2Vec2 center, b2Vec2 halfExtents, float angle) {
    ColliderShape result;
    result.type = b2Shape::e_polygon;
    result.polygon.SetAsBox(halfExtents.x, halfExtents.y, center, angle);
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
