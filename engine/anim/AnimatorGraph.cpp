/*
 * Compiles a controller's names into indexes for clips, parameters, states and binding slots.
 * Curves of different clips that write the same property of the same part share one slot, which is
 * what allows their poses to be blended. Whatever does not resolve is reported, then dropped or
 * given a fallback, so the rest stays usable. The compiled items point into the controller, which
 * the graph keeps alive through its shared pointer.
 */
#include "engine/anim/AnimatorGraph.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

namespace {

template <class Item>
int IndexByName(const std::vector<Item>& items, std::string_view name) {
    // The first match wins, so a later item with the same name cannot be reached by name.
    auto it = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

template <class Keyed>
bool InTimeOrder(const std::vector<Keyed>& items) {
    // Equal times count as ordered, so two keys at one time can form a jump.
    return std::is_sorted(items.begin(), items.end(), [](const Keyed& a, const Keyed& b) { return a.time < b.time; });
}

}  // namespace

// Compiled states stand in the same order as the layer's own, so the index fits both lists.
int CompiledLayer::FindState(std::string_view name) const {
    auto it = std::find_if(states.begin(), states.end(), [&](const CompiledState& s) { return s.source->name == name; });
    return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

AnimatorGraph::AnimatorGraph(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    // Clips are compiled one for one and in order, so an index FindClip finds in the controller
    // also fits clips_.
    for (const AnimationClip& clip : controller_->clips) CompileClip(clip);
    for (const AnimatorLayer& layer : controller_->layers) layers_.push_back(CompileLayer(layer));
}

int AnimatorGraph::FindParameter(std::string_view name) const { return IndexByName(controller_->parameters, name); }

int AnimatorGraph::FindClip(std::string_view name) const { return IndexByName(controller_->clips, name); }

void AnimatorGraph::CompileClip(const AnimationClip& clip) {
    CompiledClip compiled{.clip = &clip};
    bool ordered = InTimeOrder(clip.events);
    for (const FloatCurve& curve : clip.curves) {
        ordered = ordered && InTimeOrder(curve.keys);
        const BindingKey key{.path = curve.path, .kind = BindingKind::Number, .property = curve.property, .name = curve.name};
        // A curve without keys still takes its place, as -1, so that curveSlots[i] goes on
        // matching clip.curves[i].
        compiled.curveSlots.push_back(curve.keys.empty() ? -1 : SlotFor(key));
    }
    for (const ColorCurve& curve : clip.colorCurves) {
        ordered = ordered && InTimeOrder(curve.keys);
        const BindingKey key{.path = curve.path, .kind = BindingKind::Color, .name = curve.name};
        compiled.colorSlots.push_back(curve.keys.empty() ? -1 : SlotFor(key));
    }
    for (const SpriteCurve& curve : clip.spriteCurves) {
        ordered = ordered && InTimeOrder(curve.keys);
        const BindingKey key{.path = curve.path, .kind = BindingKind::Sprite, .name = curve.name};
        compiled.spriteSlots.push_back(curve.keys.empty() ? -1 : SlotFor(key));
    }
    // Disorder is reported once per clip and the clip is kept, though time searches over such keys
    // can pick the wrong one.
    if (!ordered) Report(fmt::format("has keys or events out of time order in clip '{}'", clip.name));
    clips_.push_back(std::move(compiled));
}

// Returns the slot of an equal key or appends a new one. If two clips both rotate "Arm", the first
// creates the slot and the second gets the same number.
int AnimatorGraph::SlotFor(BindingKey key) {
    // Only Float properties are told apart by name. A stray name on a position curve would
    // otherwise split one property over two slots.
    if (key.kind == BindingKind::Number && key.property != CurveProperty::Float) key.name.clear();
    auto it = std::find(bindings_.begin(), bindings_.end(), key);
    if (it != bindings_.end()) return static_cast<int>(it - bindings_.begin());
    bindings_.push_back(std::move(key));
    return static_cast<int>(bindings_.size()) - 1;
}

CompiledLayer AnimatorGraph::CompileLayer(const AnimatorLayer& layer) {
    CompiledLayer compiled{.source = &layer};
    // All states come before any transition, because transitions look up both their ends among
    // them.
    for (const AnimatorState& state : layer.states) compiled.states.push_back(CompileState(state));
    if (compiled.states.empty()) {
        Report(fmt::format("has no states in layer '{}'", layer.name));
        // The empty layer is still added to the graph, so layer indexes keep matching the
        // controller's.
        return compiled;
    }
    compiled.defaultState = layer.defaultState.empty() ? 0 : compiled.FindState(layer.defaultState);
    if (compiled.defaultState < 0) {
        Report(fmt::format("has no default state '{}' in layer '{}'", layer.defaultState, layer.name));
        compiled.defaultState = 0;
    }
    for (const AnimatorTransition& transition : layer.transitions) {
        CompiledTransition out;
        if (!CompileTransition(layer, compiled, transition, out)) continue;
        // Compared by text, so a state that itself bears this name cannot have transitions of its
        // own.
        if (transition.from == kAnyState) {
            compiled.anyStateTransitions.push_back(std::move(out));
        } else {
            // The lookup cannot fail here: CompileTransition has already rejected a missing source
            // state.
            compiled.states[static_cast<size_t>(compiled.FindState(transition.from))].transitions.push_back(std::move(out));
        }
    }
    return compiled;
}

CompiledState AnimatorGraph::CompileState(const AnimatorState& state) {
    CompiledState compiled{.source = &state};
    if (!state.clip.empty()) {
        compiled.clip = FindClip(state.clip);
        // The state is kept with a clip index of -1, so transitions to and from it still resolve.
        if (compiled.clip < 0) Report(fmt::format("has no clip '{}' for state '{}'", state.clip, state.name));
    }
    if (!state.speedParameter.empty()) {
        compiled.speedParameter = FindParameter(state.speedParameter);
        if (compiled.speedParameter < 0) Report(fmt::format("has no speed parameter '{}'", state.speedParameter));
    }
    return compiled;
}

// Fills out and returns true only if every name resolves; after false, out may be half filled and
// must be discarded.
bool AnimatorGraph::CompileTransition(const AnimatorLayer& layer, const CompiledLayer& compiled,
                                      const AnimatorTransition& transition, CompiledTransition& out) {
    // The start of a sentence that each report below completes.
    const std::string label = fmt::format("has a transition '{}' -> '{}' in layer '{}' that", transition.from,
                                          transition.to, layer.name);
    out = {.source = &transition, .to = compiled.FindState(transition.to)};
    if (out.to < 0 || (transition.from != kAnyState && compiled.FindState(transition.from) < 0)) {
        Report(label + " names a missing state");
        return false;
    }
    // Such a transition would have nothing to wait for.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Report(label + " has neither conditions nor an exit time");
        return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const int parameter = FindParameter(condition.parameter);
        if (parameter < 0) {
            Report(fmt::format("{} tests a missing parameter '{}'", label, condition.parameter));
            // The whole transition goes, not just this condition: with one test fewer it would
            // fire more readily than it was written to.
            return false;
        }
        out.conditions.push_back({.parameter = parameter, .mode = condition.mode, .threshold = condition.threshold});
    }
    return true;
}

}  // namespace engine
