#pragma once
// The live values of a controller's parameters and the conditions tested against them.
#include <vector>

#include "engine/anim/AnimatorGraph.h"

namespace engine {

class AnimatorParameters {
public:
    void Reset(const std::vector<AnimatorParameter>& definitions);

    double Get(int index) const { return values_[static_cast<size_t>(index)]; }
    void Set(int index, double value) { values_[static_cast<size_t>(index)] = value; }

    bool AllHold(const std::vector<CompiledCondition>& conditions) const;
    // Triggers stay set until a transition that tests them is taken.
    void ConsumeTriggers(const std::vector<CompiledCondition>& conditions);

private:
    bool Holds(const CompiledCondition& condition) const;

    const std::vector<AnimatorParameter>* definitions_ = nullptr;
    std::vector<double> values_;
};

}  // namespace engine
