/*
 * Drives one animated object. SetController compiles the controller into a graph, and Restart sets
 * up the parameters, one playback per layer and the poses to fit it. Each update then steps the
 * layers, evaluates them into one pose, writes that to the parts and hands out the events that
 * came due. Layer, state and slot indexes are valid only for the current graph, which is why a new
 * controller forces a restart.
 */
#include "engine/anim/Animator.h"

#include <fmt/format.h>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Trigger:
            break;
    }
    return "trigger";
}

}  // namespace

// Const because read-only queries warn too, which is also why log_ is mutable.
void Animator::Warn(std::string_view message) const {
    log_.WarnOnce(fmt::format("'{}' {}", gameObject() ? gameObject()->path() : "animator", message));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    graph_ = controller ? std::make_shared<const AnimatorGraph>(std::move(controller)) : nullptr;
    if (graph_) {
        // The graph only collects its problems; they are reported here, where the object's path
        // can be put in front.
        for (const std::string& problem : graph_->problems()) Warn(problem);
    }
    Restart();
}

void Animator::Restart() {
    // Emptied before the null check, so that layerCount() is 0 without a graph. LayerAt then
    // refuses every index, and the layer queries never reach a null graph_.
    layers_.clear();
    bindingsDirty_ = true;
    if (!graph_) return;
    parameters_.Reset(graph_->controller().parameters);
    layers_.resize(graph_->layers().size());
    for (size_t i = 0; i < layers_.size(); ++i) layers_[i].Reset(*graph_, i);
    const size_t slots = graph_->bindings().size();
    pose_.Reset(slots);
    layerPose_.Reset(slots);
    fadePose_.Reset(slots);
}

void Animator::OnEnable() {
    if (restartOnEnable_) Restart();
    restartOnEnable_ = false;
    bindingsDirty_ = true;
}

// Still enabled here means the object was hidden rather than the component switched off.
void Animator::OnDisable() {
    // keepStateOnDisable is read at the moment of hiding; changing it while the object is hidden
    // does not alter whether the next enable restarts.
    if (enabled() && !keepStateOnDisable) restartOnEnable_ = true;
}

void Animator::Update() { Update(Time::deltaTime); }

void Animator::Update(float deltaTime) {
    if (!graph_ || !isActiveAndEnabled()) return;
    // The lookup waits for the next step, so parts added after SetController but before that step
    // are still found.
    if (bindingsDirty_) ResolveBindings();
    const std::shared_ptr<const AnimatorGraph> keepAlive = graph_;  // receivers may swap the controller
    // Speed scales the step before the layers see it: 0.02 s at speed 0.5 reaches them as 0.01 s.
    for (LayerPlayback& layer : layers_) layer.Step(deltaTime * speed, parameters_, dueEvents_);
    Evaluate();
    DeliverEvents();
}

void Animator::ResolveBindings() {
    // The messages are phrased to follow the path Warn puts in front, as in "'Hero' has no part
    // 'Arm'".
    bindings_.Resolve(*transform(), graph_->bindings(), [this](std::string_view message) { Warn(message); });
    bindingsDirty_ = false;
}

// The first layer counts fully; the ones above lay over it by their weights.
void Animator::Evaluate() {
    pose_.Clear();
    for (size_t i = 0; i < layers_.size(); ++i) {
        // The first layer's stored weight is not used here, even after SetLayerWeight has changed
        // it.
        const float weight = i == 0 ? 1.0f : layers_[i].weight;
        if (weight <= 0.0f) continue;
        // One scratch pose serves all layers in turn; without this, slots set by a lower layer
        // would be taken for this layer's own.
        layerPose_.Clear();
        layers_[i].Sample(layerPose_, fadePose_);
        pose_.BlendOver(layerPose_, weight, graph_->bindings());
    }
    bindings_.Apply(pose_);
}

void Animator::DeliverEvents() {
    if (dueEvents_.empty()) return;
    // These pointers lead into clips of the controller, which keepAlive in Update holds until
    // delivery is over, even if a receiver sets another controller.
    std::vector<const AnimationEvent*> due;
    // Swapped out first, so that a receiver which steps the animator again fills an empty queue
    // and does not disturb this loop.
    due.swap(dueEvents_);
    const auto& components = gameObject()->components();
    for (const AnimationEvent* event : due) {
        for (size_t i = 0; i < components.size(); ++i) {
            auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get());
            // Checked afresh for each event: a receiver switched off by one event gets none of
            // those after it.
            if (receiver && components[i]->isActiveAndEnabled()) receiver->OnAnimationEvent(*event);
        }
    }
}

// Gives an index only when the name exists with exactly the asked type. SetFloat on an int
// parameter therefore warns and changes nothing instead of converting.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
    if (!graph_) {
        Warn("has no controller");
        return -1;
    }
    const int index = graph_->FindParameter(name);
    if (index < 0) {
        Warn(fmt::format("has no parameter '{}'", name));
        return -1;
    }
    if (graph_->controller().parameters[static_cast<size_t>(index)].type != type) {
        Warn(fmt::format("has no {} parameter '{}'", TypeName(type), name));
        return -1;
    }
    return index;
}

// Values of every type travel as double, which holds any 32-bit int exactly; a float would already
// lose 16777217.
void Animator::SetParameter(std::string_view name, AnimatorParameterType type, double value) {
    const int index = ParameterIndex(name, type);
    if (index >= 0) parameters_.Set(index, value);
}

double Animator::ReadParameter(std::string_view name, AnimatorParameterType type) const {
    const int index = ParameterIndex(name, type);
    // A failed lookup reads as 0, so the getters return false or zero after the warning.
    return index >= 0 ? parameters_.Get(index) : 0.0;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetParameter(name, AnimatorParameterType::Bool, value ? 1.0 : 0.0);
}

bool Animator::GetBool(std::string_view name) const { return ReadParameter(name, AnimatorParameterType::Bool) != 0.0; }

void Animator::SetInteger(std::string_view name, int value) { SetParameter(name, AnimatorParameterType::Int, value); }

int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(ReadParameter(name, AnimatorParameterType::Int));
}

void Animator::SetFloat(std::string_view name, float value) { SetParameter(name, AnimatorParameterType::Float, value); }

float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(ReadParameter(name, AnimatorParameterType::Float));
}

void Animator::SetTrigger(std::string_view name) { SetParameter(name, AnimatorParameterType::Trigger, 1.0); }

void Animator::ResetTrigger(std::string_view name) { SetParameter(name, AnimatorParameterType::Trigger, 0.0); }

int Animator::FindLayerWithState(std::string_view state) const {
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (graph_->layers()[i].FindState(state) >= 0) return static_cast<int>(i);
    }
    return -1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!graph_) {
        Warn("has no controller");
        return;
    }
    const int layerIndex = layer < 0 ? FindLayerWithState(state) : layer;
    // LayerAt covers both a layer out of range and a failed search by state, so either one ends in
    // the warning below.
    const int stateIndex = LayerAt(layerIndex) ? graph_->layers()[static_cast<size_t>(layerIndex)].FindState(state) : -1;
    if (stateIndex < 0) {
        Warn(fmt::format("has no state '{}' in layer {}", state, layer));
        return;
    }
    LayerPlayback& playback = layers_[static_cast<size_t>(layerIndex)];
    // An exact comparison works because kKeepTime is negative infinity, which equals itself and is
    // no usable start time.
    const bool keepTime = normalizedTime == kKeepTime;
    // Asking for the state already playing does nothing, so this may be called every frame. An
    // explicit time, even 0, still goes through to the playback.
    if (keepTime && playback.state() == stateIndex) return;
    playback.Play(stateIndex, keepTime ? 0.0 : normalizedTime);
}

// The shared bounds check for layer numbers given by callers; null means there is no such layer.
const LayerPlayback* Animator::LayerAt(int layer) const {
    if (layer >= 0 && layer < layerCount()) return &layers_[static_cast<size_t>(layer)];
    return nullptr;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (graph_->layers()[static_cast<size_t>(i)].source->name == name) return i;
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    return playback ? playback->weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerAt(layer)) layers_[static_cast<size_t>(layer)].weight = weight;
}

std::string_view Animator::GetCurrentStateName(int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    if (!playback || playback->state() < 0) return {};
    return graph_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(playback->state())].source->name;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    // The layer check matters: a missing layer yields an empty name, which would otherwise match
    // an empty state argument.
    return LayerAt(layer) && GetCurrentStateName(layer) == state;
}

float Animator::GetNormalizedTime(int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    return playback ? static_cast<float>(playback->normalizedTime()) : 0.0f;
}

bool Animator::IsInTransition(int layer) const {
    const LayerPlayback* playback = LayerAt(layer);
    return playback && playback->inTransition();
}

}  // namespace engine
