/*
 * Turns Box2D's per-fixture contact callbacks into enter, stay and exit events per collider pair.
 * BeginContact and EndContact run inside Box2D and merely count touches and append to events_.
 * QueueStays must follow the step, so that pairs which have just parted get no stay. Events are
 * later taken out and put to Admit one at a time; it keeps entered_ and the copy in triggerPairs_
 * in agreement, and that copy decides the stays of the next steps.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

Vec2 RelativeVelocity(const b2Contact& contact) {
    const b2Vec2 a = contact.GetFixtureA()->GetBody()->GetLinearVelocity();
    const b2Vec2 b = contact.GetFixtureB()->GetBody()->GetLinearVelocity();
    return ToUnits(b - a);
}

// Averages the manifold points, so an edge contact at (0, 0) and (2, 0) reports (1, 0). With no
// points the position stays at the origin. The normal is a direction and is not scaled to units.
void FillCollision(const b2Contact& contact, ContactEvent& event) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const int count = contact.GetManifold()->pointCount;
    b2Vec2 point(0.0f, 0.0f);
    for (int i = 0; i < count; ++i) point += manifold.points[i];
    if (count > 0) point *= 1.0f / static_cast<float>(count);
    event.point = ToUnits(point);
    event.normal = {manifold.normal.x, manifold.normal.y};
    event.relativeVelocity = RelativeVelocity(contact);
}

}  // namespace

ContactEvent ContactTracker::MakeEvent(ContactEvent::Kind kind, bool trigger, const PairKey& key,
                                       const TouchingPair& pair) {
    ContactEvent event;
    event.kind = kind;
    event.trigger = trigger;
    event.a = pair.a;
    event.b = pair.b;
    event.serialFirst = key.first;
    event.serialSecond = key.second;
    return event;
}

// Sorts the two serials so both fixture orders find the same entry: serials 9 and 4 give {4, 9}
// either way round.
ContactTracker::PairKey ContactTracker::KeyOf(const Collider2D* a, const Collider2D* b) {
    const std::uint64_t serialA = a->serial_;
    const std::uint64_t serialB = b->serial_;
    return serialA < serialB ? PairKey{serialA, serialB} : PairKey{serialB, serialA};
}

bool ContactTracker::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    return layers_.Collides(ColliderOf(fixtureA)->collisionLayer(), ColliderOf(fixtureB)->collisionLayer());
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    const PairKey key = KeyOf(a, b);
    TouchingPair& pair = trigger ? triggerPairs_[key] : solidPairs_[key];
    // A new entry starts at zero touches. If two fixtures of a capsule touch a wall, the count
    // goes 1, 2, 1, 0, giving one enter at the first and one exit at the last.
    if (++pair.touches > 1) return;
    pair.a = a;
    pair.b = b;
    // A pair touching again before its last exit was delivered is still entered.
    pair.entered = trigger && entered_.contains(key);
    ContactEvent& event = events_.emplace_back(MakeEvent(ContactEvent::Kind::Enter, trigger, key, pair));
    if (!trigger) FillCollision(*contact, event);
}

void ContactTracker::EndContact(b2Contact* contact) {
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
        EndPair(triggerPairs_, *contact, true);
    } else {
        EndPair(solidPairs_, *contact, false);
    }
}

template <class Pairs>
void ContactTracker::EndPair(Pairs& pairs, b2Contact& contact, bool trigger) {
    const Collider2D* fixtureOwnerA = ColliderOf(contact.GetFixtureA());
    auto it = pairs.find(KeyOf(fixtureOwnerA, ColliderOf(contact.GetFixtureB())));
    if (it == pairs.end() || --it->second.touches > 0) return;
    ContactEvent event = MakeEvent(ContactEvent::Kind::Exit, trigger, it->first, it->second);
    if (!trigger) {
        const Vec2 velocity = RelativeVelocity(contact);
        // The last contact may list the fixtures in the opposite order to the one that opened the
        // pair. The sign is turned so the velocity is still b's minus a's for the recorded sides.
        event.relativeVelocity = event.a.get() == fixtureOwnerA ? velocity : -velocity;
    }
    // The event is built from this entry, so the erase has to come after it.
    pairs.erase(it);
    events_.push_back(std::move(event));
}

void ContactTracker::QueueStays() {
    for (const auto& [key, pair] : triggerPairs_) {
        if (pair.entered) events_.push_back(MakeEvent(ContactEvent::Kind::Stay, true, key, pair));
    }
}

void ContactTracker::NoteEntered(const PairKey& key, bool entered) {
    if (entered) {
        entered_.insert(key);
    } else {
        entered_.erase(key);
    }
    if (auto pair = triggerPairs_.find(key); pair != triggerPairs_.end()) pair->second.entered = entered;
}

bool ContactTracker::Admit(const ContactEvent& event) {
    const PairKey key{event.serialFirst, event.serialSecond};
    if (event.kind == ContactEvent::Kind::Exit) {
        // An exit needs no check of the two sides, since a disabled or destroyed collider must
        // still close an enter that was delivered. If that enter was held back, the exit is
        // dropped too.
        if (!entered_.contains(key)) return false;
        NoteEntered(key, false);
        return true;
    }
    const Collider2D* a = event.a.get();
    const Collider2D* b = event.b.get();
    if (!a || !b || !a->isSimulating() || !b->isSimulating()) return false;
    if (event.kind == ContactEvent::Kind::Enter) NoteEntered(key, true);
    return true;
}

}  // namespace engine
