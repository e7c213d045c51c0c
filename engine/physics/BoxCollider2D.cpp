/*
 * Turns a size in world units into one Box2D box in meters, scaled by the pose, and passes size
 * changes on to live fixtures through Reshape.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Reshape();
}

void BoxCollider2D::BuildShapes(const ShapePose& pose, std::vector<ColliderShape>& out) const {
    const float halfWidth = std::abs(size_.x * pose.scale.x) * 0.5f;
    const float halfHeight = std::abs(size_.y * pose.scale.y) * 0.5f;
    // A zero size or scale leaves the collider without fixtures.
    if (halfWidth <= 0.0f || halfHeight <= 0.0f) return;
    out.push_back(ColliderShape::Box(pose.Point(offset()), {ToMeters(halfWidth), ToMeters(halfHeight)},
                                     ToRadians(pose.angle)));
}

}  // namespace engine
