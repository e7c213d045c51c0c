#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class Rigidbody2D;

// What a non-trigger contact tells each of its two sides. Names follow Unity:
// `collider` is the other side, `otherCollider` the receiver's own.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the other side's body, if it has one
    Vec2 relativeVelocity;             // the other side's velocity minus the receiver's
    Vec2 point;                        // on enter only
    Vec2 normal;                       // on enter only; from the other side toward the receiver

    GameObject* gameObject() const { return collider->gameObject(); }
};

}  // namespace engine
