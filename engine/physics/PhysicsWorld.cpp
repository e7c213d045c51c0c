/*
 * Runs the Box2D world in fixed steps and keeps every change to it outside its callbacks.
 * FixedStep syncs the registered bodies and colliders, steps, and then delivers the contacts the
 * tracker recorded. State changes go through Request, which applies them at once when idle and
 * queues them during a step or a delivery. DeliverEvents alternates between events and queued
 * requests until neither is left. Overlap and Raycast collect their results through Box2D query
 * callbacks.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDelivery.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// The cast makes the shift unsigned, so the mask -1 has all 32 bits set. Mask 5 (binary 101)
// accepts layers 0 and 2. Clamp keeps the shift within 0 to 31.
bool InMask(const Collider2D& collider, int layerMask) {
    return (static_cast<unsigned>(layerMask) >> LayerMatrix::Clamp(collider.gameObject()->layer)) & 1u;
}

class OverlapQuery : public b2QueryCallback {
public:
    OverlapQuery(const b2Shape& shape, const b2Transform& pose, int layerMask, bool firstOnly)
        : shape_(shape), pose_(pose), layerMask_(layerMask), firstOnly_(firstOnly) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(fixture);
        if (!InMask(*collider, layerMask_) || Contains(collider)) return true;
        // Box2D's query compares bounding boxes alone, so a reported fixture may still miss the
        // shape; this is the exact test. Returning true goes on with the search.
        if (!b2TestOverlap(&shape_, 0, fixture->GetShape(), 0, pose_, fixture->GetBody()->GetTransform())) return true;
        found.push_back(collider);
        return !firstOnly_;
    }

    std::vector<Collider2D*> found;

private:
    // Only a collider of several fixtures can be reported twice.
    bool Contains(const Collider2D* collider) const {
        return !found.empty() && std::find(found.begin(), found.end(), collider) != found.end();
    }

    const b2Shape& shape_;
    const b2Transform& pose_;
    int layerMask_;
    bool firstOnly_;
};

class ClosestRay : public b2RayCastCallback {
public:
    explicit ClosestRay(int layerMask) : layerMask_(layerMask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* collider = ColliderOf(fixture);
        if (!InMask(*collider, layerMask_)) return -1.0f;
        hit.collider = collider;
        hit.point = ToUnits(point);
        hit.normal = {normal.x, normal.y};
        hit.fraction = fraction;
        // Returning the fraction cuts the ray at this hit, so later reports can only be nearer and
        // the last one stored is the closest. The -1 above skips a fixture without shortening the
        // ray.
        return fraction;
    }

    RaycastHit2D hit;

private:
    int layerMask_;
};

}  // namespace

// The tracker holds a reference to layers_, which is declared before it. box2d_ is declared after
// tracker_ and so is destroyed first, while its listener and filter still exist.
PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      tracker_(std::make_unique<ContactTracker>(layers_)),
      box2d_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    if (current_) {
        std::fprintf(stderr, "physics: only one physics world may exist at a time\n");
        std::abort();
    }
    current_ = this;
    box2d_->SetContactListener(tracker_.get());
    box2d_->SetContactFilter(tracker_.get());
    world_.AddSystem(this);
}

// Components outlive the physics world when the World is torn down after it: they
// drop their Box2D pointers here and find no physics world afterwards.
PhysicsWorld::~PhysicsWorld() {
    // Leave the frame systems first, then make the components drop their pointers while the Box2D
    // world they refer to is still alive.
    world_.RemoveSystem(this);
    for (Rigidbody2D* body : bodies_) body->ForgetBody();
    for (Collider2D* collider : colliders_) collider->ForgetBody();
    current_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    if (!current_) {
        std::fprintf(stderr, "physics: no physics world exists; create one beside the World\n");
        std::abort();
    }
    return *current_;
}

void PhysicsWorld::FixedStep(float deltaTime) {
    stepping_ = true;
    for (Rigidbody2D* body : bodies_) body->PrepareStep(deltaTime);
    for (Collider2D* collider : colliders_) collider->PrepareStep();
    box2d_->Step(deltaTime, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* body : bodies_) body->FinishStep();
    // Stays are queued before delivery, so a pair that first touched in this step is not yet
    // marked as entered and gets its first stay in the next step.
    tracker_->QueueStays();
    // Must be cleared before delivery, because DeliverEvents returns at once while a step is
    // running.
    stepping_ = false;
    DeliverEvents();
}

void PhysicsWorld::SetContinuousPhysics(bool on) { box2d_->SetContinuousPhysics(on); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Equal values mean a change is needed: layers that collide (true) and are to be ignored
    // (true) go on, while layers already ignored return here and skip refiltering every fixture.
    if (!LayerMatrix::IsValid(a) || !LayerMatrix::IsValid(b) || layers_.Collides(a, b) != ignore) return;
    layers_.SetIgnore(a, b, ignore);
    // Existing contacts are only filtered again when flagged.
    for (Collider2D* collider : colliders_) {
        for (b2Fixture* fixture : collider->fixtures_) fixture->Refilter();
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return LayerMatrix::IsValid(a) && LayerMatrix::IsValid(b) && !layers_.Collides(a, b);
}

std::vector<Collider2D*> PhysicsWorld::Overlap(const b2Shape& shape, const b2Transform& pose, int layerMask,
                                               bool firstOnly) const {
    OverlapQuery query(shape, pose, layerMask, firstOnly);
    b2AABB box;
    shape.ComputeAABB(&box, pose, 0);
    box2d_->QueryAABB(&query, box);
    // A member of a local is not moved implicitly on return; without std::move the vector would be
    // copied.
    return std::move(query.found);
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const {
    const Vec2 unit = direction.normalized();
    // Box2D needs a ray of some length, so a zero direction or distance is reported as no hit.
    if (unit.sqrMagnitude() == 0.0f || distance <= 0.0f) return {};
    ClosestRay ray(layerMask);
    box2d_->RayCast(&ray, ToMeters(origin), ToMeters(origin + unit * distance));
    // The fraction is relative to the whole ray: 0.25 of a 200 unit ray is 50 units.
    if (ray.hit.collider) ray.hit.distance = ray.hit.fraction * distance;
    return ray.hit;
}

template <class T>
void PhysicsWorld::AddToRegistry(std::vector<T*>& registry, T* item) {
    item->registryIndex_ = registry.size();
    registry.push_back(item);
}

template <class T>
void PhysicsWorld::RemoveFromRegistry(std::vector<T*>& registry, T* item) {
    const size_t index = item->registryIndex_;
    // An item that is not registered, or whose index is stale, is left alone, so removing twice
    // does no harm.
    if (index >= registry.size() || registry[index] != item) return;
    // The last item fills the gap: removing A from A, B, C leaves C, B, with C's index now 0. This
    // is constant time but does not keep the order.
    registry[index] = registry.back();
    registry[index]->registryIndex_ = index;
    registry.pop_back();
}

b2Body* PhysicsWorld::CreateStaticBody(Vec2 position, float degrees) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToMeters(position);
    def.angle = ToRadians(degrees);
    return box2d_->CreateBody(&def);
}

void PhysicsWorld::Register(Rigidbody2D* body) { AddToRegistry(bodies_, body); }
void PhysicsWorld::Unregister(Rigidbody2D* body) { RemoveFromRegistry(bodies_, body); }
void PhysicsWorld::Register(Collider2D* collider) { AddToRegistry(colliders_, collider); }
void PhysicsWorld::Unregister(Collider2D* collider) { RemoveFromRegistry(colliders_, collider); }

void PhysicsWorld::Request(Rigidbody2D* body) {
    if (stepping_ || inDelivery_) {
        requests_.push_back({.body = body, .collider = nullptr});
        return;
    }
    body->ApplyState();
    DeliverEvents();
}

void PhysicsWorld::Request(Collider2D* collider) {
    if (stepping_ || inDelivery_) {
        requests_.push_back({.body = nullptr, .collider = collider});
        return;
    }
    collider->ApplyState();
    DeliverEvents();
}

// Exits caused by applying requests are delivered in turn, and may bring further
// requests; the loop ends when both are used up.
void PhysicsWorld::DeliverEvents() {
    // A call made from a handler returns here; the loop already running picks up the events it
    // caused.
    if (inDelivery_ || stepping_) return;
    inDelivery_ = true;
    do {
        while (tracker_->hasEvents()) {
            // The swap leaves events_ empty for whatever handlers cause, so the vector being
            // walked does not change under the loop.
            tracker_->TakeEvents(delivering_);
            for (const ContactEvent& event : delivering_) {
                // Admit is asked just before each delivery, so a collider switched off by one
                // handler is already seen as off for the next event.
                if (tracker_->Admit(event)) DeliverContact(event);
            }
            delivering_.clear();
        }
    } while (ApplyRequested());
    inDelivery_ = false;
}

bool PhysicsWorld::ApplyRequested() {
    if (requests_.empty()) return false;
    std::vector<StateRequest> requests;
    // Requests made while these are applied land in the emptied requests_ and are handled in the
    // next round.
    requests.swap(requests_);
    for (const StateRequest& request : requests) {
        if (Rigidbody2D* body = request.body.get()) body->ApplyState();
        if (Collider2D* collider = request.collider.get()) collider->ApplyState();
    }
    return true;
}

}  // namespace engine
