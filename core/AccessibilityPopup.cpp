/*
 * Shows and switches the accessibility flags and vsync. Opening fills the labels from the stored
 * settings; a press reads the stored flag, inverts it, saves it through BoxManager, updates the
 * live copy and rewrites that one label. Without a settings record the option labels stay as they
 * are and a press on an option does nothing.
 */
#include "core/AccessibilityPopup.h"

#include <string_view>

#include "core/BoxManager.h"
#include "engine/platform/Services.h"

namespace {

struct OptionText {
    std::string_view caption;
    std::string_view off;  // value 0: the game as it always was
    std::string_view on;
};

// Rows follow the order of AccessibilityOption. For the options that switch something off, value 1
// reads OFF: ScreenShakeOff = 1 gives "화면 흔들림 : OFF".
constexpr OptionText kTexts[AccessibilityOptions::kCount] = {
    {"화면 흔들림", "ON", "OFF"},
    {"피격 번쩍임", "보통", "약하게"},
    {"피해 숫자", "ON", "OFF"},
    {"글자 크기", "100%", "125%"},
    {"강화 적 표시", "색상", "색상+모양"},
};

}  // namespace

std::string AccessibilityPopup::Label(AccessibilityOption option, int value) {
    const OptionText& text = kTexts[static_cast<size_t>(option)];
    return std::string(text.caption) + " : " + std::string(value == 1 ? text.on : text.off);
}

std::string AccessibilityPopup::VsyncLabel() {
    if (!engine::Services::vsync) return "수직 동기화 : -";
    return std::string("수직 동기화 : ") + (engine::Services::vsync() ? "ON" : "OFF");
}

void AccessibilityPopup::SwitchVsync() {
    if (!engine::Services::vsync || !engine::Services::setVsync) return;
    engine::Services::setVsync(!engine::Services::vsync());
    // The label asks the service again, so it shows the state that took effect, not the one
    // requested.
    if (engine::Text* label = vsyncLabel.get()) label->text = VsyncLabel();
}

void AccessibilityPopup::OnEnable() {
    if (engine::Text* label = vsyncLabel.get()) label->text = VsyncLabel();
    const auto setting = BoxManager::Instance()->GetSetting();
    if (!setting) return;
    for (int i = 0; i < AccessibilityOptions::kCount; ++i) {
        const auto option = static_cast<AccessibilityOption>(i);
        if (engine::Text* label = labels[static_cast<size_t>(i)].get()) {
            label->text = Label(option, AccessibilityOptions::Stored(*setting, option));
        }
    }
}

void AccessibilityPopup::Switch(AccessibilityOption option) {
    BoxManager* box = BoxManager::Instance();
    const auto setting = box->GetSetting();
    if (!setting) return;
    // Anything but 1 counts as off and turns into 1.
    const int value = AccessibilityOptions::Stored(*setting, option) == 1 ? 0 : 1;
    box->AccessibilitySetting(option, value);
    AccessibilityOptions::Set(option, value);
    if (engine::Text* label = labels[static_cast<size_t>(option)].get()) label->text = Label(option, value);
}
