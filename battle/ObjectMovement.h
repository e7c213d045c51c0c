#pragma once
// Slides its object from a start point along one of eight directions, paced by
// a 0-1 curve, each time it is switched on.
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"

enum class Direction { Up, Down, Left, Right, Diagonal_UR, Diagonal_UL, Diagonal_DR, Diagonal_DL };

class ObjectMovement : public engine::Behaviour {
public:
    std::vector<engine::FloatKey> curve{{.time = 0.0f, .value = 0.0f}, {.time = 1.0f, .value = 1.0f}};
    Direction direction = Direction::Up;
    float distance = 0.0f;
    float moveSpeed = 1.0f;
    bool setStartPosHere = false;
    engine::Vec2 startPos;

    void Start() override;
    void OnEnable() override;
    // Recomputes the slide vector.
    void Dir(Direction newDirection);

private:
    engine::Routine Slide();

    engine::Vec2 slide_;
    float time_ = 0.0f;
};
