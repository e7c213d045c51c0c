/*
 * Forwards static calls to the one current PhysicsWorld, which must exist because Current aborts
 * without it. Overlap queries build a Box2D shape in metres plus a pose, and the world tests it
 * against the colliders. The layer calls and Raycast pass their arguments on unchanged.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

Collider2D* First(const std::vector<Collider2D*>& found) { return found.empty() ? nullptr : found.front(); }

std::vector<Collider2D*> OverlapCircleShape(Vec2 center, float radius, int layerMask, bool firstOnly) {
    b2CircleShape circle;
    circle.m_radius = ToMeters(radius);
    const b2Transform pose(ToMeters(center), b2Rot(0.0f));
    return PhysicsWorld::Current().Overlap(circle, pose, layerMask, firstOnly);
}

}  // namespace

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layerA, layerB);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
    return OverlapCircleShape(center, radius, layerMask, false);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
    // The search stops at the first match Box2D reports, which need not be the nearest one.
    return First(OverlapCircleShape(center, radius, layerMask, true));
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float degrees, int layerMask) {
    // An empty or negative size finds nothing and returns before a shape is built.
    if (size.x <= 0.0f || size.y <= 0.0f) return nullptr;
    // The size is halved and then scaled: 64 by 32 units becomes 1 by 0.5 metres. Centre and angle
    // are left to the pose.
    const ColliderShape box = ColliderShape::Box(b2Vec2_zero, ToMeters(size * 0.5f), 0.0f);
    const b2Transform pose(ToMeters(center), b2Rot(ToRadians(degrees)));
    return First(PhysicsWorld::Current().Overlap(box.shape(), pose, layerMask, true));
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    return PhysicsWorld::Current().Raycast(origin, direction, distance, layerMask);
}

}  // namespace engine
