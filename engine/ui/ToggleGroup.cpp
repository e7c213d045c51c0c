/*
 * Holds the toggles that belong together and turns off all but one on request. Toggles register
 * themselves, and turning one on calls TurnOthersOff, which goes back through each toggle's Set.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn(const Toggle* except) const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [except](const Ref<Toggle>& t) { return t && t.get() != except && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles_) {
        if (t && t->isOn()) on.push_back(t.get());
    }
    return on;
}

// Null matches no toggle, so none is spared.
void ToggleGroup::SetAllTogglesOff(bool notify) { TurnOthersOff(nullptr, notify); }

void ToggleGroup::Register(Toggle* toggle) {
    // Handles of destroyed toggles are dropped here as well.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle* on, bool notify) {
    const bool allowed = allowSwitchOff;
    // Toggle::Set refuses to turn off the last one while this is false, so the rule is lifted for
    // the loop and restored after it.
    allowSwitchOff = true;
    // Walks a separate list, so a listener that registers or unregisters a toggle does not disturb
    // the loop.
    for (Toggle* t : ActiveToggles()) {
        if (t != on) t->Set(false, notify);
    }
    allowSwitchOff = allowed;
}

}  // namespace engine
