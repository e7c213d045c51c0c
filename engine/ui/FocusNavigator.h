#pragma once
// Keyboard and gamepad control of the UI: one control holds the focus and shows a
// highlight; steps move it to the nearest reachable control in their direction,
// submit presses it, tab steps switch the tabs of a TabBar and KeyShortcuts press
// their buttons.
//
// A control is reachable when it is active, enabled, interactable, `navigable`, and
// the pointer would hit it at its centre: a popup's shade therefore keeps the focus
// inside the popup without the popup declaring anything.
//
// It joins the frame loop as a FrameSystem. Input submitted before PollInput is
// handled there (listeners may open and close windows); the focus is checked again
// and the highlight placed after LateUpdate, so a window opened during the frame
// shows its highlight in the same frame. The highlight is a child object of the
// focused control and is destroyed with it or with the scene.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/Handle.h"
#include "engine/ui/NavigationInput.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class FocusNavigator : public FrameSystem {
public:
    static constexpr size_t kHistory = 8;
    static constexpr float kLargeShare = 0.5f;
    static constexpr float kSideWeight = 2.0f;

    explicit FocusNavigator(World& world);
    ~FocusNavigator() override;
    FocusNavigator(const FocusNavigator&) = delete;
    FocusNavigator& operator=(const FocusNavigator&) = delete;

    static FocusNavigator* current() { return current_; }

    // The game's look for the highlight.
    std::string highlightSprite;
    Borders highlightBorder;
    float highlightPadding = 3.0f;
    // While set nothing is focused or pressed (the keys steer something else).
    bool suspended = false;

    void Submit(const NavigationInput& input);
    void PollInput() override;
    void AfterLateUpdate() override;
    void SceneUnloaded() override;

    Selectable* focused() const { return focused_.get(); }
    bool highlightShown() const { return highlight_ && highlight_->activeSelf(); }
    // Focuses `control` when it is reachable; false otherwise.
    bool Focus(Selectable& control);

    // The reachable controls, in creation order.
    std::vector<Selectable*> Reachable() const;
    // The control a window opens with: a `defaultFocus` one, else the first in reading
    // order (top to bottom, left to right) among the larger ones, so a small close
    // button in a corner does not take it.
    static Selectable* DefaultOf(const std::vector<Selectable*>& controls);
    // The nearest control from `from` whose centre lies ahead in `direction` (a unit
    // axis), weighing sideways distance double; null when none lies ahead.
    static Selectable* NearestInDirection(const std::vector<Selectable*>& controls, const Selectable& from,
                                          Vec2 direction);

private:
    void Handle(const NavigationInput& input);
    void Step(Vec2 direction);
    void PressFocused();
    void SwitchTab(int step);
    void PressShortcuts(const std::vector<std::string>& keys);
    void Refocus();
    void SetFocus(Selectable* control);
    void PlaceHighlight();
    void HideHighlight();
    bool IsReachable(const Selectable& control) const;

    World& world_;
    NavigationInput pending_;
    Ref<Selectable> focused_;
    std::vector<Ref<Selectable>> history_;  // earlier focus, newest last
    ObjectHandle highlight_;
    bool pointerMode_ = false;

    inline static FocusNavigator* current_ = nullptr;
};

}  // namespace engine
