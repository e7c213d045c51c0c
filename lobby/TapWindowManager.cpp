/*
 * Switches the open tab: both change methods leave at once for the tab already open or an id with
 * neither button nor window, otherwise they hide the old window, show the new one and store the id
 * in lastTap. TapChange marks the tab by position, TapColorChange by picture.
 */
#include "lobby/TapWindowManager.h"

namespace {

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int id) {
    if (id < 0 || id >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(id)].get();
}

}  // namespace

bool TapWindowManager::IsTab(int id) const { return At(tapButtons, id) || At(windows, id); }

void TapWindowManager::TapChange(int id) {
    if (id == lastTap || !IsTab(id)) return;
    // The move is relative, so the button of the starting lastTap must already stand raised.
    if (engine::RectTransform* open = At(tapButtons, lastTap)) {
        open->SetAnchoredPosition(open->anchoredPosition() + engine::Vec2{0.0f, -kRaise});
    }
    SetWindow(lastTap, false);
    if (engine::RectTransform* next = At(tapButtons, id)) {
        next->SetAnchoredPosition(next->anchoredPosition() + engine::Vec2{0.0f, kRaise});
    }
    SetWindow(id, true);
    lastTap = id;
}

void TapWindowManager::TapColorChange(int id) {
    if (id == lastTap || !IsTab(id)) return;
    SetPicture(lastTap, Off);
    SetPicture(id, On);
    SetWindow(lastTap, false);
    SetWindow(id, true);
    lastTap = id;
}

void TapWindowManager::SetWindow(int id, bool active) {
    if (engine::GameObject* window = At(windows, id)) window->SetActive(active);
}

void TapWindowManager::SetPicture(int id, const std::string& sprite) {
    if (engine::Image* image = At(tapBtnImages, id)) image->sprite = sprite;
}
