/*
 * Sizes a window from its children shortly after each enable, never going below the minimum width
 * and height.
 */
#include "lobby/ResizeWindow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

void ResizeWindow::OnEnable() { StartRoutine(Fit()); }

engine::Routine ResizeWindow::Fit() {
    co_await engine::Seconds{kFitDelay};
    // Checked after the wait, since the window may have gone in the meantime.
    if (!winRect) co_return;
    const engine::Vec2 size = FittedSize();
    winRect->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, size.x);
    winRect->SetSizeWithCurrentAnchors(engine::Axis::Vertical, size.y);
}

engine::Vec2 ResizeWindow::FittedSize() const {
    float width = LR;
    if (Horizontal && !childRect.empty() && childRect.front()) width += childRect.front()->size().x;
    float height = UD;
    // Every active child adds its own spacing, the last one too: with UD 20, space 5 and heights
    // 40 and 60 the result is 20 + 45 + 65 = 130. Inactive children add nothing.
    if (Vertical) {
        for (const auto& child : childRect) {
            if (child && child->gameObject()->activeSelf()) height += child->size().y + space;
        }
    }
    return {std::max(width, MinWidth), std::max(height, MinHeight)};
}
