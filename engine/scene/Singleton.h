#pragma once
// The Instance rule shared by the managers: the stored instance, else one found in
// the loaded scenes, else a new object with the given name carrying the behaviour.
#include <string>

#include "engine/core/World.h"

namespace engine {

template <class T>
T* SingletonInstance(Ref<T>& slot, const char* objectName) {
    if (T* existing = slot.get()) return existing;
    if (T* found = World::Current().FindObjectOfType<T>()) {
        slot = found;
        return found;
    }
    T* created = World::Current().CreateObject(objectName)->template AddComponent<T>();
    if (!slot) slot = created;
    return slot.get();
}

// For managers that live across scene loads: the first copy registers itself and
// survives; any later copy destroys its own object. Returns false for a duplicate.
template <class T>
bool RegisterPersistent(Ref<T>& slot, T* self) {
    if (slot && slot.get() != self) {
        World::Current().Destroy(self->gameObject());
        return false;
    }
    slot = self;
    World::Current().DontDestroyOnLoad(self->gameObject());
    return true;
}

}  // namespace engine
