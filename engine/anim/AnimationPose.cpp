/*
 * Samples clips into slots and mixes the results. Sample writes each curve to the slot assigned
 * when its clip was compiled, and BlendOver lays a second pose on top. Reset sizes the slots to
 * the binding list; poses that are blended must share that size and order. Clear belongs before a
 * new evaluation, or slots set by the last one would still count.
 */
#include "engine/anim/AnimationPose.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kSwitchWeight = 0.5f;

void Blend(PoseSlot& base, const PoseSlot& top, float weight, bool discrete) {
    if (discrete) {
        if (weight >= kSwitchWeight) base = top;
        return;
    }
    // Number and colour are both mixed, whichever the binding uses; its kind decides later which
    // is read. From 2 to 6 at weight 0.25 gives 3.
    base.number += (top.number - base.number) * weight;
    base.color = AnimColor::Lerp(base.color, top.color, weight);
}

}  // namespace

void AnimationPose::Reset(size_t slotCount) { slots_.assign(slotCount, PoseSlot{}); }

void AnimationPose::Clear() {
    // Old values stay behind but are ignored while the flag is off.
    for (PoseSlot& slot : slots_) slot.set = false;
}

void AnimationPose::Sample(const CompiledClip& compiled, float clipTime) {
    const AnimationClip& clip = *compiled.clip;
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        const int slot = compiled.curveSlots[i];
        // A negative slot marks a curve without keys, which must not be evaluated.
        if (slot < 0) continue;
        const FloatCurve& curve = clip.curves[i];
        PoseSlot& out = slots_[static_cast<size_t>(slot)];
        out.number = curve.property == CurveProperty::Active ? EvaluateStepped(curve.keys, clipTime)
                                                               : Evaluate(curve.keys, clipTime);
        out.set = true;
    }
    for (size_t i = 0; i < clip.colorCurves.size(); ++i) {
        const int slot = compiled.colorSlots[i];
        if (slot < 0) continue;
        PoseSlot& out = slots_[static_cast<size_t>(slot)];
        out.color = Evaluate(clip.colorCurves[i].keys, clipTime);
        out.set = true;
    }
    for (size_t i = 0; i < clip.spriteCurves.size(); ++i) {
        const int slot = compiled.spriteSlots[i];
        if (slot < 0) continue;
        PoseSlot& out = slots_[static_cast<size_t>(slot)];
        // The slot only views the string inside the clip's key, so the clip must outlive the use
        // of this pose.
        out.sprite = Evaluate(clip.spriteCurves[i].keys, clipTime);
        out.set = true;
    }
}

void AnimationPose::BlendOver(const AnimationPose& top, float weight, const std::vector<BindingKey>& bindings) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    for (size_t i = 0; i < slots_.size(); ++i) {
        const PoseSlot& over = top.slots_[i];
        if (!over.set) continue;
        if (slots_[i].set) {
            Blend(slots_[i], over, weight, bindings[i].discrete());
        } else {
            slots_[i] = over;
        }
    }
}

}  // namespace engine
