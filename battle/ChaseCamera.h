#pragma once
// The battle camera trailing the hero, one fraction of the gap per physics step.
#include "engine/scene/Behaviour.h"

class ChaseCamera : public engine::Behaviour {
public:
    float chasingSpeed = 0.0f;
    float minlimitX = 0.0f;
    float maxlimitX = 0.0f;
    float minlimitY = 0.0f;
    float maxlimitY = 0.0f;

    void FixedUpdate() override;
};
