/*
 * Flies one pooled shot from the hero to the target. Each enabling hides the shot and starts Fly,
 * which waits out the release delay, aims once and then moves in a straight line. The flight ends
 * in Hide, either from Fly when the range is used up or from the trigger callback on a hit, and
 * Hide gives the object back to its pool.
 */
#include "battle/Projectile.h"

#include "battle/BattleMath.h"
#include "battle/EnemyController.h"
#include "battle/GameSceneManager.h"
#include "battle/HeroFigure.h"
#include "battle/ObjectPoolManager.h"
#include "battle/PlayerController.h"
#include "core/BoxManager.h"
#include "core/Global.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

void Projectile::OnEnable() {
    if (!activated_) FirstActivation();
    Show(false);
    StartRoutine(Fly());
}

// The shot takes the picture of the arrows in the hero's hands; the second hand wins.
void Projectile::FirstActivation() {
    activated_ = true;
    // The range is compared with a squared distance: an ATKRange of 4 gives 400, a reach of 20
    // units.
    if (const PlayerController* hero = GameSceneManager::player.get()) range = hero->ATKRange() * kRangeScale;
    for (int hand = 0; hand <= 1; ++hand) {
        const auto item = BoxManager::Instance()->GetEquipwithSlot(hand);
        if (item && item->ID >= 0 && item->Type == kArrowType && sprite) {
            sprite->sprite = ItemSprites::For(hand, item->ID).first;
        }
    }
}

engine::Routine Projectile::Fly() {
    co_await engine::Seconds{kReleaseDelay};
    PlayerController* hero = GameSceneManager::player.get();
    if (!hero) co_return;
    // Attack, start and target are read after the delay, so the shot leaves from where the hero
    // stands at release.
    damage = hero->ATK();
    transform()->SetPosition(hero->transform()->position());
    hero->GetTargetPos();
    dir = (hero->targetPos - transform()->position()).normalized();
    angle = BattleMath::Atan2(dir.y, dir.x) * BattleMath::kRadToDeg;
    transform()->SetRotation(angle);
    Show(true);
    dist = 0.0f;
    for (;;) {
        if (!GameSceneManager::Instance()->isPause) {
            // Measured before the move and from the hero's present place, so a hero walking after
            // the shot extends its flight.
            dist = (transform()->position() - hero->transform()->position()).sqrMagnitude();
            transform()->Translate(dir * speed * engine::Time::deltaTime);
            if (dist >= range) break;
        }
        co_await engine::NextFrame{};
        // The hero can disappear during the wait, and the next pass would use the raw pointer
        // taken above.
        if (!GameSceneManager::player) co_return;
    }
    Hide();
}

void Projectile::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other->CompareTag(enemyId)) return;
    // The shot is spent even if the collider has no EnemyController or the hero is gone.
    Hide();
    const PlayerController* hero = GameSceneManager::player.get();
    if (auto* enemy = other->GetComponent<EnemyController>(); enemy && hero) {
        enemy->TakeDamage(damage, hero->KnockBackPow, false);
    }
}

void Projectile::Show(bool on) {
    if (sprite) sprite->SetEnabled(on);
    if (collider) collider->SetEnabled(on);
}

void Projectile::Hide() {
    Show(false);
    ObjectPoolManager::Instance()->PushToPool(ProjectileID, gameObject());
}
