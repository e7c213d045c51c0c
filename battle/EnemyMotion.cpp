/*
 * Poses the sprite as offsets from the rest position that Bind records, so Advance does nothing
 * until Bind has run. Each Advance picks one pose: an unfinished hit or attack first, otherwise
 * the looping bob.
 */
#include "battle/EnemyMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace {

// 0 at both ends of a move, 1 at its middle.
float Arc(float progress) {
    const float p = std::min(progress, 1.0f);
    return 4.0f * p * (1.0f - p);
}

}  // namespace

void EnemyMotion::Bind(engine::GameObject& sprite) {
    sprite_ = &sprite;
    rest_ = sprite.transform().localPosition;
}

void EnemyMotion::Play(Move move) {
    move_ = move;
    moveTime_ = 0.0f;
}

void EnemyMotion::Reset() {
    move_ = Move::Idle;
    moveTime_ = cycle_ = 0.0f;
    speed = 1.0f;
    enabled = true;
    Pose({}, 0.0f);
}

void EnemyMotion::Advance(float deltaTime) {
    if (!enabled || !sprite_) return;
    const float step = deltaTime * speed;
    moveTime_ += step;
    if (move_ == Move::Hit && moveTime_ < kHitLength) {
        Pose({}, kHitSquash * Arc(moveTime_ / kHitLength));
        return;
    }
    if (move_ == Move::Attack && moveTime_ < kAttackLength) {
        Pose({kLunge * Arc(moveTime_ / kAttackLength), 0.0f}, 0.0f);
        return;
    }
    // A one-shot that has just run out falls through to here, so the same call already poses the
    // bob.
    move_ = Move::Idle;
    const float period = walking_ ? kWalkPeriod : kIdlePeriod;
    // The cycle is a fraction of a period: 0.1 s at walking pace adds 0.25. Switching between
    // walking and idling therefore keeps the phase.
    cycle_ = std::fmod(cycle_ + step / period, 1.0f);
    const float height = walking_ ? kBob : kBob * 0.4f;
    Pose({0.0f, height * Arc(cycle_)}, 0.0f);
}

void EnemyMotion::Pose(engine::Vec2 offset, float squash) {
    if (!sprite_) return;
    engine::Transform& t = sprite_->transform();
    t.localPosition = rest_ + offset;
    t.localScale = {1.0f + squash * 0.5f, 1.0f - squash};
}
