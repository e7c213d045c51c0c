/*
 * Runs one sword from its slot through its dashes to its end. StartAttack resets the state and
 * starts Attack, which waits for Ready and then loops: ChooseTarget picks an enemy, and Dash or
 * Return moves the sword. OnTriggerEnter2D works alongside the loop, dealing the damage, lowering
 * attackCount and recording the enemy hit, which the next ChooseTarget reads.
 */
#include "skills/AuraSwordChild.h"

#include <algorithm>

#include "battle/BattleMath.h"
#include "battle/EnemyController.h"
#include "battle/GameSceneManager.h"
#include "battle/PlayerController.h"
#include "battle/TargetObjectCheck.h"
#include "core/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "skills/AuraSword.h"

namespace {

bool Paused() { return GameSceneManager::Instance()->isPause; }

}  // namespace

void AuraSwordChild::StartAttack() {
    targetPos = {};
    targetEnemy.reset();
    lastEnemy.reset();
    moveTime = 0.0f;
    SetCollider(false);
    defaultRot = transform()->rotation();
    attackCount = startCount;
    const PlayerController* hero = GameSceneManager::player.get();
    // Fixed for the whole attack: with the default share, an ATK of 100 gives 120 per hit even if
    // ATK changes later.
    damage = hero ? hero->stat.ATK * damageShare : 0.0f;
    setPosition = transform()->position();
    StartRoutine(Attack());
}

engine::Vec2 AuraSwordChild::Home() const {
    // Read anew on each frame of Ready and Return, so the sword keeps up with a moving slot.
    return homeSlot ? homeSlot->transform().position() : transform()->position();
}

void AuraSwordChild::SetCollider(bool on) {
    if (capCol) capCol->SetEnabled(on);
}

engine::Routine AuraSwordChild::Attack() {
    co_await Ready();
    for (;;) {
        if (Paused()) {
            co_await engine::NextFrame{};
            continue;
        }
        // Tested only between moves, so the dash that spends the last count still flies to its
        // end. Taking one off quantityCheck is what lets the aura's dial refill after the last
        // sword.
        if (attackCount < 1) {
            if (AuraSword* aura = parent.get()) aura->quantityCheck -= 1;
            gameObject()->SetActive(false);
            co_return;
        }
        ChooseTarget();
        if (targetPos) {
            co_await Dash();
        } else {
            co_await Return();
        }
    }
}

engine::Routine AuraSwordChild::Ready() {
    const float startRot = transform()->rotation();
    moveTime = 0.0f;
    while (moveTime < 1.0f) {
        if (!Paused()) {
            moveTime = std::min(moveTime + engine::Time::deltaTime * kReadyRate, 1.0f);
            transform()->SetPosition(engine::Vec2::Lerp(setPosition, Home(), moveTime));
            transform()->SetRotation(BattleMath::LerpAngle(startRot, defaultRot, moveTime));
        }
        co_await engine::NextFrame{};
    }
    co_await engine::Seconds{kReadyPause};
}

// A new target after a hit; the same one again after a dash that missed it.
void AuraSwordChild::ChooseTarget() {
    if (lastEnemy && lastEnemy->Hp <= 0.0f) lastEnemy.reset();
    if (targetEnemy && targetEnemy->Hp <= 0.0f) targetEnemy.reset();
    // lastEnemy holds targetEnemy as it was at the previous choice. If the two are equal, the last
    // dash brought no different enemy, so the target is kept while its object is active.
    if (targetPos && targetEnemy == lastEnemy && targetPos->activeInHierarchy()) return;
    lastEnemy = targetEnemy;
    targetPos = {};
    if (!targetChecker) return;
    std::vector<engine::ObjectHandle>& list = targetChecker->enemyList;
    // `list` is a reference, so this prunes the checker's own list; the count below then covers
    // active enemies only.
    std::erase_if(list, [](const engine::ObjectHandle& enemy) { return !enemy || !enemy->activeInHierarchy(); });
    const int count = static_cast<int>(list.size());
    // Ids spread the swords out: with 3 enemies, Ids 0 to 2 take their own entries and Id 3 takes
    // a random one.
    if (count > Id) {
        targetPos = list[static_cast<size_t>(Id)];
    } else if (count > 1) {
        targetPos = list[static_cast<size_t>(engine::Random::Range(0, count))];
    } else if (count == 1) {
        targetPos = list.front();
    }
    if (!targetPos) return;
    const engine::Vec2 toward = targetPos->transform().position() - transform()->position();
    angle = BattleMath::Atan2(toward.y, toward.x) * BattleMath::kRadToDeg;
}

engine::Routine AuraSwordChild::Dash() {
    setPosition = transform()->position();
    const engine::Vec2 dir = (targetPos->transform().position() - setPosition).normalized();
    // The end point lies beyond the enemy and is fixed at the start: a target 200 away with
    // dashLength 500 makes a dash of 700, flown in a seventh of a second whatever the distance.
    setTargetPos = targetPos->transform().position() + dir * dashLength;
    // Dash leaves the collider on when it ends, so it is switched off first to be freshly enabled
    // for each dash.
    SetCollider(false);
    SetCollider(true);
    isAttack = false;
    isMoving = true;
    transform()->SetRotation(angle + 90.0f);
    SoundManager::Instance()->PlaySFX(dashSound);
    moveTime = 0.0f;
    while (moveTime < 1.0f) {
        if (!Paused()) {
            moveTime = std::min(moveTime + engine::Time::deltaTime * kDashRate, 1.0f);
            transform()->SetPosition(engine::Vec2::Lerp(setPosition, setTargetPos, moveTime));
        }
        co_await engine::NextFrame{};
    }
    isMoving = false;
}

engine::Routine AuraSwordChild::Return() {
    SetCollider(false);
    isReturn = true;
    transform()->SetRotation(defaultRot);
    setPosition = transform()->position();
    moveTime = 0.0f;
    // Costs no count. The slot is reached after 0.1 s and held until 0.12 s, then Attack looks for
    // a target again.
    while (moveTime < kReturnEnd) {
        if (!Paused()) {
            moveTime = std::min(moveTime + engine::Time::deltaTime * kReturnRate, kReturnEnd);
            transform()->SetPosition(engine::Vec2::Lerp(setPosition, Home(), std::min(moveTime, 1.0f)));
        }
        co_await engine::NextFrame{};
    }
    isReturn = false;
}

void AuraSwordChild::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other->CompareTag(enemyId)) return;
    auto* enemy = other->GetComponent<EnemyController>();
    if (!enemy) return;
    // Only the first enemy of a dash lowers attackCount, as Dash clears isAttack; cutting three
    // enemies damages all three for one count.
    if (!isAttack) {
        isAttack = true;
        attackCount -= 1;
    }
    targetEnemy = enemy;
    const PlayerController* hero = GameSceneManager::player.get();
    enemy->TakeDamage(damage, hero ? hero->KnockBackPow : 0.0f, false);
}
