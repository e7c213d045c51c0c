#pragma once
// The accessibility and display panel of the settings window: one button per
// option, each switching it, storing it in the save at once and applying it at once;
// and the window's vsync, which the platform remembers with the window.
#include <array>
#include <string>

#include "core/AccessibilityOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class AccessibilityPopup : public engine::Behaviour {
public:
    // Button labels, in the order of AccessibilityOption.
    std::array<engine::Ref<engine::Text>, AccessibilityOptions::kCount> labels;
    engine::Ref<engine::Text> vsyncLabel;

    void Switch(AccessibilityOption option);
    static std::string Label(AccessibilityOption option, int value);
    // Without a window (headless) there is no vsync to switch.
    void SwitchVsync();
    static std::string VsyncLabel();

    // Opening the panel shows the stored values.
    void OnEnable() override;
};
