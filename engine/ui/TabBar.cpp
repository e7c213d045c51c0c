/*
 * Remembers which tab was clicked last and clicks the next usable one on request.
 */
#include "engine/ui/TabBar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void TabBar::Add(Button& tab) {
    const int index = static_cast<int>(tabs_.size());
    tabs_.emplace_back(&tab);
    // The listener belongs to the button and may outlive this bar, so it holds a Ref and checks
    // it.
    tab.onClick.AddListener([self = Ref<TabBar>(this), index] {
        if (self) self->current_ = index;
    });
}

bool TabBar::Step(int step) {
    const int count = static_cast<int>(tabs_.size());
    if (count == 0 || step == 0) return false;
    const int direction = step > 0 ? 1 : -1;
    // Stops short of a full round, so the current tab is not pressed again.
    for (int offset = 1; offset < count; ++offset) {
        // The second modulo lifts negatives: from tab 0 of 4 going back, -1 becomes 3.
        const int index = ((current_ + direction * offset) % count + count) % count;
        Button* tab = tabs_[static_cast<size_t>(index)].get();
        if (!tab || !tab->isActiveAndEnabled() || !tab->IsInteractable()) continue;
        tab->OnPointerClick(PointerEventData{});
        current_ = index;
        return true;
    }
    return false;
}

}  // namespace engine
