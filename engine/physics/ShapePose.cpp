/*
 * Maps collider points and directions into body space: points are scaled, rotated, then shifted,
 * while directions are only rotated.
 */
#include "engine/physics/ShapePose.h"

#include "engine/physics/PhysicsUnits.h"

namespace engine {

b2Vec2 ShapePose::Point(Vec2 local) const {
    const Vec2 scaled{local.x * scale.x, local.y * scale.y};
    return ToMeters(origin + RotateDegrees(scaled, angle));
}

b2Vec2 ShapePose::Axis(Vec2 localDirection) const {
    // Scale is left out so a unit direction keeps length 1.
    const Vec2 axis = RotateDegrees(localDirection, angle);
    return {axis.x, axis.y};
}

}  // namespace engine
