/*
 * Makes a pick-up hop away from the hero and then chase it, once a trigger with the magnet's tag
 * touches it. The trigger callback starts a single routine, and isFollow blocks further starts
 * until the object is disabled.
 */
#include "battle/MagneticAnim.h"

#include "battle/BattleContext.h"
#include "battle/BattleMath.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

void MagneticAnim::Awake() { body_ = gameObject()->GetComponent<engine::Rigidbody2D>(); }

// The hop starts from where the magnet first caught the pick-up: taking the start
// anew on every step would stretch the hop far beyond its length.
void MagneticAnim::OnTriggerStay2D(engine::Collider2D* other) {
    if (!body_ || isFollow || !other->CompareTag(magnetic) || BattleContext::Paused()) return;
    startPosition = body_->position();
    StartRoutine(Magnet());
}

// Clearing the flag lets the same object be caught again after it is re-enabled.
void MagneticAnim::OnDisable() { isFollow = false; }

engine::Routine MagneticAnim::Magnet() {
    isFollow = true;
    magneticTime = 0.0f;
    dir = TowardHero();
    // Without a hero the direction is zero and the hop ends where it began.
    const engine::Vec2 hopEnd = startPosition - dir * kHopDistance;
    while (magneticTime < 1.0f) {
        if (!BattleContext::Paused()) {
            // At 7.5 per second the hop takes about 0.13 seconds; a pause freezes it midway.
            magneticTime += engine::Time::deltaTime * kHopSpeed;
            body_->MovePosition(BattleMath::Slerp(startPosition, hopEnd, magneticTime));
        }
        co_await engine::NextFrame{};
    }
    while (true) {
        if (BattleContext::Paused()) {
            // The body would otherwise coast on with its last velocity during a pause.
            body_->SetVelocity({});
        } else {
            // Aimed afresh each frame, since the hero keeps moving.
            dir = TowardHero();
            body_->SetVelocity(dir * kPull * engine::Time::deltaTime);
        }
        co_await engine::NextFrame{};
    }
}

engine::Vec2 MagneticAnim::TowardHero() const {
    const engine::GameObject* hero = BattleContext::CurrentHero();
    if (!hero) return {};
    return (hero->transform().position() - body_->position()).normalized();
}
