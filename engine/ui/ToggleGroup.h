#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn(const Toggle* except = nullptr) const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, even when the group does not allow switching off.
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void TurnOthersOff(const Toggle* on, bool notify);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
