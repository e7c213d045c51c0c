#pragma once
// Keeps its panel inside the screen's safe area (clear of a notch or a camera hole),
// fitting again when the phone is turned over.
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

class UISafeAreaManager : public engine::Behaviour {
public:
    static constexpr float kCheckSeconds = 0.1f;

    void Awake() override;
    void OnEnable() override;

private:
    void Fit();
    engine::Routine WatchOrientation();

    engine::Ref<engine::RectTransform> panel;
    engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::LandscapeLeft;
};
