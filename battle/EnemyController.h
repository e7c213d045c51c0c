/*
 * Holds the tuning values, the state and the routines of one enemy. The public fields are working
 * state that the routines read and write between their waits, so changing one flag can affect
 * several of them. A table row fills the stats, base_ keeps the scaled copy, and each reuse from
 * the pool starts from that copy. The routine handles let one method stop a loop that another
 * started, as Dead does with moveCo and attackCo.
 */
#pragma once
// Every monster and boss: reads its row of the enemy table once, then on each
// activation chases the hero, attacks in range, takes hits and debuffs, and on death
// drops pick-ups, counts the kill and goes back to its pool.
#include <memory>
#include <string>
#include <vector>

#include "battle/DebuffType.h"
#include "battle/EnemyMotion.h"
#include "core/records/CharStat.h"
#include "engine/math/Vec2.h"
#include "engine/path/PathRequester.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class EnemyController : public engine::Behaviour {
public:
    static constexpr float kSpeedScale = 500.0f;
    static constexpr float kRangeScale = 2.0f;
    static constexpr float kBossRangeScale = 1.5f;
    static constexpr float kPathCheckSeconds = 0.5f;
    static constexpr float kMoveStepSeconds = 0.02f;
    // Also how long a hit lasts on an enemy that ignores knock-back.
    static constexpr float kAttackWindupSeconds = 0.3f;
    static constexpr float kKnockBackRate = 18.0f;
    static constexpr float kBlackHolePull = 102.0f;
    static constexpr float kPathTeleportSqrDistance = 1000.0f;
    static constexpr float kQueueReleaseSqrDistance = 55.0f;
    static constexpr float kInstantKillShown = 99999.0f;
    static constexpr float kFreezeSeconds = 2.0f;
    static constexpr float kBurnTintSeconds = 2.0f;
    static constexpr float kSlowFactor = 0.93f;
    static constexpr float kFadeOutRate = 0.75f;
    static constexpr float kDeathFadeRate = 1.2f;
    static constexpr int kHitSound = 11;

    // Editor-set.
    int id = 0;
    // Keeps the SPD set in the editor; otherwise LoadRow takes the table's.
    bool fixedMoveSPD = false;
    // Keeps left and right as they are set; otherwise FirstSetUp derives them from the model's
    // scale.
    bool isFixedDir = false;
    // Leaves the sprites out of the death fade, though the wait before pooling lasts as long.
    bool HideAnim = false;
    // Gives the enemy a clear default tint; it fades in to attack and fades out after a hit it
    // survives.
    bool invisible = false;
    bool hasWalkFlag = true;
    // ApplyBossLook switches this on for bosses, whatever was set.
    bool isIgnoreKnockBack = false;
    engine::ObjectHandle model;
    engine::Vec2 left{-1.0f, 1.0f};
    engine::Vec2 right{1.0f, 1.0f};
    bool usesPath = false;
    // Beyond this distance from the hero the enemy has left the play area.
    float playAreaRadius = 520.0f;

    // Stats.
    std::string Name;
    float ATK = 0.0f;
    float DEF = 0.0f;
    float MaxHP = 0.0f;
    float ATKSPD = 0.0f;
    float SPD = 0.0f;
    // Compared with a hundredth of the squared distance, so reach grows with its square root: 9
    // reaches 30 units, 36 reaches 60.
    float Range = 0.0f;
    int SpawnDiff = 0;
    int Grade = 0;
    // The speed to return to: Activation and DelaySlow copy it back into SPD.
    float defaultSPD = 0.0f;
    bool hasAttackAnimation = false;

    // Life and the last rolls.
    float Hp = 0.0f;
    // The last hit's amount after defence and critical, or 99999 for an instant kill; the popup
    // shows it.
    float damage = 0.0f;
    bool isDead = false;
    // Set from the start of a hit to the end of its knock-back.
    bool isHit = false;
    int CriticalProb = 0;
    int InstantKillProb = 0;
    int debuffProb = 0;
    // Whether the last death's gem draw succeeded.
    bool success = false;
    float lootBoxProb = 1.0f;

    // Written by the attack, hit, stun, freeze and queue code and read by Movement. Touching
    // enemies read it too, to decide whether to queue behind this one.
    bool pauseMove = false;
    // Where the last walking step began; StepDirection measures from it.
    engine::Vec2 pos;
    engine::Vec2 direction;
    // Refreshed only once the waypoints are used up, so it is not a running distance to the hero.
    float distance = 100000.0f;
    std::vector<engine::Vec2> path;
    // Index into path; it equals the path's size once the last point is passed.
    int currentWaypoint = 0;
    float nextWaypointDistance = 3.0f;
    float knockBackPow = 0.0f;
    bool isInBlackHole = false;
    engine::Vec2 blackHolePos;
    // While set, hits leave the tint alone so that a burn or freeze stays visible.
    bool debuffDamage = false;
    bool isFreezing = false;
    float stunMaintain = 0.0f;
    bool isExplosionDead = false;
    float deadTime = 1.0f;
    float attackDis = 0.0f;

    // Tints added to the art; black adds nothing.
    engine::Color defaultColor = engine::Color::Black();
    static constexpr engine::Color dmgColor = engine::Color::White();
    static constexpr engine::Color burnColor{0.52f, 0.068f, 0.0f, 1.0f};
    static constexpr engine::Color freezeColor{0.0f, 0.27f, 0.53f, 1.0f};
    static constexpr engine::Color slowColor{0.2f, 0.0f, 0.3f, 1.0f};
    static constexpr engine::Color stunColor{0.4f, 0.4f, 0.0f, 1.0f};
    static constexpr engine::Color exploDeadColor{1.0f, 0.21f, 0.0f, 1.0f};

    // trough set to true skips the defence.
    void TakeDamage(float dmg, float knockBackPow, bool trough);
    // probability is a percentage. Burn alone uses damage, and Stun alone uses maintain, in
    // seconds.
    void TakeDebuff(DebuffType debuffType, float damage, float probability, float maintain);
    void InSlow();
    void OutSlow();
    // True while the strengthened outline is drawn.
    bool IsOutlined() const;
    // Zero without a collider.
    float ColliderRadius() const;
    void UpdateOutline(bool outline, engine::Color lineColor, float size);
    void ResetStat(float p);
    // A fortification for this activation: applied once to the stats the activation
    // starts from, also when the first set-up has not run yet.
    void Fortify(float upStat);
    void SubDamage(const std::string& text, engine::Color color, engine::Vec2 at);

    bool IsBattleBoss() const;
    bool IsFinalBossOfBattle() const;
    bool hasSetUp() const { return setUp_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

private:
    // The stats each activation starts from: the table's, scaled for the difficulty.
    struct BaseStats {
        float ATK = 0.0f;
        float DEF = 0.0f;
        float MaxHP = 0.0f;
    };

    void FirstSetUp();
    void LoadRow(const CharStat& row);
    void ApplyBossLook();
    void RestoreBaseStats();

    engine::Routine Activation();
    engine::Routine CheckPath();
    engine::Routine Movement();
    engine::Routine Attack();
    engine::Routine Hitting(float dmg, bool ignoreDEF);
    engine::Routine KnockBack();
    engine::Routine Dead();
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    engine::Routine Stun(float maintain);
    engine::Routine Freezing();
    engine::Routine BurnTint();
    engine::Routine DelaySlow();

    void OnPathComplete(const engine::PathResult& result);
    engine::Vec2 StepDirection(engine::Vec2 hero);
    void FaceToward(engine::Vec2 facing);
    void ReturnIfStrayed(engine::Vec2 hero);
    void HitPlayer();
    void TryQueueBehindStopped();
    void WaitInQueue();
    void ShowDamageText(bool critical, bool instantKill);
    void Drop();
    void DropAt(std::string_view pool, engine::Vec2 at);
    void DestroyEnemy();
    void SetPhysics(bool on);
    void SetSpritesColor(engine::Color tint);
    void SetSpritesAlpha(float alpha);
    void SetWalk(bool walk);
    void StopFades();
    void BeginFadeOut();
    engine::Vec2 BodyPosition() const;

    // Found in Awake and not owned; it can be null, so uses test it first.
    engine::Rigidbody2D* body_ = nullptr;
    engine::CircleCollider2D* collider_ = nullptr;
    EnemyMotion motion_;
    // Filled in Awake; without a model it stays empty, and tints and outlines do nothing.
    std::vector<engine::SpriteRenderer*> sprites_;
    // Null unless usesPath is set and the manager has a grid.
    std::unique_ptr<engine::PathRequester> pathRequester_;
    // Enemies in contact now. An entry can turn empty, so it is tested before use.
    std::vector<engine::Ref<EnemyController>> touching_;
    // Set while this enemy waits behind another; Update polls it.
    engine::Ref<EnemyController> queueFront_;
    BaseStats base_;
    // Zero means none. OnEnable clears it, so it does not carry over to the next activation.
    float pendingFortify_ = 0.0f;
    // True once base_ holds usable stats.
    bool setUp_ = false;
    bool slowed_ = false;

    engine::RoutineHandle InitCo;
    engine::RoutineHandle moveCo;
    engine::RoutineHandle attackCo;
    engine::RoutineHandle appearCo;
    engine::RoutineHandle hideCo;
    engine::RoutineHandle checkPathCo;
    engine::RoutineHandle hittingCo;
    engine::RoutineHandle deadCo;
    engine::RoutineHandle freezingCo;
    engine::RoutineHandle stunEffectCo;
    engine::RoutineHandle DelaySlowCo;
    engine::RoutineHandle burnCo;
};
