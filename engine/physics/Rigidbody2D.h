#pragma once
// A Box2D body that drives its object's transform. Each fixed step it first follows
// the transform if game code moved it, steps, then writes position and rotation
// back. Lengths and speeds are in world units; masses are Unity-like (1 by default).
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/TrackedPose.h"
#include "engine/scene/Behaviour.h"

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Behaviour {
public:
    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);

    Vec2 velocity() const;
    void SetVelocity(Vec2 unitsPerSecond);
    Vec2 position() const;
    void SetPosition(Vec2 position);
    float rotation() const;
    void SetRotation(float degrees);
    // Reaches the target in the next step with a velocity that lasts for that step
    // only, so the body pushes what it meets on the way and is stopped by what it
    // cannot push. A move longer than Box2D allows in one step teleports instead.
    void MovePosition(Vec2 target);
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

    void Sleep();
    void WakeUp();
    bool IsAwake() const;

    // Off: the body neither moves nor touches anything, as if disabled.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    float mass() const { return mass_; }
    void SetMass(float mass);
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld;

    b2Body* EnsureBody();
    void RequestState();
    void ApplyState();
    void ApplyMass();
    void ClaimColliders();
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    bool isSimulating() const;
    void PrepareStep(float dt);
    void StartMove(float dt);
    void FinishStep();
    void ForgetBody();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    bool freezeRotation_ = false;
    float mass_ = 1.0f;
    float linearDrag_ = 0.0f;
    Vec2 velocity_;  // kept until the body exists

    bool wants_ = false;
    bool toggled_ = false;
    bool retired_ = false;  // being destroyed: colliders look past it
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    TrackedPose followed_;
    std::optional<Vec2> moveTarget_;
    std::optional<Vec2> velocityAfterMove_;
    size_t registryIndex_ = 0;
};

}  // namespace engine
