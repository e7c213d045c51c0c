/*
 * Builds a capsule from a box and two circles in the body's space, or from one circle when there
 * is no real straight part. Changing the size or direction goes through Reshape, which swaps the
 * fixtures if the number or type of shapes changes.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Reshape();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    Reshape();
}

void CapsuleCollider2D::BuildShapes(const ShapePose& pose, std::vector<ColliderShape>& out) const {
    const float width = std::abs(size_.x * pose.scale.x);
    const float height = std::abs(size_.y * pose.scale.y);
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float across = vertical ? width : height;
    const float along = vertical ? height : width;
    if (across <= 0.0f || along <= 0.0f) return;
    const b2Vec2 center = pose.Point(offset());
    const float radius = ToMeters(across * 0.5f);
    // Half the length minus the cap: a 20 by 40 vertical capsule at unit scale has radius 10 and a
    // straight half of 10 units, before conversion to meters.
    const float halfStraight = ToMeters(along * 0.5f) - radius;
    // Too short a middle would make a sliver box that Box2D handles badly.
    if (halfStraight < b2_linearSlop) {
        out.push_back(ColliderShape::Circle(center, ToMeters(std::max(across, along) * 0.5f)));
        return;
    }
    const b2Vec2 axis = pose.Axis(vertical ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 0.0f});
    // The box spans the full width, so its ends meet the circles at their widest.
    const b2Vec2 halfExtents = vertical ? b2Vec2(radius, halfStraight) : b2Vec2(halfStraight, radius);
    out.push_back(ColliderShape::Box(center, halfExtents, ToRadians(pose.angle)));
    out.push_back(ColliderShape::Circle(center + halfStraight * axis, radius));
    out.push_back(ColliderShape::Circle(center - halfStraight * axis, radius));
}

}  // namespace engine
