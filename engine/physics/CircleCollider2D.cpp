/*
 * Builds one circle in meters from the radius and the pose's larger absolute scale, so mirroring
 * doesn't matter; radius changes go through Reshape.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Reshape();
}

void CircleCollider2D::BuildShapes(const ShapePose& pose, std::vector<ColliderShape>& out) const {
    const float radius = radius_ * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
    // A zero or negative radius adds no shape.
    if (radius <= 0.0f) return;
    out.push_back(ColliderShape::Circle(pose.Point(offset()), ToMeters(radius)));
}

}  // namespace engine
