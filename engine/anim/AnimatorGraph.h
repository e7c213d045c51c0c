#pragma once
// A controller with its names resolved to indices once, so playback compares no strings.
// Every animated value of every clip gets one binding slot.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

enum class BindingKind { Number, Color, Sprite };

struct BindingKey {
    std::string path{};
    BindingKind kind = BindingKind::Number;
    CurveProperty property = CurveProperty::Float;  // only for Number
    std::string name{};  // named floats, colours and sprites

    bool operator==(const BindingKey&) const = default;
    // Active flags and sprites switch; everything else blends.
    bool discrete() const { return kind == BindingKind::Sprite || property == CurveProperty::Active; }
};

struct CompiledClip {
    const AnimationClip* clip = nullptr;
    // Slot per curve, in the order of the clip's curve lists; -1 for curves without keys.
    std::vector<int> curveSlots{};
    std::vector<int> colorSlots{};
    std::vector<int> spriteSlots{};
};

struct CompiledCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::IsTrue;
    float threshold = 0.0f;
};

struct CompiledTransition {
    const AnimatorTransition* source = nullptr;
    int to = -1;
    std::vector<CompiledCondition> conditions{};
};

struct CompiledState {
    const AnimatorState* source = nullptr;
    int clip = -1;
    int speedParameter = -1;
    std::vector<CompiledTransition> transitions{};
};

struct CompiledLayer {
    const AnimatorLayer* source = nullptr;
    std::vector<CompiledState> states{};
    std::vector<CompiledTransition> anyStateTransitions{};
    int defaultState = -1;

    int FindState(std::string_view name) const;
};

class AnimatorGraph {
public:
    explicit AnimatorGraph(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& controller() const { return *controller_; }
    const std::vector<CompiledLayer>& layers() const { return layers_; }
    const std::vector<CompiledClip>& clips() const { return clips_; }
    const std::vector<BindingKey>& bindings() const { return bindings_; }
    int FindParameter(std::string_view name) const;
    // Mistakes in the controller; what they concern is left out of playback.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void CompileClip(const AnimationClip& clip);
    int SlotFor(BindingKey key);
    int FindClip(std::string_view name) const;
    CompiledLayer CompileLayer(const AnimatorLayer& layer);
    CompiledState CompileState(const AnimatorState& state);
    bool CompileTransition(const AnimatorLayer& layer, const CompiledLayer& compiled,
                           const AnimatorTransition& transition, CompiledTransition& out);
    void Report(std::string problem) { problems_.push_back(std::move(problem)); }

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<CompiledLayer> layers_;
    std::vector<CompiledClip> clips_;
    std::vector<BindingKey> bindings_;
    std::vector<std::string> problems_;
};

}  // namespace engine
