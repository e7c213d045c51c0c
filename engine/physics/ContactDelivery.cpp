/*
 * Turns one recorded contact event into script callbacks. DeliverContact serves side a, then side
 * b; each side gets a collision seen from its own view, which goes to the behaviours on the
 * collider's object and then to those on its body's object. The event holds references rather than
 * plain pointers to both colliders, because a callback may destroy either one before the next
 * call.
 */
#include "engine/physics/ContactDelivery.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

Collision2D CollisionFor(const ContactEvent& event, bool forA, Collider2D* self, Collider2D* other) {
    // The event's normal points from a to b and its velocity is b's minus a's. A normal of (1, 0)
    // thus reaches a as (-1, 0) and b unchanged, while the velocity flips for b instead.
    const float toward = forA ? -1.0f : 1.0f;
    return Collision2D{.collider = other,
                       .otherCollider = self,
                       .rigidbody = other->attachedRigidbody(),
                       .relativeVelocity = event.relativeVelocity * -toward,
                       .point = event.point,
                       .normal = event.normal * toward};
}

Behaviour::Callback CallbackFor(const ContactEvent& event) {
    using Kind = ContactEvent::Kind;
    switch (event.kind) {
        case Kind::Enter: return event.trigger ? Behaviour::kTriggerEnter : Behaviour::kCollisionEnter;
        // Lasting collisions have no callback; the zero value stands for none, and Call likewise
        // ignores that case.
        case Kind::Stay: return event.trigger ? Behaviour::kTriggerStay : Behaviour::Callback{0};
        case Kind::Exit: return event.trigger ? Behaviour::kTriggerExit : Behaviour::kCollisionExit;
    }
    return Behaviour::Callback{0};
}

void Call(Behaviour& receiver, const ContactEvent& event, Collider2D* other, const Collision2D& collision) {
    using Kind = ContactEvent::Kind;
    if (event.trigger) {
        switch (event.kind) {
            case Kind::Enter: receiver.OnTriggerEnter2D(other); break;
            case Kind::Stay: receiver.OnTriggerStay2D(other); break;
            case Kind::Exit: receiver.OnTriggerExit2D(other); break;
        }
    } else if (event.kind == Kind::Enter) {
        receiver.OnCollisionEnter2D(collision);
    } else if (event.kind == Kind::Exit) {
        receiver.OnCollisionExit2D(collision);
    }
}

// Receivers may create, destroy or deactivate anything, even unload the scene: the
// object and the other collider are re-checked before every call.
void DeliverToObject(GameObject* object, const ContactEvent& event, const Ref<Collider2D>& other,
                     const Collision2D& collision) {
    const Ref<GameObject> receiver(object);
    const Behaviour::Callback callback = CallbackFor(event);
    // Indexes afresh and rereads the size each round, since a callback may add or remove
    // components and invalidate an iterator.
    for (size_t i = 0; receiver && other && i < object->components().size(); ++i) {
        Behaviour* behaviour = object->components()[i].get();
        // The Handles test comes first and passes over behaviours that don't take this kind of
        // event.
        if (!behaviour->Handles(callback) || object->isDestroyed() || !behaviour->isActiveAndEnabled()) continue;
        Call(*behaviour, event, other.get(), collision);
    }
}

// A collider's contacts reach its own object and, when its body sits on an
// ancestor, that object too.
void DeliverToSide(const ContactEvent& event, bool forA) {
    const Ref<Collider2D>& selfRef = forA ? event.a : event.b;
    const Ref<Collider2D>& otherRef = forA ? event.b : event.a;
    Collider2D* self = selfRef.get();
    Collider2D* other = otherRef.get();
    // If the first side's callbacks destroyed a collider, the second side gets nothing.
    if (!self || !other) return;
    const Collision2D collision = CollisionFor(event, forA, self, other);
    GameObject* own = self->gameObject();
    Rigidbody2D* body = self->attachedRigidbody();
    // Looked up before the first delivery, so the body's object is still told if a callback
    // detaches the collider from its body.
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    DeliverToObject(own, event, otherRef, collision);
    // The object comparison avoids calling the same behaviours twice when the body sits on the
    // collider's own object.
    if (bodyObject && bodyObject != own && selfRef) DeliverToObject(bodyObject, event, otherRef, collision);
}

}  // namespace

void DeliverContact(const ContactEvent& event) {
    DeliverToSide(event, true);
    DeliverToSide(event, false);
}

}  // namespace engine
