#pragma once
// The state machines an Animator runs: parameters, the clips, and layers of states with
// the transitions between them. Plain data, declared with designated initializers.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// The "from" of a transition that may leave any state of its layer.
inline constexpr const char* kAnyState = "Any State";

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // bools and triggers: non-zero is set
};

// IsTrue and IsFalse test bools and triggers; the rest compare ints and floats.
enum class ConditionMode { IsTrue, IsFalse, Greater, Less, Equals, NotEquals };

struct AnimatorCondition {
    std::string parameter{};
    ConditionMode mode = ConditionMode::IsTrue;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from{};  // a state name or kAnyState
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    // With an exit time the transition waits for the state's normalized time: below 1 on
    // a looping state it is the point of each pass, otherwise a time reached once.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Crossfade length: seconds, or a fraction of the leaving state's clip; 0 cuts.
    float duration = 0.0f;
    bool fixedDuration = true;
    bool canTransitionToSelf = true;  // only for kAnyState
};

struct AnimatorState {
    std::string name{};
    std::string clip{};  // a clip of the controller; "" leaves the parts alone
    float speed = 1.0f;
    std::string speedParameter{};  // a float that multiplies speed; "" for none
};

// Layers after the first override the layers below for the values they animate.
struct AnimatorLayer {
    std::string name{};
    float weight = 1.0f;
    std::string defaultState{};  // "" for the first state
    std::vector<AnimatorState> states{};
    std::vector<AnimatorTransition> transitions{};
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimationClip> clips{};
    std::vector<AnimatorLayer> layers{};
};

}  // namespace engine
