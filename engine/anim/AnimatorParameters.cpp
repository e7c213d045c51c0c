/*
 * Holds one double per controller parameter, in definition order, so a condition's parameter index
 * addresses both value and definition. Reset must come first; the other methods index without
 * range checks. A transition's conditions are tested together with AllHold, and ConsumeTriggers
 * then clears the triggers among them.
 */
#include "engine/anim/AnimatorParameters.h"

#include <algorithm>

namespace engine {

namespace {

double DefaultOf(const AnimatorParameter& parameter) {
    switch (parameter.type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            return parameter.defaultValue != 0.0f ? 1.0 : 0.0;
        case AnimatorParameterType::Int:
            return static_cast<int>(parameter.defaultValue);
        case AnimatorParameterType::Float:
            break;
    }
    return parameter.defaultValue;
}

}  // namespace

void AnimatorParameters::Reset(const std::vector<AnimatorParameter>& definitions) {
    // Only the address is kept, so the definitions must outlive this object or its next Reset.
    definitions_ = &definitions;
    values_.clear();
    for (const AnimatorParameter& parameter : definitions) values_.push_back(DefaultOf(parameter));
}

bool AnimatorParameters::Holds(const CompiledCondition& condition) const {
    const double value = Get(condition.parameter);
    switch (condition.mode) {
        case ConditionMode::IsTrue:
            return value != 0.0;
        case ConditionMode::IsFalse:
            return value == 0.0;
        case ConditionMode::Greater:
            return value > condition.threshold;
        case ConditionMode::Less:
            return value < condition.threshold;
        case ConditionMode::Equals:
            return value == condition.threshold;
        case ConditionMode::NotEquals:
            return value != condition.threshold;
    }
    return false;
}

bool AnimatorParameters::AllHold(const std::vector<CompiledCondition>& conditions) const {
    // An empty list holds, which lets a transition depend on its exit time alone.
    return std::all_of(conditions.begin(), conditions.end(), [this](const auto& c) { return Holds(c); });
}

void AnimatorParameters::ConsumeTriggers(const std::vector<CompiledCondition>& conditions) {
    for (const CompiledCondition& condition : conditions) {
        const auto type = (*definitions_)[static_cast<size_t>(condition.parameter)].type;
        if (type == AnimatorParameterType::Trigger) Set(condition.parameter, 0.0);
    }
}

}  // namespace engine
