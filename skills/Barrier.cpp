/*
 * Keeps a shield on the hero until its Hp or its time is used up. Init registers it with the hero
 * and starts two routines, one following the hero and one counting down; TakeDamage lowers Hp.
 * Both CountDown and TakeDamage lead to End, which plays the closing animation, and its event
 * calls HideObject to unregister and pool the object.
 */
#include "skills/Barrier.h"

#include "battle/GameSceneManager.h"
#include "battle/ObjectPoolManager.h"
#include "battle/PlayerController.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/SkillSettings.h"

namespace {

bool Paused() { return GameSceneManager::Instance()->isPause; }

}  // namespace

void Barrier::Init(float hp, float maintain, int level) {
    Hp = hp;
    maintainTime = maintain;
    reflect = level == kReflectLevel;
    ending_ = false;
    if (sprite) sprite->sprite = reflect ? evolvedSprite : baseSprite;
    if (animator) animator->Play("Idle", 0, 0.0f);
    if (PlayerController* hero = GameSceneManager::player.get()) hero->barrier = this;
    // A recast must stop the old routines: two countdowns would both lower maintainTime and use it
    // up twice as fast.
    StopRoutine(followCo);
    StopRoutine(countCo);
    followCo = StartRoutine(FollowHero());
    countCo = StartRoutine(CountDown());
}

void Barrier::Update() {
    if (animator) animator->speed = Paused() ? 0.0f : 1.0f;
}

engine::Routine Barrier::FollowHero() {
    for (;;) {
        if (const PlayerController* hero = GameSceneManager::player.get()) {
            transform()->SetPosition(hero->transform()->position());
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine Barrier::CountDown() {
    while (maintainTime > 0.0f) {
        // Paused frames take nothing off the time.
        if (!Paused()) maintainTime -= engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    End();
}

void Barrier::TakeDamage(float damage) {
    Hp -= damage;
    // Not played once ending, as it would replace the "End" animation whose event returns the
    // object to the pool.
    if (animator && !ending_) animator->Play("Hit", 0, 0.0f);
    // Stopping the earlier flash keeps its timer from switching off the new one too soon.
    StopRoutine(flashCo);
    flashCo = StartRoutine(FlashEffect());
    if (Hp <= 0.0f) End();
}

// The battle's barrier effect flashes at the hero on each absorbed blow.
engine::Routine Barrier::FlashEffect() {
    engine::ObjectHandle effect = GameSceneManager::Instance()->barrierEffect;
    if (!effect) co_return;
    effect->SetActive(true);
    co_await engine::Seconds{skill_settings::kBarrier.hitFlashSeconds};
    // Checked again because the effect may have gone during the wait.
    if (effect) effect->SetActive(false);
}

void Barrier::End() {
    // Time and Hp can both run out, so only the first call counts until Init clears the flag.
    if (ending_) return;
    ending_ = true;
    if (animator) {
        animator->SetTrigger("End");
    } else {
        HideObject();
    }
}

void Barrier::HideObject() {
    PlayerController* hero = GameSceneManager::player.get();
    // Clears the link only if it still points here, so another barrier that has taken over stays
    // in place.
    if (hero && hero->barrier.get() == this) hero->barrier.reset();
    if (GameSceneManager::Instance()->barrierEffect) GameSceneManager::Instance()->barrierEffect->SetActive(false);
    ObjectPoolManager::Instance()->PushToPool(barrierId, gameObject());
}

void Barrier::PlaySound(int index) { SoundManager::Instance()->PlaySFX(index); }

void Barrier::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == "HideObject") {
        HideObject();
    } else if (event.name == "PlaySound") {
        PlaySound(event.intParameter);
    }
}
