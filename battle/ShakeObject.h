#pragma once
// Jitters its object about its place for a while: the level-up slot machine and
// skills shake the camera with it.
#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"

class ShakeObject : public engine::Behaviour {
public:
    bool resetPos = false;
    bool dirX = true;
    bool dirY = true;
    engine::Vec2 restPos;
    float elapsed = 0.0f;
    float x = 0.0f;
    float y = 0.0f;

    void Start() override;
    // A new shake replaces a running one.
    void ShakeObj(float duration, float magnitude);

private:
    engine::Routine Shake(float duration, float magnitude);
    void UndoOffset();

    engine::RoutineHandle shakeCo;
};
