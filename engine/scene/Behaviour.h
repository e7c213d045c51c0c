#pragma once
// A component attached to a scene object, with the lifecycle callbacks the frame
// loop calls and the routines it owns.
#include <cstddef>

#include "engine/core/Routine.h"
#include "engine/scene/Handle.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Behaviour : public Object {
public:
    Behaviour() = default;
    ~Behaviour() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}

private:
    friend class GameObject;
    friend class World;

    // The frame loop keeps a copy of these two flags beside its list; every change goes through here.
    void SetLive(bool live);
    void MarkStarted();

    GameObject* gameObject_ = nullptr;
    size_t worldSlot_ = 0;  // index in the world's list of behaviours
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroyMarked_ = false;
};

}  // namespace engine
