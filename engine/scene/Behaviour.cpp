/*
 * Handles a component's enabling, lifecycle flags and routines through the world of its object.
 * Flag changes are passed on with NoteFlags, so that the world's copy stays in step.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"

namespace engine {

Transform* Behaviour::transform() const { return gameObject_ ? &gameObject_->transform() : nullptr; }

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroyMarked_ && gameObject_ && gameObject_->activeInHierarchy();
}

// Needs an attached object, which SetEnabled checks before calling.
void Behaviour::SetLive(bool live) {
    live_ = live;
    gameObject_->world().NoteFlags(*this);
}

void Behaviour::MarkStarted() {
    started_ = true;
    gameObject_->world().NoteFlags(*this);
}

void Behaviour::NoteUnhandled(Callback callback) {
    // A default that runs again stops here, so the world is told once per callback.
    if (unhandled_ & callback) return;
    unhandled_ |= callback;
    if (gameObject_ && !destroyMarked_) gameObject_->world().NoteFlags(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new setting is kept even when no callback can be sent now.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyMarked_) return;
    if (enabled && !live_) {
        // The flag is set before the callback, so an OnEnable that disables its own component
        // finds live_ true and OnDisable is still delivered.
        SetLive(true);
        OnEnable();
    } else if (!enabled && live_) {
        SetLive(false);
        OnDisable();
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // An inactive object cannot run routines; the routine is dropped.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyMarked_) return {};
    return gameObject_->world().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    if (handle && gameObject_) gameObject_->world().routines().Stop(handle);
    // The caller's handle is emptied even if there was nothing to stop.
    handle = {};
}

void Behaviour::StopAllRoutines() {
    if (gameObject_) gameObject_->world().routines().StopAll(this);
}

bool Behaviour::IsRunning(RoutineHandle handle) const {
    return gameObject_ && gameObject_->world().routines().IsRunning(handle);
}

}  // namespace engine
