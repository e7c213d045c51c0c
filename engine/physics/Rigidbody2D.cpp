/*
 * Connects a game object's transform and movement settings to a Box2D body that is created on
 * first need. Many setters store their value and also forward it when a body exists; EnsureBody
 * builds the body from the stored ones. Enabling, simulation and type changes go through a world
 * request that ends in ApplyState, since Box2D must not change during a step. Around each step the
 * world calls PrepareStep, which pushes transform changes and pending moves in, and FinishStep,
 * which writes the pose back.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (body_) RequestState();
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? ToUnits(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 unitsPerSecond) {
    velocity_ = unitsPerSecond;
    if (body_) body_->SetLinearVelocity(ToMeters(unitsPerSecond));
}

Vec2 Rigidbody2D::position() const { return body_ ? ToUnits(body_->GetPosition()) : transform()->position(); }

void Rigidbody2D::SetPosition(Vec2 position) {
    // A direct placement cancels a MovePosition still waiting for the next step.
    moveTarget_.reset();
    transform()->SetPosition(position);
    if (!body_) return;
    followed_.Follow(*transform(), *body_);
    body_->SetAwake(true);
}

float Rigidbody2D::rotation() const { return body_ ? ToDegrees(body_->GetAngle()) : transform()->rotation(); }

void Rigidbody2D::SetRotation(float degrees) {
    transform()->SetRotation(degrees);
    if (body_) followed_.Follow(*transform(), *body_);
}

// Takes effect in the next PrepareStep with the body enabled; a second call before that replaces
// the target.
void Rigidbody2D::MovePosition(Vec2 target) { moveTarget_ = target; }

void Rigidbody2D::AddForce(Vec2 force) {
    // Without a body the force is dropped, not kept for later.
    if (body_) body_->ApplyForceToCenter(ToMeters(force), true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (body_) body_->ApplyLinearImpulseToCenter(ToMeters(impulse), true);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    // Remembers that the body was off even if it is on again before the request is applied.
    // ApplyState then still disables and enables it, so its old contacts end and new ones begin.
    if (!simulated) toggled_ = true;
    if (body_) RequestState();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    // Box2D recomputes the mass from the shapes when fixed rotation changes, so the game's mass
    // has to be set again.
    ApplyMass();
}

void Rigidbody2D::SetMass(float mass) {
    // The lower bound keeps the mass positive, as a dynamic body needs.
    mass_ = std::max(mass, 0.0001f);
    ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

// A rigidbody added after colliders below it takes them over from the static
// bodies or farther rigidbodies they sat on.
void Rigidbody2D::Awake() { ClaimColliders(); }

void Rigidbody2D::OnEnable() {
    wants_ = true;
    PhysicsWorld::Current().Request(this);
}

void Rigidbody2D::OnDisable() {
    wants_ = false;
    toggled_ = true;
    RequestState();
}

// The memory goes at the end of the frame, so this cannot wait for any delivery.
// Colliders still enabled move to whatever they find next (usually a static body).
void Rigidbody2D::OnDestroy() {
    retired_ = true;
    wants_ = false;
    if (!body_) return;
    PhysicsWorld& physics = PhysicsWorld::Current();
    // The list is taken out of the member because it is needed twice: to detach the colliders
    // before the body goes, and to place them again afterwards.
    const std::vector<Collider2D*> colliders = std::move(colliders_);
    for (Collider2D* collider : colliders) collider->LoseBody();
    // Destroying the body also frees its fixtures and ends their contacts, so the colliders must
    // have let go by now. The exits recorded here go out with DeliverEvents below, or with the
    // delivery already running.
    physics.box2d().DestroyBody(body_);
    physics.Unregister(this);
    body_ = nullptr;
    for (Collider2D* collider : colliders) {
        if (collider->wants_ && !collider->gameObject()->isDestroyed()) physics.Request(collider);
    }
    physics.DeliverEvents();
}

void Rigidbody2D::ClaimColliders() {
    std::vector<Collider2D*> colliders;
    gameObject()->GetComponentsInChildren(colliders);
    for (Collider2D* collider : colliders) {
        // Picks colliders that already sit on a body, belong to something else, and whose own
        // search now leads here. Those under a nearer rigidbody stay where they are.
        if (collider->body_ && collider->rigidbody_ != this && collider->FindRigidbody() == this) {
            collider->RequestRefresh();
        }
    }
}

b2Body* Rigidbody2D::EnsureBody() {
    if (body_) return body_;
    PhysicsWorld& physics = PhysicsWorld::Current();
    followed_.Take(*transform());
    b2BodyDef def;
    def.type = ToBox2D(type_);
    def.position = ToMeters(followed_.position);
    def.angle = ToRadians(followed_.rotation);
    def.linearVelocity = ToMeters(velocity_);
    def.linearDamping = linearDrag_;
    def.fixedRotation = freezeRotation_;
    // The body starts disabled and takes no part in the simulation until ApplyState enables it.
    def.enabled = false;
    body_ = physics.box2d().CreateBody(&def);
    physics.Register(this);
    return body_;
}

void Rigidbody2D::RequestState() {
    if (PhysicsWorld* physics = PhysicsWorld::Find()) physics->Request(this);
}

void Rigidbody2D::ApplyState() {
    // A destroyed component must not get a new body, and one that was never enabled does not need
    // one yet.
    if (retired_ || (!body_ && !wants_)) return;
    b2Body* body = EnsureBody();
    if (body->GetType() != ToBox2D(type_)) {
        body->SetType(ToBox2D(type_));
        // Changing the type makes Box2D recompute the mass from the shapes, which would lose the
        // game's value.
        ApplyMass();
    }
    const bool enable = wants_ && simulated_;
    if (body->IsEnabled() && (!enable || toggled_)) body->SetEnabled(false);
    toggled_ = false;
    if (enable && !body->IsEnabled()) {
        // The transform may have moved while the body was off, so the pose is brought up to date
        // before contacts can form again.
        followed_.Follow(*transform(), *body);
        body->SetEnabled(true);
    }
}

// Box2D derives mass from shape areas; the game sets it directly, so the shapes
// only give the centre and the spread of the inertia.
void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Starts again from the shapes, so an earlier override does not affect the scale. If they give
    // mass 4 and inertia 2 and the game wants mass 2, the scale is 0.5 and the inertia becomes 1.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    const float scale = mass_ / data.mass;
    data.mass = mass_;
    data.I *= scale;
    body_->SetMassData(&data);
}

void Rigidbody2D::AddCollider(Collider2D* collider) {
    colliders_.push_back(collider);
    ApplyMass();
}

void Rigidbody2D::RemoveCollider(Collider2D* collider) {
    std::erase(colliders_, collider);
    ApplyMass();
}

bool Rigidbody2D::isSimulating() const { return wants_ && simulated_ && !retired_; }

void Rigidbody2D::PrepareStep(float dt) {
    // The world calls this for registered bodies; registration follows creation in EnsureBody, so
    // body_ is set here.
    if (!body_->IsEnabled()) return;
    if (followed_.Follow(*transform(), *body_)) body_->SetAwake(true);
    if (moveTarget_) StartMove(dt);
}

void Rigidbody2D::StartMove(float dt) {
    const b2Vec2 delta = ToMeters(*moveTarget_) - body_->GetPosition();
    // Box2D limits how far a body may travel in one step. A longer move, or one of a static body,
    // which velocity does not move, is made as a direct placement instead.
    if (type_ == RigidbodyType2D::Static || delta.LengthSquared() > b2_maxTranslationSquared) {
        SetPosition(*moveTarget_);
        return;
    }
    moveTarget_.reset();
    velocityAfterMove_ = ToUnits(body_->GetLinearVelocity());
    // Picks the speed that covers the distance in one step: 0.5 metres with a dt of 0.02 gives 25
    // metres per second. The velocity saved above is put back in FinishStep, so the move leaves no
    // momentum behind.
    body_->SetLinearVelocity((1.0f / dt) * delta);
}

void Rigidbody2D::FinishStep() {
    if (!body_->IsEnabled()) return;
    if (velocityAfterMove_) {
        body_->SetLinearVelocity(ToMeters(*velocityAfterMove_));
        velocityAfterMove_.reset();
    }
    // The velocity is restored before this return, so that happens even if the body fell asleep.
    // Static and sleeping bodies have no new pose to write.
    if (type_ == RigidbodyType2D::Static || !body_->IsAwake()) return;
    followed_.WriteBack(*body_, *transform(), !freezeRotation_);
}

// Called as the physics world goes away and takes the Box2D bodies with it, so pointers are
// dropped and nothing is destroyed here. Afterwards position and rotation read from the transform.
void Rigidbody2D::ForgetBody() {
    body_ = nullptr;
    colliders_.clear();
}

}  // namespace engine
