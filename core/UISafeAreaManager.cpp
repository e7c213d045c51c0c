/*
 * Expresses the safe area as fractions of the canvas's reference size, sets them as the panel's
 * anchors, and polls the orientation to repeat this after a turn.
 */
#include "core/UISafeAreaManager.h"

void UISafeAreaManager::Awake() {
    panel = &engine::RectTransform::Of(*gameObject());
    Fit();
}

void UISafeAreaManager::OnEnable() { StartRoutine(WatchOrientation()); }

void UISafeAreaManager::Fit() {
    const engine::Rect safe = engine::UiScreen::safeArea;
    const engine::Vec2 screen = engine::Canvas::kReferenceSize;
    panel->SetAnchors({safe.x / screen.x, safe.y / screen.y}, {safe.xMax() / screen.x, safe.yMax() / screen.y});
    // Remembered with each fit, so that the watcher fits once per turn and not at every check.
    lastOrientation = engine::UiScreen::orientation;
}

engine::Routine UISafeAreaManager::WatchOrientation() {
    for (;;) {
        co_await engine::Seconds(kCheckSeconds);
        if (engine::UiScreen::orientation != lastOrientation) Fit();
    }
}
