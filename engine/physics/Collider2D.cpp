/*
 * Keeps a collider's Box2D fixtures in line with its scene object. Enabling, disabling and trigger
 * changes only record what is wanted and file a request with the physics world; ApplyState later
 * carries it out through Detach and Attach. Shape changes act at once through Reshape, and
 * PrepareStep picks up changes of parent, layer and relative pose. A null body_ means the collider
 * is not in the simulation, and most paths test it first.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Unity-like surface: some grip, no bounce.
constexpr float kFriction = 0.4f;

b2AABB ShapeBox(const b2Fixture& fixture) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box;
}

}  // namespace

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // The contacts change kind: rebuild so the old ones exit and the new ones enter.
    if (body_) RequestRefresh();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Reshape();
}

bool Collider2D::isSimulating() const {
    // body_ alone is not enough: after OnDisable it stays set until ApplyState detaches it.
    return wants_ && body_ && !gameObject()->isDestroyed() && (!rigidbody_ || rigidbody_->isSimulating());
}

Bounds2D Collider2D::bounds() const {
    if (fixtures_.empty()) {
        const Vec2 at = transform()->position();
        return {at, at};
    }
    // Starts from a real fixture's box, since a default b2AABB has no initialised bounds to
    // combine with.
    b2AABB box = ShapeBox(*fixtures_.front());
    for (const b2Fixture* fixture : fixtures_) box.Combine(ShapeBox(*fixture));
    return {ToUnits(box.lowerBound), ToUnits(box.upperBound)};
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    const b2Vec2 at = ToMeters(point);
    return std::any_of(fixtures_.begin(), fixtures_.end(), [&](const b2Fixture* f) { return f->TestPoint(at); });
}

void Collider2D::OnEnable() {
    wants_ = true;
    PhysicsWorld::Current().Request(this);
}

void Collider2D::OnDisable() {
    wants_ = false;
    // Remembers the switch even if OnEnable follows before ApplyState, so the collider is still
    // detached and attached again and its contacts restart.
    toggled_ = true;
    if (PhysicsWorld* physics = PhysicsWorld::Find()) physics->Request(this);
}

// The memory goes at the end of the frame, so this cannot wait for any delivery.
void Collider2D::OnDestroy() {
    wants_ = false;
    if (!body_) return;
    Detach();
    PhysicsWorld::Current().DeliverEvents();
}

void Collider2D::RequestRefresh() {
    toggled_ = true;
    PhysicsWorld::Current().Request(this);
}

void Collider2D::ApplyState() {
    // Detaching first lets one call do a full rebuild: a toggled collider that is still wanted
    // loses its body here and gets a new one below.
    if (body_ && (!wants_ || toggled_)) Detach();
    toggled_ = false;
    if (wants_ && !body_) Attach();
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        Rigidbody2D* body = t->gameObject().GetComponent<Rigidbody2D>();
        // Skips a retired body and keeps climbing, so an ancestor's body can take over.
        if (body && !body->retired_) return body;
    }
    return nullptr;
}

// Composed from the local values between the collider and its body's object, so
// the pose stays exactly the same while only the body moves.
ShapePose Collider2D::ComputePose() const {
    const Transform& own = *transform();
    ShapePose pose;
    pose.scale = own.lossyScale();
    // With no offset between collider and body, only the scale matters; the body itself carries
    // position and rotation.
    if (!rigidbody_ || rigidbody_->gameObject() == gameObject()) return pose;
    const Transform* bodyTransform = rigidbody_->transform();
    // Stops below the body's object, whose own position and rotation Box2D applies. From a zero
    // origin, a child at (3, 0) under a body object scaled by 2 ends at (6, 0).
    for (const Transform* t = &own; t && t != bodyTransform; t = t->parent()) {
        const Vec2 scaled{pose.origin.x * t->localScale.x, pose.origin.y * t->localScale.y};
        pose.origin = t->localPosition + RotateDegrees(scaled, t->localRotation);
        pose.angle += t->localRotation;
    }
    const Vec2 bodyScale = bodyTransform->lossyScale();
    pose.origin = {pose.origin.x * bodyScale.x, pose.origin.y * bodyScale.y};
    return pose;
}

void Collider2D::Attach() {
    PhysicsWorld& physics = PhysicsWorld::Current();
    layer_ = LayerMatrix::Clamp(gameObject()->layer);
    rigidbody_ = FindRigidbody();
    if (rigidbody_) {
        body_ = rigidbody_->EnsureBody();
    } else {
        followed_.Take(*transform());
        body_ = physics.CreateStaticBody(followed_.position, followed_.rotation);
        ownsBody_ = true;
    }
    // Needs rigidbody_ settled above, because the pose is relative to that body.
    pose_ = ComputePose();
    std::vector<ColliderShape> shapes;
    BuildShapes(pose_, shapes);
    CreateFixtures(shapes);
    if (rigidbody_) rigidbody_->AddCollider(this);
    physics.Register(this);
}

void Collider2D::Detach() {
    // Fixtures must go while body_ is still valid; destroying an owned body first would leave
    // their pointers dangling.
    DestroyFixtures();
    if (rigidbody_) rigidbody_->RemoveCollider(this);
    if (ownsBody_) body_->GetWorld()->DestroyBody(body_);
    PhysicsWorld::Current().Unregister(this);
    body_ = nullptr;
    rigidbody_ = nullptr;
    ownsBody_ = false;
}

void Collider2D::CreateFixtures(const std::vector<ColliderShape>& shapes) {
    for (const ColliderShape& shape : shapes) {
        b2FixtureDef def;
        def.shape = &shape.shape();
        def.density = 1.0f;
        def.friction = kFriction;
        def.isSensor = isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        // Box2D clones the shape, so the list passed in may be discarded afterwards.
        fixtures_.push_back(body_->CreateFixture(&def));
    }
}

void Collider2D::DestroyFixtures() {
    for (b2Fixture* fixture : fixtures_) body_->DestroyFixture(fixture);
    fixtures_.clear();
}

bool Collider2D::MatchesFixtures(const std::vector<ColliderShape>& shapes) const {
    if (shapes.size() != fixtures_.size()) return false;
    for (size_t i = 0; i < shapes.size(); ++i) {
        // Only count and type matter, since CopyInto casts to the fixture's concrete shape type.
        if (fixtures_[i]->GetType() != shapes[i].type) return false;
    }
    return true;
}

// Shapes of the same layout change in place, so touching contacts carry on rather
// than exiting and entering again.
void Collider2D::Reshape() {
    if (!body_) return;
    std::vector<ColliderShape> shapes;
    BuildShapes(pose_, shapes);
    if (MatchesFixtures(shapes)) {
        for (size_t i = 0; i < shapes.size(); ++i) shapes[i].CopyInto(*fixtures_[i]->GetShape());
        // The transform is unchanged, but setting it makes Box2D refresh the broad-phase boxes for
        // the edited shapes.
        body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    } else {
        DestroyFixtures();
        CreateFixtures(shapes);
    }
    // The new shapes may have a different area, and with it a different mass.
    if (rigidbody_) rigidbody_->ApplyMass();
    PhysicsWorld::Current().DeliverEvents();
}

void Collider2D::PrepareStep() {
    if (rigidbody_ && !transform()->IsChildOf(rigidbody_->transform())) {
        RequestRefresh();  // moved out from under its body
        // Goes no further, because ComputePose would climb to the root without meeting the body's
        // transform.
        return;
    }
    const int layer = LayerMatrix::Clamp(gameObject()->layer);
    if (layer != layer_) {
        layer_ = layer;
        // Makes Box2D run its contact filter again for existing pairs under the new layer.
        for (b2Fixture* fixture : fixtures_) fixture->Refilter();
    }
    if (ownsBody_) followed_.Follow(*transform(), *body_);
    const ShapePose pose = ComputePose();
    // Motion of the body alone leaves this pose equal, so the reshape runs only after a change of
    // scale or of placement relative to the body.
    if (!(pose == pose_)) {
        pose_ = pose;
        Reshape();
    }
}

// The body went with its rigidbody, fixtures and all.
void Collider2D::LoseBody() {
    PhysicsWorld::Current().Unregister(this);
    fixtures_.clear();
    body_ = nullptr;
    rigidbody_ = nullptr;
}

// Only drops the pointers: unlike Detach it destroys nothing in Box2D, and unlike LoseBody it does
// not unregister.
void Collider2D::ForgetBody() {
    fixtures_.clear();
    body_ = nullptr;
    rigidbody_ = nullptr;
    ownsBody_ = false;
}

}  // namespace engine
