#pragma once
// The lobby's popups, each built hidden under the popup canvas.
#include "core/AlertPopup.h"
#include "core/SettingPopup.h"
#include "engine/ui/RectTransform.h"

struct SettingWindow {
    SettingPopup* popup = nullptr;
    engine::Button* close = nullptr;
    engine::Button* joystickClose = nullptr;  // of the joystick panel inside the window
    engine::ObjectHandle accessibilityPanel;
    engine::Button* accessibilityClose = nullptr;
};

SettingWindow BuildSettingWindow(engine::RectTransform& canvas);
AlertPopup* BuildAlertPopup(engine::RectTransform& canvas);
