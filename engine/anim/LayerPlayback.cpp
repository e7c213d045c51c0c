/*
 * Runs one layer's state machine on normalized time, where 1.0 is one full pass of a clip. Each
 * Step first looks for a transition using the times of the step before, then advances the outgoing
 * and current states while collecting due events, and finally moves the crossfade on. Sample turns
 * the resulting times into a pose without changing them. A previous state of -1 means no
 * crossfade, and no new transition is considered while one runs. Reset must come before the rest,
 * and the graph must outlive its use here.
 */
#include "engine/anim/LayerPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kEmptyStateLength = 1.0f;      // a state without a clip still counts time
constexpr float kShortestClip = 1.0f / 60.0f;  // a clip without length lasts a frame

// The start is normally excluded because the step before already covered it; otherwise a point on
// the boundary would count twice.
bool InStep(double x, double from, double to, bool includeFrom) {
    return (includeFrom ? x >= from : x > from) && x <= to;
}

// Whether the step passes point + k for some whole k, i.e. that point of some pass.
bool CrossesPassPoint(double from, double to, bool includeFrom, double point) {
    // The first candidate is the lowest point + k not below from: with from 1.2 and point 0.5,
    // ceil(0.7) + 0.5 gives 1.5.
    const double first = std::ceil(from - point) + point;
    // If the first candidate equals an excluded start, the next may still be inside: 0.5 to 1.5
    // with point 0.5 matches only at 1.5.
    return InStep(first, from, to, includeFrom) || InStep(first + 1.0, from, to, includeFrom);
}

}  // namespace

void LayerPlayback::Reset(const AnimatorGraph& graph, size_t layerIndex) {
    graph_ = &graph;
    layer_ = &graph.layers()[layerIndex];
    weight = layer_->source->weight;
    Play(layer_->defaultState, 0.0);
}

void LayerPlayback::Play(int state, double normalizedTime) {
    // Dropping the previous state ends a running crossfade, so the cut shows at once.
    previous_ = {};
    current_ = {.state = state, .time = normalizedTime};
}

const CompiledState& LayerPlayback::StateOf(const StatePlayback& playback) const {
    return layer_->states[static_cast<size_t>(playback.state)];
}

const AnimationClip* LayerPlayback::ClipOf(const StatePlayback& playback) const {
    const int clip = StateOf(playback).clip;
    return clip < 0 ? nullptr : graph_->clips()[static_cast<size_t>(clip)].clip;
}

float LayerPlayback::LengthOf(const StatePlayback& playback) const {
    const AnimationClip* clip = ClipOf(playback);
    return clip ? std::max(clip->length, kShortestClip) : kEmptyStateLength;
}

bool LayerPlayback::Loops(const StatePlayback& playback) const {
    const AnimationClip* clip = ClipOf(playback);
    return clip && clip->loop;
}

void LayerPlayback::Step(float deltaTime, AnimatorParameters& parameters, std::vector<const AnimationEvent*>& due) {
    if (current_.state < 0) return;
    // A state entered here is also advanced below by this step's full time.
    if (!inTransition()) TakeTransition(parameters);
    if (inTransition()) Advance(previous_, deltaTime, parameters, due);
    Advance(current_, deltaTime, parameters, due);
    if (inTransition()) AdvanceFade(deltaTime);
}

void LayerPlayback::Advance(StatePlayback& playback, float deltaTime, const AnimatorParameters& parameters,
                            std::vector<const AnimationEvent*>& due) const {
    const CompiledState& state = StateOf(playback);
    const double multiplier = state.speedParameter >= 0 ? parameters.Get(state.speedParameter) : 1.0;
    playback.stepFrom = playback.time;
    playback.stepIncludedFrom = !playback.started;
    playback.started = true;
    // Seconds become passes: 0.1 s at speed 2 on a 0.5 s clip adds 0.4. Time is not wrapped or
    // clamped here, since events and exit times need the whole part.
    playback.time += deltaTime * state.source->speed * multiplier / LengthOf(playback);
    CollectEvents(playback, due);
}

// Each event fires once for every pass whose time for it the step covers; a clip that
// does not loop has a single pass. A first step starts in its own pass, so the end of the
// pass before does not fire with the start of this one.
void LayerPlayback::CollectEvents(const StatePlayback& playback, std::vector<const AnimationEvent*>& due) const {
    const AnimationClip* clip = ClipOf(playback);
    if (!clip || clip->events.empty()) return;
    const double startPass = std::floor(playback.stepFrom);
    const double firstPass = !clip->loop ? 0.0 : playback.stepIncludedFrom ? startPass : startPass - 1.0;
    const double lastPass = clip->loop ? std::floor(playback.time) : 0.0;
    // A looping step from 0.9 to 2.1 tries passes -1 to 2; an event at 0.5 gives -0.5, 0.5, 1.5
    // and 2.5, and fires only at 1.5.
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : clip->events) {
            if (InStep(pass + event.time, playback.stepFrom, playback.time, playback.stepIncludedFrom)) {
                due.push_back(&event);
            }
        }
    }
}

void LayerPlayback::TakeTransition(AnimatorParameters& parameters) {
    const CompiledTransition* transition = FindTransition(parameters);
    if (!transition) return;
    parameters.ConsumeTriggers(transition->conditions);
    Begin(*transition);
}

// Any-state transitions take precedence over the current state's own, and within a list the first
// that can be taken wins.
const CompiledTransition* LayerPlayback::FindTransition(const AnimatorParameters& parameters) const {
    for (const CompiledTransition& transition : layer_->anyStateTransitions) {
        if (CanTake(transition, true, parameters)) return &transition;
    }
    for (const CompiledTransition& transition : StateOf(current_).transitions) {
        if (CanTake(transition, false, parameters)) return &transition;
    }
    return nullptr;
}

bool LayerPlayback::CanTake(const CompiledTransition& transition, bool fromAnyState,
                            const AnimatorParameters& parameters) const {
    const AnimatorTransition& data = *transition.source;
    if (fromAnyState && transition.to == current_.state && !data.canTransitionToSelf) return false;
    if (data.hasExitTime && !ExitTimeReached(data)) return false;
    return parameters.AllHold(transition.conditions);
}

bool LayerPlayback::ExitTimeReached(const AnimatorTransition& transition) const {
    // A looping state gets a new chance each pass: exit time 0.75 is met by a step from 1.7 to
    // 1.8, but after a step from 1.8 to 1.9 the transition waits for 2.75. Without a step yet,
    // stepFrom does not describe covered time, hence the started test.
    if (Loops(current_) && transition.exitTime < 1.0f) {
        return current_.started && CrossesPassPoint(current_.stepFrom, current_.time, current_.stepIncludedFrom,
                                                    transition.exitTime);
    }
    // Other exit times count from the state's start, so 2.5 on a looping clip means two and a half
    // passes.
    return current_.time >= transition.exitTime;
}

void LayerPlayback::Begin(const CompiledTransition& transition) {
    const AnimatorTransition& data = *transition.source;
    // A relative duration is a fraction of the state being left, so 0.25 of a 2 s clip fades for
    // 0.5 s. It must be computed before current_ is replaced.
    const float seconds = data.fixedDuration ? data.duration : data.duration * LengthOf(current_);
    // Without a positive duration previous_ stays empty and the change is a cut, which also keeps
    // zero out of the division in Sample.
    if (seconds > 0.0f) {
        previous_ = current_;
        fadeElapsed_ = 0.0f;
        fadeDuration_ = seconds;
    }
    current_ = {.state = transition.to};
}

void LayerPlayback::AdvanceFade(float deltaTime) {
    fadeElapsed_ += deltaTime;
    if (fadeElapsed_ >= fadeDuration_) previous_ = {};
}

void LayerPlayback::SampleState(const StatePlayback& playback, AnimationPose& out) const {
    const int clip = StateOf(playback).clip;
    if (clip < 0) return;
    const CompiledClip& compiled = graph_->clips()[static_cast<size_t>(clip)];
    // Looping time 2.25 samples at 0.25 of the clip, while a clip that does not loop holds its
    // last moment once time passes 1.
    const double pass = Loops(playback) ? playback.time - std::floor(playback.time) : std::clamp(playback.time, 0.0, 1.0);
    out.Sample(compiled, static_cast<float>(pass) * compiled.clip->length);
}

void LayerPlayback::Sample(AnimationPose& out, AnimationPose& scratch) const {
    if (current_.state < 0) return;
    if (!inTransition()) {
        SampleState(current_, out);
        return;
    }
    SampleState(previous_, out);
    scratch.Clear();
    SampleState(current_, scratch);
    // The factor is the elapsed share, 0.25 after 0.1 s of a 0.4 s fade; AdvanceFade ends the
    // crossfade before it can reach 1.
    out.BlendOver(scratch, fadeElapsed_ / fadeDuration_, graph_->bindings());
}

}  // namespace engine
