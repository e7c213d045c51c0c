#pragma once
// The hero's shield cast by the skill "Barrier": it follows the hero, takes every blow
// in the hero's place until its Hp or its time runs out, and at the skill's highest
// level hurts the attackers as well. A new cast while it stands re-initialises it.
// HideObject is the end of its "End" animation; it gives the hero no barrier and
// returns the object to its pool.
#include "battle/DamageShield.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class Barrier : public DamageShield, public engine::AnimationEventReceiver {
public:
    static constexpr int kReflectLevel = 8;
    static constexpr int kHitSound = 36;

    float Hp = 0.0f;
    float maintainTime = 11.2f;
    bool reflect = false;
    std::string barrierId = "Barrier";
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> sprite;
    std::string baseSprite;
    std::string evolvedSprite;

    void Init(float hp, float maintain, int level);
    void TakeDamage(float damage) override;
    float RemainingHp() const override { return Hp; }
    bool Reflects() const override { return reflect; }
    void HideObject();
    void PlaySound(int index);
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    void Update() override;

private:
    void End();
    engine::Routine FollowHero();
    engine::Routine CountDown();
    engine::Routine FlashEffect();

    bool ending_ = false;
    engine::RoutineHandle followCo;
    engine::RoutineHandle countCo;
    engine::RoutineHandle flashCo;
};
