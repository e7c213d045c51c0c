#pragma once
// The Box2D world of a World: a frame system stepped in each fixed step. One exists
// at a time; create it right after the World and destroy it before.
//
// A step: bodies follow transforms moved by game code, the world steps (zero
// gravity), bodies write their pose back, then contacts are delivered. Box2D is
// never changed inside its callbacks, and colliders or bodies switched on or off
// (or created) while contacts are being delivered change the world only once
// delivery ends, in the order they were asked for.
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Vec2.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/scene/Handle.h"

class b2Body;
class b2Shape;
class b2World;
struct b2Transform;

namespace engine {

class Collider2D;
class ContactTracker;
class Rigidbody2D;
struct ContactEvent;
struct RaycastHit2D;

class PhysicsWorld : public FrameSystem {
public:
    // Fewer iterations than Box2D's default: crowds of circles settle well with them.
    static constexpr int kVelocityIterations = 6;
    static constexpr int kPositionIterations = 2;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static PhysicsWorld* Find() { return current_; }

    void FixedStep(float deltaTime) override;

    // Sub-stepping against fast tunnelling, on by default; worlds of slow bodies can
    // save its cost.
    void SetContinuousPhysics(bool on);
    // Box2D's own world, to read: benchmarks mirror it into a bare world of their own.
    const b2World& box2dWorld() const { return *box2d_; }

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;

    std::vector<Collider2D*> Overlap(const b2Shape& shape, const b2Transform& pose, int layerMask,
                                     bool firstOnly) const;
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // One of the two is set.
    struct StateRequest {
        Ref<Rigidbody2D> body;
        Ref<Collider2D> collider;
    };

    b2World& box2d() { return *box2d_; }
    b2Body* CreateStaticBody(Vec2 position, float degrees);
    template <class T>
    static void AddToRegistry(std::vector<T*>& registry, T* item);
    template <class T>
    static void RemoveFromRegistry(std::vector<T*>& registry, T* item);
    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);

    // Applies a state change now, or after delivery when contacts are being delivered.
    void Request(Rigidbody2D* body);
    void Request(Collider2D* collider);
    void DeliverEvents();
    bool ApplyRequested();

    World& world_;
    LayerMatrix layers_;
    std::unique_ptr<ContactTracker> tracker_;
    std::unique_ptr<b2World> box2d_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<StateRequest> requests_;
    std::vector<ContactEvent> delivering_;
    bool stepping_ = false;
    bool inDelivery_ = false;

    inline static PhysicsWorld* current_ = nullptr;
};

}  // namespace engine
