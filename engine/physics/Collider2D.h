#pragma once
// A collision shape on a scene object. It sits on the Rigidbody2D of its object or
// of the nearest ancestor that has one, else on a static body of its own that
// follows the transform. Shapes scale with the transform's lossy scale.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/ShapePose.h"
#include "engine/physics/TrackedPose.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
struct ColliderShape;

struct Bounds2D {
    Vec2 min;
    Vec2 max;

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

class Collider2D : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    // In the physics world and meant to stay there (not switched off, not destroyed).
    bool isSimulating() const;
    // World-space box around the shapes; empty at the transform while not simulated.
    Bounds2D bounds() const;
    bool OverlapPoint(Vec2 point) const;

    bool CompareTag(std::string_view tag) const { return gameObject()->CompareTag(tag); }
    template <class T>
    T* GetComponent() const {
        return gameObject()->GetComponent<T>();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the shape setters of the concrete colliders.
    void Reshape();
    virtual void BuildShapes(const ShapePose& pose, std::vector<ColliderShape>& out) const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class ContactTracker;

    int collisionLayer() const { return layer_; }
    Rigidbody2D* FindRigidbody() const;
    ShapePose ComputePose() const;

    void RequestRefresh();
    void ApplyState();
    void Attach();
    void Detach();
    void CreateFixtures(const std::vector<ColliderShape>& shapes);
    void DestroyFixtures();
    bool MatchesFixtures(const std::vector<ColliderShape>& shapes) const;
    void PrepareStep();
    void LoseBody();
    void ForgetBody();

    bool isTrigger_ = false;
    Vec2 offset_;

    bool wants_ = false;    // between OnEnable and OnDisable
    bool toggled_ = false;  // switched off since last applied: rebuild to refresh contacts
    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* body_ = nullptr;
    bool ownsBody_ = false;
    std::vector<b2Fixture*> fixtures_;
    int layer_ = 0;
    ShapePose pose_;
    TrackedPose followed_;  // of the own static body
    size_t registryIndex_ = 0;
    // Creation order: a stable key for contact pairs, unlike the address.
    std::uint64_t serial_ = ++lastSerial_;

    inline static std::uint64_t lastSerial_ = 0;
};

}  // namespace engine
