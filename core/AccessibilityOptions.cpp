/*
 * Copies the accessibility flags from a settings record into static values, where anything but 1
 * counts as off, and pushes the resulting text scale to the engine after each change.
 */
#include "core/AccessibilityOptions.h"

#include "core/records/GameSetting.h"
#include "engine/ui/Text.h"

namespace {

// Indexed by AccessibilityOption, so the entries must follow the order of the enum.
constexpr int GameSetting::*kFields[AccessibilityOptions::kCount] = {
    &GameSetting::ScreenShakeOff, &GameSetting::ReducedFlash, &GameSetting::DamageNumbersOff, &GameSetting::LargeText,
    &GameSetting::SafeOutline};

}  // namespace

int AccessibilityOptions::Stored(const GameSetting& setting, AccessibilityOption option) {
    return setting.*kFields[Index(option)];
}

void AccessibilityOptions::Mirror(const GameSetting& setting) {
    for (int i = 0; i < kCount; ++i) values_[static_cast<size_t>(i)] = setting.*kFields[i] == 1 ? 1 : 0;
    Apply();
}

void AccessibilityOptions::Set(AccessibilityOption option, int value) {
    values_[Index(option)] = value == 1 ? 1 : 0;
    Apply();
}

void AccessibilityOptions::Apply() {
    engine::Text::sizeScale = On(AccessibilityOption::LargeText) ? kLargeTextScale : 1.0f;
}
