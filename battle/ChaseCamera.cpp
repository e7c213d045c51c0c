/*
 * Eases the camera towards the current hero on each physics step and clamps the result to the
 * limits; without a hero it stays where it is.
 */
#include "battle/ChaseCamera.h"

#include <algorithm>

#include "battle/BattleContext.h"
#include "battle/BattleMath.h"
#include "engine/core/Time.h"

void ChaseCamera::FixedUpdate() {
    const engine::GameObject* hero = BattleContext::CurrentHero();
    if (!hero) return;
    const engine::Vec2 current = transform()->position();
    // Capped at 1, so a long step lands on the hero instead of overshooting.
    const float fraction = BattleMath::Clamp01(engine::Time::deltaTime * chasingSpeed);
    const engine::Vec2 next = current + (hero->transform().position() - current) * fraction;
    transform()->SetPosition({std::clamp(next.x, minlimitX, maxlimitX), std::clamp(next.y, minlimitY, maxlimitY)});
}
