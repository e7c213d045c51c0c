#include "engine/physics/TrackedPose.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsUnits.h"
#include "engine/scene/Transform.h"

namespace engine {

void TrackedPose::Take(const Transform& transform) {
    position = transform.position();
    rotation = transform.rotation();
}

bool TrackedPose::Follow(const Transform& transform, b2Body& body) {
    const Vec2 current = transform.position();
    const float currentRotation = transform.rotation();
    if (current == position && currentRotation == rotation) return false;
    position = current;
    rotation = currentRotation;
    body.SetTransform(ToMeters(current), ToRadians(currentRotation));
    return true;
}

// Reads the transform back after writing: under a parent the round trip through
// local space rounds, and the rounded value is what the next comparison sees.
void TrackedPose::WriteBack(const b2Body& body, Transform& transform, bool withRotation) {
    transform.SetPosition(ToUnits(body.GetPosition()));
    position = transform.position();
    if (!withRotation) return;
    transform.SetRotation(ToDegrees(body.GetAngle()));
    rotation = transform.rotation();
}

}  // namespace engine
