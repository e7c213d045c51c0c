/*
 * Switches on and off while keeping the check mark and the group in step. Clicks and code both end
 * in Set, which may be refused by the group, then turns the others off and notifies last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = newGroup;
    if (!newGroup) return;
    newGroup->Register(this);
    // A toggle that joins while on wins over the one already on.
    if (isOn_) newGroup->TurnOthersOff(this, true);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    ShowCheckmark();
}

bool Toggle::GroupKeepsOn() const {
    const ToggleGroup* g = group_.get();
    // Only the last toggle that is on is held.
    return g && g->isActiveAndEnabled() && !g->allowSwitchOff && !g->AnyTogglesOn(this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_ || (!on && GroupKeepsOn())) return;
    // Set before the others go off, so their listeners already see this one on.
    isOn_ = on;
    ShowCheckmark();
    if (on && group_) group_->TurnOthersOff(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowCheckmark() {
    if (Graphic* mark = graphic.get()) mark->SetEnabled(isOn_);
}

}  // namespace engine
