#pragma once
// Implemented by behaviours that react to the events of the clips their object's
// animator plays. The implementing class must also be a Behaviour.
#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
