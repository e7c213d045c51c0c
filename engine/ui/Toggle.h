#pragma once
// An on/off switch. In a ToggleGroup at most one toggle is on; unless the group allows
// switching off, the one that is on stays on until another one is turned on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;  // only on a real change
    Ref<Graphic> graphic;  // the check mark, enabled while on

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& eventData) override;
    // Also picks up a check mark assigned after the toggle was set.
    void LateUpdate() override;
    void OnDestroy() override { SetGroup(nullptr); }

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    bool GroupKeepsOn() const;
    void ShowCheckmark();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
