#include "battle/ObjectMovement.h"

#include "battle/BattleMath.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace {

// Diagonals keep their unit steps on both axes: they slide farther than the straight ones.
engine::Vec2 StepOf(Direction direction) {
    switch (direction) {
        case Direction::Up: return {0.0f, 1.0f};
        case Direction::Down: return {0.0f, -1.0f};
        case Direction::Left: return {-1.0f, 0.0f};
        case Direction::Right: return {1.0f, 0.0f};
        case Direction::Diagonal_UR: return {1.0f, 1.0f};
        case Direction::Diagonal_UL: return {-1.0f, 1.0f};
        case Direction::Diagonal_DR: return {1.0f, -1.0f};
        case Direction::Diagonal_DL: return {-1.0f, -1.0f};
    }
    return {};
}

}  // namespace

void ObjectMovement::Start() {
    if (setStartPosHere) startPos = transform()->position();
    Dir(direction);
}

void ObjectMovement::Dir(Direction newDirection) {
    direction = newDirection;
    slide_ = StepOf(direction) * distance;
}

void ObjectMovement::OnEnable() { StartRoutine(Slide()); }

// Waits before each step, so the first step of the first run comes after Start.
engine::Routine ObjectMovement::Slide() {
    time_ = 0.0f;
    while (time_ < 1.0f) {
        co_await engine::Seconds{0.02f};
        time_ += engine::Time::deltaTime * moveSpeed;
        const float progress = BattleMath::Clamp01(engine::Evaluate(curve, time_));
        transform()->SetPosition(startPos + slide_ * progress);
    }
}
