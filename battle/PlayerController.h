/*
 * Keeps the hero's base stats, the bonuses gathered during a run and the getters that join the
 * two, along with the timers and flags that drive rest, shooting and the continue. Code that needs
 * a battle value should ask the getters, since stat alone leaves out the buffs. SetCharacter must
 * run before the values mean anything: until then HP is 0 and there is no animator.
 */
#pragma once
// The hero in battle: run stats from the stored hero row, movement from the
// joystick, the automatic attack, damage, healing, the one continue and the pick-ups.
#include <array>

#include "core/records/InGameCharStat.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

#include "engine/anim/Animator.h"

namespace engine {
class CapsuleCollider2D;
class CircleCollider2D;
class Rigidbody2D;
}  // namespace engine

class DamageShield;
class HeroFigure;
class TargetObjectCheck;

class PlayerController : public engine::Behaviour {
public:
    static constexpr float kMoveScale = 580.0f;
    static constexpr float kRangeScale = 160.0f;
    static constexpr float kRunBoost = 1.1f;
    static constexpr float kArrowDelay = 2.5f;
    static constexpr float kResurrectionSeconds = 5.0f;
    static constexpr float kPotionHeal = 200.0f;
    static constexpr float kPetHealSeconds = 10.0f;
    static constexpr int kHitSound = 12;
    static constexpr int kHealSound = 14;
    static constexpr int kLootBoxSound = 43;
    static constexpr int kLootBoxQuest = 8;  // guide quest: pick up loot boxes
    static constexpr int kArcherId = 1;
    static constexpr int kVibrateMilliseconds = 300;

    // Where the melee hit box sits, relative to the reach.
    struct AttackPlacement {
        float attackScale = 1.3f;
        float attackPosX = 0.4f;
        float attackPosY = 0.5f;
    };
    static constexpr AttackPlacement kOnFoot{1.3f, 0.4f, 0.5f};
    // Against kOnFoot the box grows but its centre hardly moves: with a Range of 240 the offset is
    // 125.28 instead of 124.8, and the scale 432 instead of 312.
    static constexpr AttackPlacement kMounted{1.8f, 0.29f, 0.8f};

    // After SetCharacter this already holds the pet bonus and the run boost, so neither may be
    // applied again.
    InGameCharStat stat;

    // Run values.
    float MaxHp = 0.0f;
    // RecoverHP caps it at MaxHp. It may fall below zero, which TakeDamage reports as the end of
    // the battle.
    float HP = 0.0f;
    float KnockBackPow = 0.0f;
    // A fraction of the default width, not to be confused with magneticRange, the size of the
    // capsule itself.
    float MagneticRange = 0.0f;
    // Share of MaxHp given by each rest heal; 0 or less turns resting off.
    float RestRecoveryHP = 0.0f;
    float AddRecoveryHP = 0.0f;
    float AddAdrenaline = 0.0f;
    float AddCoin = 0.0f;
    float FireSkillAddDamage = 0.0f;
    float IceSkillAddDamage = 0.0f;
    float WindSkillAddDamage = 0.0f;
    float NonAttriSkillAddDamage = 0.0f;
    float SkillAddDamage = 0.0f;
    float AddEvadeProb = 0.0f;
    float AddMaitain = 0.0f;
    float AddBuffATK = 0.0f;
    // The animator holds its own copy of the attack speed, so call SetATKSPD after changing this.
    float AddBuffATKSPD = 0.0f;
    float AddBuffCritProb = 0.0f;
    float AddBuffCooldown = 0.0f;
    float AddBuffSPD = 0.0f;
    float AddBuffCritDMG = 0.0f;
    float AddLootProb = 0.0f;
    float InstantKillProb = 0.0f;

    // Buffs are added flat after the boosts: a stat of 110 and a buff of 5 give 115.
    float ATK() const { return stat.ATK + AddBuffATK; }
    float ATKSPD() const { return stat.ATKSPD + AddBuffATKSPD; }
    float Speed() const { return stat.SPD + AddBuffSPD; }
    float ATKRange() const { return stat.Range; }
    float CriticalProb() const { return stat.CritProb + AddBuffCritProb; }
    // 1.05 with no bonus, not 1.
    float CriticalDMG() const { return AddBuffCritDMG + 1.05f + stat.CritDMG * 0.01f; }
    float SkillCooldown() const { return stat.DecrCoolDown + AddBuffCooldown; }
    float EvasionRate() const { return stat.EvadeProb + AddEvadeProb; }

    bool isPause = true;
    bool isWalk = false;
    // Starts full, so the first arrow also has to wait.
    float attackDelay = kArrowDelay;
    float recoveryHPTimer = 0.0f;
    // Seconds of rest before a heal. The starting 2 holds until the first walk sets it to 5.
    float recoveryHPChecTime = 2.0f;
    float resurrectionTimer = 0.0f;
    bool isresurrection = false;
    bool isGhost = false;
    // Element 0 makes the hero immune in TakeDamage.
    std::array<bool, 3> isOnSpecialPassive{};
    engine::Ref<DamageShield> barrier;
    engine::ObjectHandle targetObj;
    engine::Vec2 targetPos;
    engine::Vec2 magneticRange{60.0f, 1.0f};
    engine::Vec2 defaultMagnetRange;
    float defaultScale = 1.0f;
    // Static, so it is shared by all controllers and outlives each of them; SetCharacter resets it
    // from the new model.
    inline static engine::Vec2 switchScale{1.0f, 1.0f};
    engine::ObjectHandle attackPoint;
    AttackPlacement attackPlacement = kOnFoot;
    engine::ObjectHandle chasingTarget;
    engine::Vec2 headPos{0.0f, 20.0f};

    // Editor-set references.
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::CircleCollider2D> bodyCollider;
    engine::Ref<engine::CapsuleCollider2D> magnetic;
    engine::Ref<TargetObjectCheck> targetChecker;
    engine::ObjectHandle hpFill;
    int normalLayer = 3;
    int ghostLayer = 12;

    void SetCharacter(engine::Animator* animator, engine::Transform& model, int heroId, HeroFigure* display);
    void Move(float x, float y);
    void TakeDamage(float damage);
    void RecoverHP(float amount);
    void RestartGame();
    void Resurrection();
    void Pause(bool on);
    void SetGhost(bool on);
    void GetTargetPos();
    void SetMagneticRange();
    void SetATKSPD();
    void WeaponSkill();

    engine::Animator* animator() const { return animator_.get(); }

    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;

private:
    void DressFigure(int heroId, HeroFigure& display);
    void ApplyPetBonus(int code, float value);
    void PlaceAttackPoint();
    void StartAttack(int heroId);
    bool HoldsBowPair() const;
    bool HoldsMeleeWeapon() const;
    void Rest(float step);
    void Face(float x);
    void UpdateHpSlider();
    bool TakeShieldedBlow(float damage);
    void CollectPickup(engine::GameObject& pickup);
    engine::Routine ShootArrows();
    engine::Routine PetHealing(float amount);
    engine::Routine Resurrecting();

    engine::Ref<engine::Animator> animator_;
    engine::ObjectHandle model_;
    // Both arrays are indexed by equipment slot, 0 or 1. An empty hand has type -1, while 0 is a
    // real type, the sword.
    std::array<int, 2> handTypes_{-1, -1};
    std::array<bool, 2> handsHold_{};
};
