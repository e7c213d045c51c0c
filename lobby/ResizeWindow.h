#pragma once
// A window that fits its contents a moment after it becomes active (so its children
// have laid themselves out): the first child's width across, the active children's
// heights stacked down, each with its spacing, plus the margins.
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

class ResizeWindow : public engine::Behaviour {
public:
    static constexpr float kFitDelay = 0.03f;

    engine::Ref<engine::RectTransform> winRect;
    std::vector<engine::Ref<engine::RectTransform>> childRect;
    bool Horizontal = false;
    bool Vertical = false;
    float UD = 0.0f;  // extra height
    float LR = 0.0f;  // extra width
    float space = 0.0f;
    float MinWidth = 0.0f;
    float MinHeight = 0.0f;

    void OnEnable() override;
    // The size the window gets from its children now.
    engine::Vec2 FittedSize() const;

private:
    engine::Routine Fit();
};
