#pragma once
// The values one evaluation produces, one slot per binding. Only slots a clip sets are
// written to the parts, so what no playing state animates stays as the game left it.
#include <string_view>
#include <vector>

#include "engine/anim/AnimColor.h"
#include "engine/anim/AnimatorGraph.h"

namespace engine {

struct PoseSlot {
    bool set = false;
    float number = 0.0f;
    AnimColor color;
    std::string_view sprite;
};

class AnimationPose {
public:
    void Reset(size_t slotCount);
    void Clear();

    void Sample(const CompiledClip& clip, float clipTime);
    // Lays top over this pose: where both set a slot they blend by weight (switches flip at
    // half weight), elsewhere top's value is taken as it is.
    void BlendOver(const AnimationPose& top, float weight, const std::vector<BindingKey>& bindings);

    const std::vector<PoseSlot>& slots() const { return slots_; }

private:
    std::vector<PoseSlot> slots_;
};

}  // namespace engine
