#pragma once
// Lays its objects out on an ellipse around its own object, every frame.
#include <vector>

#include "engine/scene/GameObject.h"

class SettingCirclePos : public engine::Behaviour {
public:
    std::vector<engine::ObjectHandle> objs;
    float disX = 0.0f;
    float disY = 0.0f;

    void Update() override;
};
