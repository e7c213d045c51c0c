#pragma once
// A component attached to a scene object, with the lifecycle callbacks the frame
// loop calls and the routines it owns.
#include <cstddef>
#include <cstdint>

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

    // The callbacks called every frame or on every contact, as bits.
    enum Callback : std::uint8_t {
        kUpdate = 1,
        kFixedUpdate = 2,
        kLateUpdate = 4,
        kTriggerEnter = 8,
        kTriggerStay = 16,
        kTriggerExit = 32,
        kCollisionEnter = 64,
        kCollisionExit = 128,
    };
    // False once the callback's default has run: the class does not override it.
    bool Handles(Callback callback) const { return !(unhandled_ & callback); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults of these do nothing but note that they ran, so that the frame loop
    // and contact delivery stop calling them. An override must not call them.
    virtual void Update() { NoteUnhandled(kUpdate); }
    virtual void FixedUpdate() { NoteUnhandled(kFixedUpdate); }
    virtual void LateUpdate() { NoteUnhandled(kLateUpdate); }
    virtual void OnTriggerEnter2D(Collider2D*) { NoteUnhandled(kTriggerEnter); }
    virtual void OnTriggerStay2D(Collider2D*) { NoteUnhandled(kTriggerStay); }
    virtual void OnTriggerExit2D(Collider2D*) { NoteUnhandled(kTriggerExit); }
    virtual void OnCollisionEnter2D(const Collision2D&) { NoteUnhandled(kCollisionEnter); }
    virtual void OnCollisionExit2D(const Collision2D&) { NoteUnhandled(kCollisionExit); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    // The frame loop keeps a copy of these flags beside its list; every change goes through here.
    void SetLive(bool live);
    void MarkStarted();
    void NoteUnhandled(Callback callback);

    GameObject* gameObject_ = nullptr;
    size_t worldSlot_ = 0;  // index in the world's list of behaviours
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and OnDisable not yet
    bool destroyMarked_ = false;
    std::uint8_t unhandled_ = 0;  // Callback bits
};

}  // namespace engine
