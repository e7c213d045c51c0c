#include "lobby/TopPopupCloser.h"

#include "engine/ui/EventSystem.h"

void TopPopupCloser::CloseTopPopup() {
    // Reverse iterators rather than a reversed view: the fuzzing build's clang cannot
    // compile the standard library's views.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        const Popup& popup = *it;
        if (!popup.window || !popup.window->activeInHierarchy()) continue;
        engine::Button* close = popup.closeButton.get();
        if (close && close->isActiveAndEnabled() && close->IsInteractable()) close->onClick.Invoke();
        return;
    }
    if (whenNoneOpen) whenNoneOpen();
}

void TopPopupCloser::OnEnable() {
    events_ = engine::EventSystem::current();
    if (!events_) return;
    backListener_ = events_->onBack.AddListener([self = engine::Ref<TopPopupCloser>(this)] {
        if (self) self->CloseTopPopup();
    });
}

// The event system may already be gone when the world shuts down.
void TopPopupCloser::OnDisable() {
    if (events_ && events_ == engine::EventSystem::current()) events_->onBack.RemoveListener(backListener_);
    events_ = nullptr;
}
