#pragma once
// Plays an AnimatorController on the parts below its object. It evaluates in Update, so
// a LateUpdate can still override what it wrote this frame; events go to the enabled
// AnimationEventReceiver behaviours on its object after the values are written.
// Disabling the component pauses it; deactivating the object restarts it from the
// default states and parameter values when it is shown again (unless keepStateOnDisable).
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimLog.h"
#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/LayerPlayback.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    // Play's default: keep the time when the state is already playing, else start at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    float speed = 1.0f;
    bool keepStateOnDisable = false;

    // Starts every layer in its default state with the parameters at their defaults; null stops.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return graph_ ? &graph_->controller() : nullptr; }
    // Looks the parts up again, as after re-parenting them; done on every enable as well.
    void Rebind() { bindingsDirty_ = true; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Layer -1 picks the first layer that has the state. Cuts without a crossfade.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    // While crossfading, the current state is the one faded to. The name stays valid
    // while the controller is set.
    std::string_view GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    // Passes so far: 0.5 is halfway through the first, 2.25 a quarter into the third.
    float GetNormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    void Update() override;
    // One step of deltaTime seconds; does nothing while disabled or inactive.
    void Update(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Warn(std::string_view message) const;
    void Restart();
    void ResolveBindings();
    void Evaluate();
    void DeliverEvents();
    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    void SetParameter(std::string_view name, AnimatorParameterType type, double value);
    double ReadParameter(std::string_view name, AnimatorParameterType type) const;
    const LayerPlayback* LayerAt(int layer) const;
    int FindLayerWithState(std::string_view state) const;

    mutable AnimLog log_;
    std::shared_ptr<const AnimatorGraph> graph_;
    AnimatorParameters parameters_;
    std::vector<LayerPlayback> layers_;
    AnimationBindings bindings_;
    AnimationPose pose_;
    AnimationPose layerPose_;
    AnimationPose fadePose_;
    std::vector<const AnimationEvent*> dueEvents_;
    bool bindingsDirty_ = true;
    bool restartOnEnable_ = false;
};

}  // namespace engine
