#pragma once
// The lobby's popups, each built hidden under the popup canvas.
#include <functional>
#include <string_view>

#include "core/AlertPopup.h"
#include "core/SettingPopup.h"
#include "core/UiFactory.h"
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

// The frame every lobby popup shares: a shade that holds the pointer off the lobby and a
// framed window with a ribbon title; and the window's close button.
struct PopupWindow {
    engine::RectTransform* rect = nullptr;
    engine::Text* title = nullptr;
};
PopupWindow BuildPopupWindow(engine::RectTransform& popup, const UiRect& rect, std::string_view title);
engine::Button* BuildPopupClose(engine::RectTransform& window, std::function<void()> close);
