#pragma once
// The parts and property targets a graph's binding slots write to, found below one root.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedPropertyTarget.h"
#include "engine/anim/AnimationPose.h"
#include "engine/scene/GameObject.h"

namespace engine {

class AnimationBindings {
public:
    // Looks the parts up now; parts missing or without a target are reported and skipped.
    void Resolve(Transform& root, const std::vector<BindingKey>& keys, const std::function<void(std::string_view)>& warn);
    void Apply(const AnimationPose& pose) const;

private:
    struct Bound {
        ObjectHandle part;
        Ref<Behaviour> targetOwner;
        AnimatedPropertyTarget* target = nullptr;
    };

    static void ApplyNumber(const BindingKey& key, GameObject& part, AnimatedPropertyTarget* target, float value);

    const std::vector<BindingKey>* keys_ = nullptr;
    std::vector<Bound> bound_;
};

}  // namespace engine
