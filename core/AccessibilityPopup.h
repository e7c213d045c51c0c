#pragma once
// The accessibility panel of the settings window: one button per option, each
// switching it, storing it in the save at once and applying it at once.
#include <array>

#include "core/AccessibilityOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class AccessibilityPopup : public engine::Behaviour {
public:
    // Button labels, in the order of AccessibilityOption.
    std::array<engine::Ref<engine::Text>, AccessibilityOptions::kCount> labels;

    void Switch(AccessibilityOption option);
    static std::string Label(AccessibilityOption option, int value);

    // Opening the panel shows the stored values.
    void OnEnable() override;
};
