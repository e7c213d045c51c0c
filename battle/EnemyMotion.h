#pragma once
// The few moves of a one-sprite enemy, posed by hand on its sprite: a bob while
// walking, a flinch when hit, a lunge when striking. Hundreds of enemies share the
// field, so this stays a few multiplications a frame instead of an animator each.
#include "engine/math/Vec2.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

class EnemyMotion {
public:
    enum class Move { Idle, Hit, Attack };

    static constexpr float kWalkPeriod = 0.4f;
    static constexpr float kIdlePeriod = 1.2f;
    static constexpr float kBob = 2.0f;
    static constexpr float kHitLength = 0.2f;
    static constexpr float kHitSquash = 0.18f;
    static constexpr float kAttackLength = 0.3f;
    static constexpr float kLunge = 4.0f;

    float speed = 1.0f;  // 0 holds the pose
    bool enabled = true;

    void Bind(engine::GameObject& sprite);
    void SetWalk(bool walk) { walking_ = walk; }
    bool walking() const { return walking_; }
    // Plays a one-shot move from its start; it returns to idle by itself.
    void Play(Move move);
    Move current() const { return move_; }
    // Back to idle and the rest pose, as when the enemy is switched on again.
    void Reset();
    void Advance(float deltaTime);

private:
    void Pose(engine::Vec2 offset, float squash);

    engine::ObjectHandle sprite_;
    engine::Vec2 rest_;
    bool walking_ = false;
    Move move_ = Move::Idle;
    float moveTime_ = 0.0f;
    float cycle_ = 0.0f;
};
