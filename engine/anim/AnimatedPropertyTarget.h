#pragma once
// A component on an animated part that takes the clip values the engine cannot write
// itself (renderer colours, sprites, flips). The animator finds it on the part with
// GetComponent, so the implementing class must also be a Behaviour.
#include <string_view>

#include "engine/anim/AnimColor.h"

namespace engine {

class AnimatedPropertyTarget {
public:
    virtual ~AnimatedPropertyTarget() = default;

    // Names a target does not know are ignored, so it overrides only what it animates.
    virtual void SetAnimatedFloat(std::string_view, float) {}
    virtual void SetAnimatedColor(std::string_view, const AnimColor&) {}
    virtual void SetAnimatedSprite(std::string_view, std::string_view) {}
};

}  // namespace engine
