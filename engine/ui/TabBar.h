#pragma once
// Declares a window's row of tabs so that keyboard and gamepad can switch them
// (Q/E, the shoulder buttons). Add it to the window's root and `Add` the tab buttons
// in their order; a click on a tab, by pointer or by key, makes it the current one.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace engine {

class TabBar : public Behaviour {
public:
    void Add(Button& tab);
    // Presses the tab `step` places away from the current one, wrapping around and
    // skipping hidden or non-interactable tabs. False when no other tab can be pressed.
    bool Step(int step);

    int current() const { return current_; }
    const std::vector<Ref<Button>>& tabs() const { return tabs_; }

private:
    std::vector<Ref<Button>> tabs_;
    int current_ = 0;
};

}  // namespace engine
