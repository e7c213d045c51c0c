/*
 * Connects a graph's binding keys to live objects and writes evaluated values into them. Resolve
 * finds one part, and where needed one property target, for each key; Apply then walks these
 * results beside the pose. Key i, bound entry i and pose slot i must describe the same binding, so
 * Resolve has to run again whenever the key list changes.
 */
#include "engine/anim/AnimationBindings.h"

#include <fmt/format.h>

namespace engine {

namespace {

// Transform values and the active flag are written directly; named floats, colours and sprites
// need a component to take them.
bool NeedsTarget(const BindingKey& key) {
    return key.kind != BindingKind::Number || key.property == CurveProperty::Float;
}

}  // namespace

void AnimationBindings::Resolve(Transform& root, const std::vector<BindingKey>& keys,
                                const std::function<void(std::string_view)>& warn) {
    // Only the address is kept, so the key list must stay alive and unchanged until the next
    // Resolve.
    keys_ = &keys;
    bound_.assign(keys.size(), Bound{});
    for (size_t i = 0; i < keys.size(); ++i) {
        const BindingKey& key = keys[i];
        Transform* part = root.Find(key.path);
        if (!part) {
            warn(fmt::format("has no part '{}'", key.path));
            // The entry stays empty instead of being removed, which keeps the indexes in step with
            // the keys; Apply passes over it.
            continue;
        }
        Bound& bound = bound_[i];
        bound.part = &part->gameObject();
        if (!NeedsTarget(key)) continue;
        bound.target = part->gameObject().GetComponent<AnimatedPropertyTarget>();
        bound.targetOwner = dynamic_cast<Behaviour*>(bound.target);
        if (!bound.target) warn(fmt::format("has no animated property target on part '{}'", key.path));
    }
}

void AnimationBindings::Apply(const AnimationPose& pose) const {
    const std::vector<PoseSlot>& slots = pose.slots();
    for (size_t i = 0; i < bound_.size(); ++i) {
        const PoseSlot& slot = slots[i];
        const Bound& bound = bound_[i];
        GameObject* part = bound.part.get();
        if (!slot.set || !part) continue;
        // The raw interface pointer is used only while its owner reference tests true. A target
        // that is not a Behaviour has no owner and so receives nothing.
        AnimatedPropertyTarget* target = bound.targetOwner ? bound.target : nullptr;
        const BindingKey& key = (*keys_)[i];
        switch (key.kind) {
            case BindingKind::Number:
                ApplyNumber(key, *part, target, slot.number);
                break;
            case BindingKind::Color:
                if (target) target->SetAnimatedColor(key.name, slot.color);
                break;
            case BindingKind::Sprite:
                if (target) target->SetAnimatedSprite(key.name, slot.sprite);
                break;
        }
    }
}

void AnimationBindings::ApplyNumber(const BindingKey& key, GameObject& part, AnimatedPropertyTarget* target,
                                    float value) {
    Transform& transform = part.transform();
    switch (key.property) {
        case CurveProperty::PositionX:
            transform.localPosition.x = value;
            break;
        case CurveProperty::PositionY:
            transform.localPosition.y = value;
            break;
        case CurveProperty::Rotation:
            transform.localRotation = value;
            break;
        case CurveProperty::ScaleX:
            transform.localScale.x = value;
            break;
        case CurveProperty::ScaleY:
            transform.localScale.y = value;
            break;
        case CurveProperty::Active:
            part.SetActive(value >= 0.5f);
            break;
        case CurveProperty::Float:
            if (target) target->SetAnimatedFloat(key.name, value);
            break;
    }
}

}  // namespace engine
