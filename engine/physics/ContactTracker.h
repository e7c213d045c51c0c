#pragma once
// Box2D's contact listener and filter. It never touches the world: it counts touching
// fixture pairs per collider pair (a capsule has three fixtures, the game sees one
// contact) and records enter and exit events for delivery after the step.
//
// Delivery is balanced: a pair hears stay and exit only after its enter was
// delivered, and an enter is held back when either side has been switched off or
// destroyed since it was recorded.
//
// Pairs are keyed by the colliders' creation serials, never by their addresses, so
// the stays of a step come in the same order on every run of the same seed.
#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/scene/Handle.h"

namespace engine {

class Collider2D;

struct ContactEvent {
    enum class Kind : uint8_t { Enter, Stay, Exit };

    Kind kind = Kind::Enter;
    bool trigger = false;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    // Identify the pair even once a side is gone: the smaller creation serial first.
    std::uint64_t serialFirst = 0;
    std::uint64_t serialSecond = 0;
    // Collisions only. The normal points from a to b; the velocity is b's minus a's.
    Vec2 point;
    Vec2 normal;
    Vec2 relativeVelocity;
};

class ContactTracker : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactTracker(const LayerMatrix& layers) : layers_(layers) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // A stay for every trigger pair whose enter was delivered and that still touches.
    void QueueStays();
    bool hasEvents() const { return !events_.empty(); }
    // Swaps the recorded events into `out`, which should come in empty.
    void TakeEvents(std::vector<ContactEvent>& out) { out.swap(events_); }
    // Whether the event should reach the behaviours, as it is about to be delivered.
    bool Admit(const ContactEvent& event);

private:
    struct PairKey {
        std::uint64_t first;
        std::uint64_t second;
        auto operator<=>(const PairKey&) const = default;
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& key) const {
            return std::hash<std::uint64_t>{}(key.first * 0x9E3779B97F4A7C15ull ^ key.second);
        }
    };
    struct TouchingPair {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        int touches = 0;
        bool entered = false;  // a trigger pair's copy of its key being in entered_
    };

    static PairKey KeyOf(const Collider2D* a, const Collider2D* b);
    void NoteEntered(const PairKey& key, bool entered);
    template <class Pairs>
    void EndPair(Pairs& pairs, b2Contact& contact, bool trigger);
    static ContactEvent MakeEvent(ContactEvent::Kind kind, bool trigger, const PairKey& key, const TouchingPair& pair);

    const LayerMatrix& layers_;
    // Trigger pairs are walked for their stays, in key order; solid pairs are only looked up.
    std::map<PairKey, TouchingPair> triggerPairs_;
    std::unordered_map<PairKey, TouchingPair, PairKeyHash> solidPairs_;
    // The pairs whose enter was delivered and exit not yet. Only ever asked whether it
    // holds a pair, never walked: no order to keep. Trigger pairs keep a copy of the
    // answer, so that the stays of every step need no lookup.
    std::unordered_set<PairKey, PairKeyHash> entered_;
    std::vector<ContactEvent> events_;
};

}  // namespace engine
