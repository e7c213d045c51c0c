#pragma once
// One layer's state machine at run time: the playing state, a crossfade from the state
// it left, transitions and the events each step passes over.
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/AnimatorParameters.h"

namespace engine {

class LayerPlayback {
public:
    void Reset(const AnimatorGraph& graph, size_t layerIndex);
    // Cuts to the state at a normalized time.
    void Play(int state, double normalizedTime);
    void Step(float deltaTime, AnimatorParameters& parameters, std::vector<const AnimationEvent*>& due);
    // Adds the layer's values to out (cleared by the caller); scratch holds the crossfade target.
    void Sample(AnimationPose& out, AnimationPose& scratch) const;

    int state() const { return current_.state; }
    double normalizedTime() const { return current_.time; }
    bool inTransition() const { return previous_.state >= 0; }

    float weight = 1.0f;

private:
    struct StatePlayback {
        int state = -1;
        double time = 0.0;  // normalized; the whole part counts finished passes
        // The last step covered (stepFrom, time], or [stepFrom, time] when it was the first.
        double stepFrom = 0.0;
        bool stepIncludedFrom = false;
        bool started = false;
    };

    const CompiledState& StateOf(const StatePlayback& playback) const;
    const AnimationClip* ClipOf(const StatePlayback& playback) const;
    float LengthOf(const StatePlayback& playback) const;
    bool Loops(const StatePlayback& playback) const;
    void Advance(StatePlayback& playback, float deltaTime, const AnimatorParameters& parameters,
                 std::vector<const AnimationEvent*>& due) const;
    void CollectEvents(const StatePlayback& playback, std::vector<const AnimationEvent*>& due) const;
    void SampleState(const StatePlayback& playback, AnimationPose& out) const;
    void TakeTransition(AnimatorParameters& parameters);
    const CompiledTransition* FindTransition(const AnimatorParameters& parameters) const;
    bool CanTake(const CompiledTransition& transition, bool fromAnyState, const AnimatorParameters& parameters) const;
    bool ExitTimeReached(const AnimatorTransition& transition) const;
    void Begin(const CompiledTransition& transition);
    void AdvanceFade(float deltaTime);

    const AnimatorGraph* graph_ = nullptr;
    const CompiledLayer* layer_ = nullptr;
    StatePlayback current_;
    StatePlayback previous_;  // the state a crossfade leaves; state -1 when none
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
};

}  // namespace engine
