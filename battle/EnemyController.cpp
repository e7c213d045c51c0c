/*
 * Runs one pooled enemy from activation to its return to the pool. OnEnable starts Activation,
 * which waits briefly, refills Hp and starts the Movement and Attack routines, and CheckPath where
 * paths are used. Weapon triggers and reflected damage pass through TakeDamage into Hitting, which
 * takes the Hp and starts Dead once none is left; Dead stops the path, attack and movement loops,
 * drops items and hands the object back. The routines share flags: pauseMove holds the enemy
 * still, isHit blocks further TakeDamage calls, and isFreezing keeps Attack and Hitting from
 * lifting the pause.
 */
#include "battle/EnemyController.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleMath.h"
#include "battle/BattleSettings.h"
#include "battle/DamageShield.h"
#include "battle/Defence.h"
#include "battle/GameSceneManager.h"
#include "battle/ObjectPoolManager.h"
#include "battle/PathGrid.h"
#include "battle/PlayerController.h"
#include "battle/PopupText.h"
#include "battle/SpawnSchedule.h"
#include "battle/TargetObjectCheck.h"
#include "core/AppManager.h"
#include "core/Formula.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/path/PathRequester.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/NumberFormat.h"

namespace {

using namespace battle_settings;

constexpr int kDrawCeiling = 10000001;  // integer draws run 1 .. 10,000,000
// The upper bound of a draw is left out, so a draw below 4000001 succeeds for 4,000,000 of
// 10,000,000 values, a 40% chance; the later 3000001 gives 30%.
constexpr int kEarlyGemDraw = 4000001;
constexpr int kLateGemDraw = 3000001;
constexpr int kLastEarlyGemMinute = 2;
// In the same draw 100,000 of 10,000,000 values win, which is 1%; holy water gets 0.1% and fairy
// dust 0.05%.
constexpr int kPotionDraw = 100001;
constexpr int kHolyWaterDraw = 10001;
constexpr int kFairyDustDraw = 5001;
constexpr float kMiddleBossLootFactor = 50.0f;
constexpr float kLootBoxPlacement = 1.01f;

GameSceneManager* Manager() { return GameSceneManager::Instance(); }
PlayerController* Hero() { return GameSceneManager::player.get(); }
bool BattlePaused() { return Manager()->isPause; }

// The share added on top of the table's stats, not a factor: difficulty 3 gives 1.0, so ResetStat
// doubles ATK, and an unlisted difficulty leaves it as loaded.
float DifficultyScale(int difficult) {
    switch (difficult) {
        case 1: return 0.2f;
        case 2: return 0.5f;
        case 3: return 1.0f;
        default: return 0.0f;
    }
}

std::string_view GemPool(int spawnDiff) {
    if (spawnDiff <= 0) return Pool::kExpWhite;
    return spawnDiff == 1 ? Pool::kExpYellow : Pool::kExpRed;
}

engine::GameObject* Pop(std::string_view pool) { return ObjectPoolManager::Instance()->PopFromPool(std::string(pool)); }

void Play(int sound) { SoundManager::Instance()->PlaySFX(sound); }

}  // namespace

// SpawnDiff and Grade come from LoadRow; before that Grade is 0 and the answer is false.
bool EnemyController::IsBattleBoss() const { return SpawnDiff == Manager()->Difficult && Grade > 0; }

bool EnemyController::IsFinalBossOfBattle() const {
    return SpawnDiff == Manager()->Difficult && Grade == SpawnSchedule::kFinalBossGrade;
}

// ---- Lifecycle ---------------------------------------------------------------------

void EnemyController::Awake() {
    body_ = gameObject()->GetComponent<engine::Rigidbody2D>();
    collider_ = gameObject()->GetComponent<engine::CircleCollider2D>();
    if (model) {
        model->GetComponentsInChildren(sprites_, true);
        if (!sprites_.empty()) motion_.Bind(*sprites_.front()->gameObject());
    }
    // Without a requester CheckPath is not started, path stays empty and StepDirection heads
    // straight for the hero.
    if (usesPath && Manager()->pathGrid) {
        pathRequester_ = std::make_unique<engine::PathRequester>(Manager()->pathGrid->scheduler());
    }
}

void EnemyController::OnDestroy() { pathRequester_.reset(); }

void EnemyController::OnEnable() {
    // Only FirstSetUp fills base_, so restoring earlier would put zeros over the stats. Later on
    // this undoes a Fortify from the previous activation.
    if (setUp_) RestoreBaseStats();
    pendingFortify_ = 0.0f;
    UpdateOutline(false, engine::Color::Clear(), 0.0f);
    InitCo = StartRoutine(Activation());
}

void EnemyController::OnDisable() {
    // The callback of a pending search holds this, so the search is cancelled before the object
    // waits in its pool.
    if (pathRequester_) pathRequester_->Cancel();
    touching_.clear();
    queueFront_.reset();
    isHit = false;
}

void EnemyController::Start() { FirstSetUp(); }

void EnemyController::Update() {
    if (queueFront_) WaitInQueue();
    motion_.Advance(engine::Time::deltaTime);
}

// The order matters. LoadRow supplies the SpawnDiff and Grade that the boss test reads.
// ApplyBossLook enlarges the model before its scale is copied, so a (1, 1) model doubled for a
// final boss faces with (2, 2) and (-2, 2). base_ is saved before the pending fortification is
// applied, which therefore lasts for this activation only.
void EnemyController::FirstSetUp() {
    LoadRow(Manager()->Enemies.at(static_cast<size_t>(id)));
    if (IsBattleBoss()) ApplyBossLook();
    if (!isFixedDir && model) {
        right = model->transform().localScale;
        left = {-right.x, right.y};
    }
    ResetStat(DifficultyScale(Global::difficult));
    base_ = {ATK, DEF, MaxHP};
    setUp_ = true;
    if (pendingFortify_ != 0.0f) ResetStat(pendingFortify_);
}

void EnemyController::LoadRow(const CharStat& row) {
    Name = row.Name;
    ATK = row.ATK;
    DEF = row.DEF;
    MaxHP = static_cast<float>(row.MaxHP);
    ATKSPD = row.ATKSPD;
    if (!fixedMoveSPD) SPD = row.SPD * kSpeedScale;
    Range = row.Range * kRangeScale;
    SpawnDiff = row.SpawnDiff;
    Grade = row.Grade;
    // Takes whichever speed won above, the editor's or the table's.
    defaultSPD = SPD;
    hasAttackAnimation = row.AttackType == 1;
}

void EnemyController::ApplyBossLook() {
    if (model) model->transform().localScale *= Grade == SpawnSchedule::kMiddleBossGrade ? 1.5f : 2.0f;
    isIgnoreKnockBack = true;
    Range *= kBossRangeScale;
}

void EnemyController::ResetStat(float p) {
    ATK *= 1.0f + p;
    DEF *= 1.0f + p;
    MaxHP *= 1.0f + p;
    if (SpawnDiff != Global::difficult) return;
    if (Grade == SpawnSchedule::kMiddleBossGrade) {
        SPD = 4500.0f;
        MaxHP *= 3.0f;
    } else if (Grade == SpawnSchedule::kFinalBossGrade) {
        SPD = 4500.0f;
        MaxHP *= 5.0f;
    }
}

void EnemyController::Fortify(float upStat) {
    if (setUp_) {
        ResetStat(upStat);
    } else {
        // Held back for FirstSetUp, because LoadRow would overwrite stats that were raised now.
        pendingFortify_ = upStat;
    }
}

void EnemyController::RestoreBaseStats() {
    ATK = base_.ATK;
    DEF = base_.DEF;
    MaxHP = base_.MaxHP;
}

// Reads back the 0 or 1 that UpdateOutline writes to the first sprite, so no separate flag has to
// be kept in step.
bool EnemyController::IsOutlined() const { return !sprites_.empty() && sprites_.front()->GetFloat("_Outline") > 0.5f; }

float EnemyController::ColliderRadius() const { return collider_ ? collider_->radius() : 0.0f; }

void EnemyController::UpdateOutline(bool outline, engine::Color lineColor, float size) {
    if (sprites_.empty()) return;
    engine::SpriteRenderer* first = sprites_.front();
    first->SetFloat("_Outline", outline ? 1.0f : 0.0f);
    first->SetColor("_OutlineColor", lineColor);
    first->SetFloat("_OutlineSize", size);
}

engine::Routine EnemyController::Activation() {
    // Waypoints left from the last activation would lead to where the hero was then.
    path.clear();
    currentWaypoint = 0;
    co_await engine::Seconds{0.1f};
    // MaxHP is read after the wait, so a Fortify call made during it counts in the starting Hp.
    Hp = MaxHP;
    // Undoes the SetPhysics(false) of the last death. isDead also stays set from that death until
    // the line below, so TakeDamage refuses hits during the wait.
    SetPhysics(true);
    pauseMove = isDead = isFreezing = isInBlackHole = isExplosionDead = false;
    SPD = defaultSPD;
    defaultColor = invisible ? engine::Color::Clear() : engine::Color::Black();
    SetSpritesColor(defaultColor);
    motion_.Reset();
    SetWalk(true);
    if (pathRequester_) checkPathCo = StartRoutine(CheckPath());
    const float heroLootProb = Hero() ? Hero()->AddLootProb : 0.0f;
    // The hero's value replaces the default of 1; it is not added to it.
    lootBoxProb = heroLootProb > 0.0f ? heroLootProb : 1.0f;
    moveCo = StartRoutine(Movement());
    attackCo = StartRoutine(Attack());
}

void EnemyController::SetPhysics(bool on) {
    if (body_) body_->SetSimulated(on);
    if (collider_) collider_->SetEnabled(on);
}

// ---- Paths and movement ------------------------------------------------------------

engine::Routine EnemyController::CheckPath() {
    // Loops until Dead stops it. A new search starts only when the last one is done, so a slow
    // search delays the next and is not cut short.
    for (;;) {
        if (pathRequester_->IsDone() && Hero()) {
            pathRequester_->StartPath(BodyPosition(), Hero()->transform()->position(),
                                      [this](const engine::PathResult& result) { OnPathComplete(result); });
        }
        co_await engine::Seconds{kPathCheckSeconds};
    }
}

void EnemyController::OnPathComplete(const engine::PathResult& result) {
    // A failed search keeps the old waypoints, so the enemy goes on along its last good route.
    // isDead is tested because an answer can arrive after Dead has stopped CheckPath.
    if (result.error || isDead) return;
    path = result.waypoints;
    currentWaypoint = 0;
    if (gameObject()->layer != Layer::kEnemy || path.empty()) return;
    // The limit is squared: 1000 is about 31.6 units. An enemy farther than that from the start of
    // its path is set onto it.
    if ((path.front() - BodyPosition()).sqrMagnitude() > kPathTeleportSqrDistance) {
        transform()->SetPosition(path.front());
    }
}

engine::Routine EnemyController::Movement() {
    while (Hp > 0.0f) {
        if (BattlePaused() || pauseMove) {
            // Written on each paused pass, or the body would coast on with its last velocity.
            if (body_) body_->SetVelocity({});
        } else if (Hero()) {
            TryQueueBehindStopped();
            const engine::Vec2 hero = Hero()->transform()->position();
            ReturnIfStrayed(hero);
            pos = BodyPosition();
            // Turning only while on screen, as the art is seen, would look the same.
            FaceToward(hero - pos);
            if (isInBlackHole) {
                if (body_) {
                    // The pull moves the body by position, so the walking velocity is cleared to
                    // keep it from adding to the pull.
                    body_->SetVelocity({});
                    body_->MovePosition(engine::Vec2::MoveTowards(pos, blackHolePos,
                                                                  kBlackHolePull * engine::Time::deltaTime));
                }
            } else {
                direction = StepDirection(hero);
                if (body_) body_->SetVelocity(direction * SPD * engine::Time::deltaTime);
            }
        }
        co_await engine::Seconds{kMoveStepSeconds};
    }
}

// Passes over waypoints nearer than nextWaypointDistance and aims at the first one beyond it. With
// pos at (0, 0) and points (1, 0), (2, 0) and (5, 0), the limit of 3 skips two and steers for the
// third. Past the last point, or off the enemy layer, it aims at the hero. It measures from pos,
// which Movement refreshes before calling.
engine::Vec2 EnemyController::StepDirection(engine::Vec2 hero) {
    if (gameObject()->layer == Layer::kEnemy && !path.empty()) {
        while (currentWaypoint < static_cast<int>(path.size())) {
            const engine::Vec2 waypoint = path[static_cast<size_t>(currentWaypoint)];
            if (engine::Vec2::Distance(pos, waypoint) >= nextWaypointDistance) return (waypoint - pos).normalized();
            ++currentWaypoint;
        }
        distance = engine::Vec2::Distance(pos, hero);
    }
    return (hero - pos).normalized();
}

// Leaving the play area around the hero brings the enemy back onto the spawn edge.
void EnemyController::ReturnIfStrayed(engine::Vec2 hero) {
    if (!body_ || !body_->simulated()) return;
    if ((BodyPosition() - hero).sqrMagnitude() > playAreaRadius * playAreaRadius) Manager()->SpawnPos(*transform());
}

void EnemyController::FaceToward(engine::Vec2 facing) {
    if (model) model->transform().localScale = facing.x < 0.0f ? left : right;
}

// ---- Attacking and queueing ------------------------------------------------------------

engine::Routine EnemyController::Attack() {
    while (Hp > 0.0f) {
        if (BattlePaused() || !Hero()) {
            co_await engine::NextFrame{};
            continue;
        }
        // A hundredth of the squared distance is compared with Range. A table range of 5 becomes
        // 10, so an ordinary enemy strikes at 30 units (900 * 0.01 = 9) but not at 40 (16).
        attackDis = (BodyPosition() - Hero()->transform()->position()).sqrMagnitude() * 0.01f;
        if (Range >= attackDis) {
            pauseMove = true;
            if (invisible) {
                StopFades();
                appearCo = StartRoutine(FadeIn());
            }
            if (hasAttackAnimation) {
                motion_.Play(EnemyMotion::Move::Attack);
                co_await engine::Seconds{kAttackWindupSeconds};
            }
            HitPlayer();
        } else if (!isFreezing) {
            pauseMove = false;
        }
        // ATKSPD is the wait in seconds, so a larger value attacks less often, and the range is
        // tested again only after it.
        co_await engine::Seconds{ATKSPD};
    }
}

void EnemyController::HitPlayer() {
    PlayerController* hero = Hero();
    // Asked again because the hero can be gone after the wind-up wait in Attack.
    if (!hero) return;
    hero->TakeDamage(ATK);
    // Half of the enemy's own attack comes back, so ATK 40 returns 20 before DEF is applied. It
    // goes through TakeDamage and is lost if the enemy is already being hit.
    if (hero->barrier && hero->barrier->Reflects()) TakeDamage(ATK * 0.5f, hero->KnockBackPow, false);
}

void EnemyController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.collider->CompareTag(Tag::kEnemy)) return;
    if (auto* other = collision.collider->GetComponent<EnemyController>()) touching_.push_back(other);
}

// Crowds part constantly: the parting object is matched by itself, without a type search.
void EnemyController::OnCollisionExit2D(const engine::Collision2D& collision) {
    const engine::GameObject* other = collision.collider->gameObject();
    std::erase_if(touching_, [other](const engine::Ref<EnemyController>& e) { return !e || e->gameObject() == other; });
}

// A moving enemy touching a stopped one waits behind it.
void EnemyController::TryQueueBehindStopped() {
    if (queueFront_) return;
    for (const engine::Ref<EnemyController>& other : touching_) {
        if (!other || !other->pauseMove || other->isDead) continue;
        // Attack would clear pauseMove on finding the hero out of range, so it has to stop while
        // this enemy waits; WaitInQueue starts it again.
        StopRoutine(attackCo);
        pauseMove = true;
        if (body_) {
            body_->SetVelocity({});
            body_->Sleep();
        }
        queueFront_ = other;
        return;
    }
}

// Checked each frame while queued: once the enemy in front has moved off (or died),
// this one wakes and walks and attacks again.
void EnemyController::WaitInQueue() {
    const EnemyController* front = queueFront_.get();
    const bool gone = !front || !front->isActiveAndEnabled() || front->isDead;
    // 100 lies above the release limit of 55, so a front enemy that is gone frees this one at
    // once. Otherwise it waits until the two are more than about 7.4 units apart.
    const float sqrDistance = gone ? 100.0f : (front->BodyPosition() - BodyPosition()).sqrMagnitude();
    if (sqrDistance <= kQueueReleaseSqrDistance) return;
    queueFront_.reset();
    if (body_) body_->WakeUp();
    pauseMove = false;
    attackCo = StartRoutine(Attack());
}

// ---- Hits --------------------------------------------------------------------------------

void EnemyController::TakeDamage(float dmg, float knockBack, bool trough) {
    // Hits that arrive during an earlier one are dropped. That window is about 0.06 seconds of
    // knock-back, or 0.3 seconds for an enemy that ignores knock-back.
    if (isHit || isDead || !gameObject()->activeInHierarchy()) return;
    knockBackPow = knockBack;
    isHit = true;
    hittingCo = StartRoutine(Hitting(dmg, trough));
}

engine::Routine EnemyController::Hitting(float dmg, bool ignoreDEF) {
    isHit = true;
    // A burning or frozen enemy keeps its debuff tint through the hit.
    if (!debuffDamage) SetSpritesColor(dmgColor);
    if (invisible) {
        StopFades();
        SetSpritesColor(defaultColor);
    }
    pauseMove = true;
    SetWalk(false);
    motion_.Play(EnemyMotion::Move::Hit);
    // Defence comes off before the critical factor: 50 cut to 40, with a factor of 1.5, gives 60.
    damage = ignoreDEF ? dmg : Defence::Apply(dmg, DEF);
    PlayerController* hero = Hero();
    CriticalProb = engine::Random::Range(0, 101);
    const bool critical = hero && hero->CriticalProb() >= static_cast<float>(CriticalProb);
    if (critical) damage *= hero->CriticalDMG();
    InstantKillProb = engine::Random::Range(0, 101);
    // The draw runs from 0 to 100 and the comparison is strict, so a chance of 0 never kills.
    // Bosses of the chosen difficulty are exempt.
    const bool instantKill = hero && hero->InstantKillProb > static_cast<float>(InstantKillProb) && !IsBattleBoss();
    if (instantKill) {
        DropAt(Pool::kInstantKill, BodyPosition());
        Hp = 0.0f;
        damage = kInstantKillShown;
    } else {
        // Only whole points come off: 12.7 takes 12, and 0.9 takes nothing.
        Hp -= std::trunc(damage);
    }
    ShowDamageText(critical, instantKill);
    if (isIgnoreKnockBack) {
        co_await engine::Seconds{kAttackWindupSeconds};
    } else {
        co_await KnockBack();
    }
    if (!debuffDamage) SetSpritesColor(defaultColor);
    isHit = false;
    if (Hp > 0.0f) {
        if (!isFreezing) pauseMove = false;
        SetWalk(true);
        if (invisible) BeginFadeOut();
    } else if (!isDead) {
        // A burn starts its own Hitting beside one that may be running, so two can end with no Hp
        // left; the isDead test keeps the later one from starting a second death.
        deadCo = StartRoutine(Dead());
    }
}

// A boss that resists an instant kill shows the ordinary style of its damage.
void EnemyController::ShowDamageText(bool critical, bool instantKill) {
    const PopupTextStyle& style = instantKill ? kPopupTexts.instantKill
                                  : critical  ? kPopupTexts.critical
                                              : kPopupTexts.normal;
    PopupText::Show(Pool::kDamageText, engine::CsFormat("{0:F0}", damage), BodyPosition() + kPopupTexts.headOffset,
                    style.color, style.size);
}

// Progress grows by deltaTime * 18. At 0.02 seconds a frame it runs 0.36, 0.72, 1.08, and the cap
// at 1 ends the push exactly on end. Without a hero, away is zero: the enemy stays put, but the
// hit lasts as long.
engine::Routine EnemyController::KnockBack() {
    PlayerController* hero = Hero();
    const engine::Vec2 start = BodyPosition();
    const engine::Vec2 away = hero ? (start - hero->transform()->position()).normalized() : engine::Vec2{};
    const engine::Vec2 end = start + away * knockBackPow;
    float knockBackTime = 0.0f;
    while (knockBackTime < 1.0f) {
        knockBackTime += engine::Time::deltaTime * kKnockBackRate;
        if (body_) body_->MovePosition(engine::Vec2::Lerp(start, end, std::min(knockBackTime, 1.0f)));
        co_await engine::NextFrame{};
    }
}

void EnemyController::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other->CompareTag(Tag::kWeapon)) {
        PlayerController* hero = Hero();
        if (!hero) return;
        Play(kHitSound);
        TakeDamage(hero->ATK(), hero->KnockBackPow, false);
        const engine::Vec2 at = transform()->position();
        const engine::Vec2 toWeapon = other->transform()->position() - at;
        if (engine::GameObject* effect = Pop(Pool::kHitEffect)) {
            effect->transform().SetPosition(at);
            effect->transform().SetRotation(BattleMath::Atan2(toWeapon.y, toWeapon.x) * BattleMath::kRadToDeg);
            effect->SetActive(true);
        }
    } else if (other->CompareTag(Tag::kBlackHoleArea)) {
        // The centre is copied on entry, and Movement pulls toward this copy until the exit.
        blackHolePos = other->transform()->position();
        isInBlackHole = true;
    }
}

void EnemyController::OnTriggerStay2D(engine::Collider2D* other) {
    // Set on stay and not on entry, so an enemy already inside the area is marked again after
    // Activation clears the flag.
    if (other->CompareTag(Tag::kExplosionDead)) isExplosionDead = true;
}

void EnemyController::OnTriggerExit2D(engine::Collider2D* other) {
    if (other->CompareTag(Tag::kBlackHoleArea)) {
        isInBlackHole = false;
        if (Hero()) direction = StepDirection(Hero()->transform()->position());
    } else if (other->CompareTag(Tag::kExplosionDead)) {
        isExplosionDead = false;
    }
}

// ---- Debuffs ----------------------------------------------------------------------------

void EnemyController::TakeDebuff(DebuffType debuffType, float debuffDamageAmount, float probability, float maintain) {
    // Draws 0 to 99 against a percentage: a probability of 30 passes for 0 to 29, and 100 passes
    // for every draw.
    debuffProb = engine::Random::Range(0, 100);
    if (!(probability > static_cast<float>(debuffProb))) return;
    const engine::Vec2 at = transform()->position();
    switch (debuffType) {
        case DebuffType::Stun:
            // An earlier stun still counting down would end this one early, so it is stopped
            // first.
            StopRoutine(stunEffectCo);
            stunEffectCo = StartRoutine(Stun(maintain));
            SubDamage("기절", {1.0f, 1.0f, 0.0f, 1.0f}, at);
            break;
        case DebuffType::Freezing:
            if (Hp <= 0.0f) return;
            StopRoutine(freezingCo);
            freezingCo = StartRoutine(Freezing());
            SubDamage("빙결", {0.0f, 1.0f, 1.0f, 1.0f}, at);
            break;
        case DebuffType::Burn:
            // Set before Hitting starts, which would otherwise paint the hit tint over the burn.
            debuffDamage = true;
            SetSpritesColor(burnColor);
            StopRoutine(burnCo);
            burnCo = StartRoutine(BurnTint());
            StartRoutine(Hitting(debuffDamageAmount, false));
            SubDamage(engine::FormatValue(std::trunc(Defence::Apply(debuffDamageAmount, DEF)), "F0"),
                      {1.0f, 0.0f, 0.0f, 1.0f}, at);
            SubDamage("화상", {1.0f, 0.0f, 0.0f, 1.0f}, at + kPopupTexts.headOffset * 2.0f);
            break;
        default:
            break;
    }
}

engine::Routine EnemyController::Stun(float maintain) {
    stunMaintain = maintain;
    pauseMove = true;
    SetSpritesColor(stunColor);
    SetWalk(false);
    co_await engine::Seconds{maintain};
    pauseMove = false;
    SetWalk(true);
    SetSpritesColor(defaultColor);
}

engine::Routine EnemyController::Freezing() {
    debuffDamage = true;
    SetSpritesColor(freezeColor);
    // isFreezing is what stops Attack and Hitting from clearing pauseMove before the freeze is
    // over.
    pauseMove = isFreezing = true;
    motion_.speed = 0.0f;
    DropAt(Pool::kFreezingEffect, transform()->position());
    co_await engine::Seconds{kFreezeSeconds};
    // An enemy that died while frozen stays paused, but its animation speed and tint are still
    // restored below.
    if (Hp > 0.0f) {
        pauseMove = isFreezing = false;
        SetWalk(true);
    }
    debuffDamage = false;
    motion_.speed = 1.0f;
    SetSpritesColor(defaultColor);
}

// The burn tint lasts a fixed while, then the default tint comes back.
engine::Routine EnemyController::BurnTint() {
    co_await engine::Seconds{kBurnTintSeconds};
    // An overlapping freeze owns the tint and debuffDamage, and resets both when it ends.
    if (isFreezing) co_return;
    debuffDamage = false;
    SetSpritesColor(defaultColor);
}

void EnemyController::InSlow() {
    motion_.speed = 0.5f;
    // A speed of 4000 becomes 3720. DelaySlow ends the slow by copying defaultSPD back, not by
    // dividing.
    SPD *= kSlowFactor;
    SetSpritesColor(slowColor);
    SubDamage("슬로우", {1.0f, 0.0f, 1.0f, 1.0f}, transform()->position());
}

void EnemyController::OutSlow() {
    // Leaving again within the second restarts the wait, so the older timer cannot end the slow
    // early.
    StopRoutine(DelaySlowCo);
    DelaySlowCo = StartRoutine(DelaySlow());
}

engine::Routine EnemyController::DelaySlow() {
    co_await engine::Seconds{1.0f};
    motion_.speed = 1.0f;
    SPD = defaultSPD;
    SetSpritesColor(defaultColor);
}

void EnemyController::SubDamage(const std::string& text, engine::Color color, engine::Vec2 at) {
    PopupText::Show(Pool::kDamageText, text, at, color, kPopupTexts.debuffSize);
}

// ---- Death and drops ----------------------------------------------------------------------

engine::Routine EnemyController::Dead() {
    StopRoutine(checkPathCo);
    isDead = true;
    // The hero's target list and the manager's enemyPos both drop the enemy before the fade, so
    // neither is left holding an object that is back in its pool.
    if (PlayerController* hero = Hero(); hero && hero->targetChecker) hero->targetChecker->RemoveEnemy(*gameObject());
    std::erase_if(Manager()->enemyPos, [this](const engine::ObjectHandle& e) { return !e || e.get() == gameObject(); });
    SetPhysics(false);
    StopRoutine(attackCo);
    StopRoutine(moveCo);
    // With queueFront_ still set, Update would go on calling WaitInQueue, which can start Attack
    // again on a dying enemy.
    queueFront_.reset();
    Drop();
    deadTime = 1.0f;
    Manager()->CountingKillEnemy(id);
    // The fade takes 1 / 1.2, about 0.83 seconds. The animation stops after about a third of a
    // second, when deadTime has fallen below 0.6.
    while (deadTime > 0.0f) {
        deadTime -= engine::Time::deltaTime * kDeathFadeRate;
        if (deadTime < 0.6f) motion_.enabled = false;
        if (!HideAnim) {
            SetSpritesColor(defaultColor);
            // Has to follow SetSpritesColor, which writes the alpha too and would undo the fade.
            SetSpritesAlpha(std::max(deadTime, 0.0f));
        }
        co_await engine::NextFrame{};
    }
    if (isExplosionDead) DropAt(Pool::kExplosion, transform()->position());
    if (IsFinalBossOfBattle()) {
        Manager()->killBoss = true;
        Manager()->ShowResultWin();
    }
    DestroyEnemy();
}

void EnemyController::DestroyEnemy() {
    StopRoutine(deadCo);
    Manager()->spawnCount -= 1;
    // The Name loaded from the table serves as the pool's key.
    ObjectPoolManager::Instance()->PushToPool(Name, gameObject());
}

void EnemyController::Drop() {
    const engine::Vec2 at = transform()->position();
    // An enemy that dies on an unwalkable spot drops nothing; without a grid every spot passes.
    if (const PathGrid* grid = Manager()->pathGrid.get(); grid && !grid->IsWalkable(at)) return;
    if (Grade == 0) {
        if (Formula::PercentageResult(lootBoxProb)) DropAt(Pool::kLootBox, at * kLootBoxPlacement);
    } else if (Grade == SpawnSchedule::kMiddleBossGrade && SpawnDiff == Global::difficult) {
        if (Formula::PercentageResult(lootBoxProb * kMiddleBossLootFactor)) {
            DropAt(Pool::kLootBox, at * kLootBoxPlacement);
            // The draw gives 1 or 2, so a second box follows in half of these cases.
            if (engine::Random::Range(1, 3) == 2) DropAt(Pool::kLootBox, at * kLootBoxPlacement);
        }
    }
    const int gemDraw = Manager()->Min <= kLastEarlyGemMinute ? kEarlyGemDraw : kLateGemDraw;
    success = engine::Random::Range(1, kDrawCeiling) < gemDraw;
    if (success) DropAt(GemPool(SpawnDiff), at);
    // Gem, potion, holy water and fairy dust are drawn separately, so one death can leave several
    // of them.
    if (engine::Random::Range(1, kDrawCeiling) < kPotionDraw) DropAt(Pool::kHPPotion, at);
    if (engine::Random::Range(1, kDrawCeiling) < kHolyWaterDraw) DropAt(Pool::kHolyWater, at);
    if (engine::Random::Range(1, kDrawCeiling) < kFairyDustDraw) DropAt(Pool::kFairyDust, at);
}

void EnemyController::DropAt(std::string_view pool, engine::Vec2 at) {
    engine::GameObject* object = Pop(pool);
    if (!object) return;
    // Placed before it is switched on, so whatever runs on activation already finds the object at
    // its spot.
    object->transform().SetPosition(at);
    object->SetActive(true);
}

// ---- Looks -------------------------------------------------------------------------------

void EnemyController::SetSpritesColor(engine::Color tint) {
    for (engine::SpriteRenderer* sprite : sprites_) {
        // The tint's alpha goes to the sprite's own colour while the added tint keeps full alpha,
        // so Clear hides the art and Black shows it unchanged.
        sprite->tint = {tint.r, tint.g, tint.b, 1.0f};
        sprite->color.a = tint.a;
    }
}

void EnemyController::SetSpritesAlpha(float alpha) {
    for (engine::SpriteRenderer* sprite : sprites_) sprite->color.a = alpha;
}

void EnemyController::SetWalk(bool walk) {
    if (hasWalkFlag) motion_.SetWalk(walk);
}

void EnemyController::StopFades() {
    // Both fades write the same alpha, so a running one has to end before another begins.
    StopRoutine(appearCo);
    StopRoutine(hideCo);
}

void EnemyController::BeginFadeOut() {
    StopFades();
    hideCo = StartRoutine(FadeOut());
}

engine::Routine EnemyController::FadeIn() {
    for (float elapsed = 0.0f; elapsed < 1.0f; elapsed += engine::Time::deltaTime) {
        SetSpritesAlpha(elapsed);
        co_await engine::NextFrame{};
    }
    // The loop ends on a value below 1, so full alpha is set here.
    SetSpritesAlpha(1.0f);
}

engine::Routine EnemyController::FadeOut() {
    float alpha = 1.0f;
    while (alpha > 0.0f) {
        // The fade holds while a hit runs; without hits it takes 1 / 0.75, about 1.33 seconds.
        if (!isHit) alpha -= kFadeOutRate * engine::Time::deltaTime;
        SetSpritesAlpha(std::max(alpha, 0.0f));
        co_await engine::NextFrame{};
    }
}

engine::Vec2 EnemyController::BodyPosition() const {
    // The body comes first because movement is written to it; the transform serves an enemy
    // without one.
    return body_ ? body_->position() : transform()->position();
}
