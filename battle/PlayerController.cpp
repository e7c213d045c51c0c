/*
 * Runs the hero's side of the battle. SetCharacter builds the run stats and starts the attack;
 * after that FixedUpdate turns the joystick into movement or rest healing, and trigger contacts
 * collect pick-ups. TakeDamage and RecoverHP change HP during play, refresh the bar, and a fall is
 * reported to the battle manager. Movement, the arrow timer and the ghost time after a continue
 * all read the manager's pause flag, not the hero's own.
 */
#include "battle/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleSettings.h"
#include "battle/DamageShield.h"
#include "battle/Defence.h"
#include "battle/GameSceneManager.h"
#include "battle/HeroFigure.h"
#include "battle/JoyStickController.h"
#include "battle/ObjectPoolManager.h"
#include "battle/PopupText.h"
#include "battle/TargetObjectCheck.h"
#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "core/Formula.h"
#include "core/Global.h"
#include "core/QuestCounter.h"
#include "core/SoundManager.h"
#include "core/Viberator.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/text/NumberFormat.h"

namespace {

using namespace battle_settings;

constexpr int kEquipSlotsShown = 4;
constexpr int kSwordType = 0;
constexpr int kDaggerType = 1;
constexpr int kBowType = 3;
constexpr int kArrowType = 4;
constexpr int kActionLayer = 1;
constexpr float kRestingSqrLength = 1e-10f;
constexpr float kRestCheckAfterMoving = 5.0f;
constexpr float kRestCheckWhileResting = 1.0f;

GameSceneManager* Manager() { return GameSceneManager::Instance(); }

void Play(int sound) { SoundManager::Instance()->PlaySFX(sound); }

// Edges that just touch count as an overlap.
bool Overlap(const engine::Bounds2D& a, const engine::Bounds2D& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

// ---- Set-up ------------------------------------------------------------------------

void PlayerController::SetCharacter(engine::Animator* animator, engine::Transform& model, int heroId,
                                    HeroFigure* display) {
    animator_ = animator;
    model_ = &model.gameObject();
    defaultScale = model.localScale.x;
    switchScale = model.localScale;
    model.gameObject().SetActive(false);
    model.gameObject().SetActive(true);
    if (chasingTarget) chasingTarget->transform().SetParent(&model, false);
    if (display) DressFigure(heroId, *display);

    BoxManager* box = BoxManager::Instance();
    // Without a stored row the current stat values stay in use.
    if (const auto row = box->GetStat(heroId)) stat = *row;
    // The reach comes from the base hero table, not the stored row: a table value of 1.5 becomes
    // 1.5 * 160 = 240 world units.
    const auto& heroes = AppManager::Instance()->BasePlayerChar;
    if (heroId >= 0 && heroId < static_cast<int>(heroes.size())) {
        stat.Range = heroes[static_cast<size_t>(heroId)].Range * kRangeScale;
    }
    // Keeps the starting width, the base from which SetMagneticRange works out each increase.
    defaultMagnetRange = magneticRange;
    const auto [petIdx, petGrade] = Global::selectedPet;
    if (petIdx != -1) {
        // The pet comes before the steps below because it can change the reach that places the hit
        // box and the maximum that fills HP.
        if (const auto pet = box->GetPet(petIdx, petGrade)) ApplyPetBonus(pet->Stat, pet->Value);
    }
    PlaceAttackPoint();
    MaxHp = HP = stat.MaxHP;
    UpdateHpSlider();
    KnockBackPow = 10.0f;
    // The boost applies on top of the pet's bonus: an ATK of 100 with a 10% pet becomes 110, then
    // 121. SetATKSPD follows so that the animator gets the boosted speed.
    stat.ATK *= kRunBoost;
    stat.SPD *= kRunBoost;
    stat.ATKSPD *= kRunBoost;
    SetATKSPD();
    StartAttack(heroId);
}

void PlayerController::DressFigure(int heroId, HeroFigure& display) {
    const std::vector<EquipStat> slots = BoxManager::Instance()->GetEquipList(heroId);
    for (size_t i = 0; i < slots.size() && i < kEquipSlotsShown; ++i) {
        const EquipStat& item = slots[i];
        // A row whose slot is not its place (a hand-edited save) counts as an empty slot.
        if (item.EquipSlot != static_cast<int>(i)) continue;
        // Slots 0 and 1 are the hands. They are recorded here alone, so a first SetCharacter
        // without a display leaves both hands empty and StartAttack falls back to the plain swing.
        if (item.EquipSlot <= 1) {
            handTypes_[static_cast<size_t>(item.EquipSlot)] = item.ID >= 0 ? item.Type : -1;
            handsHold_[static_cast<size_t>(item.EquipSlot)] = item.ID >= 0;
        }
        if (item.ID >= 0) display.Equip(item.EquipSlot, ItemSprites::For(item.EquipSlot, item.ID), item);
    }
}

// The value arrives in percent and p is its fraction: 10 gives p = 0.1, so ATK grows by a tenth.
// Codes 3, 4 and 12 use the raw value instead, as flat health, flat speed and the amount of each
// timed heal.
void PlayerController::ApplyPetBonus(int code, float v) {
    const float p = v * 0.01f;
    switch (code) {
        case 1: stat.ATK *= 1.0f + p; break;
        case 2: stat.DEF *= 1.0f + p; break;
        case 3: stat.MaxHP += v; break;
        case 4: stat.SPD += v; break;
        case 5: stat.ATKSPD += p; break;
        case 6: stat.DecrCoolDown *= 1.0f + p; break;
        case 8: stat.CritProb *= 1.0f + p; break;
        case 9: stat.CritDMG *= 1.0f + p; break;
        case 10: AddAdrenaline += p; break;
        case 11: MagneticRange += p; break;
        case 12: StartRoutine(PetHealing(v)); break;
        case 13: AddCoin += p; break;
        case 14: FireSkillAddDamage += p; break;
        case 15: IceSkillAddDamage += p; break;
        case 16: WindSkillAddDamage += p; break;
        case 17: NonAttriSkillAddDamage += p; break;
        case 18: AddEvadeProb += p; break;
        case 19: AddMaitain += p; break;
        case 20: stat.Range *= 1.0f + p; break;
        default: break;
    }
}

void PlayerController::PlaceAttackPoint() {
    if (!attackPoint) return;
    const AttackPlacement& a = attackPlacement;
    engine::Transform& box = attackPoint->transform();
    // Position and size both grow with the reach. On foot with a Range of 240, x is -0.4 * 240 *
    // 1.3 = -124.8 and the scale is 312; the minus sign puts the box on the left.
    box.localPosition = {-a.attackPosX * stat.Range * a.attackScale, a.attackPosY};
    box.localScale = {stat.Range * a.attackScale, stat.Range * a.attackScale};
}

void PlayerController::SetATKSPD() {
    if (animator_) animator_->SetFloat("ATKSPD", stat.ATKSPD + AddBuffATKSPD);
}

// An archer holding both bow and arrows shoots from a routine. Anyone else, including an archer
// without the pair, plays the swing on the action layer, and a non-archer with a sword or dagger
// also gets the weapon skill button.
void PlayerController::StartAttack(int heroId) {
    if (heroId == kArcherId && HoldsBowPair()) {
        StartRoutine(ShootArrows());
        return;
    }
    if (heroId != kArcherId && HoldsMeleeWeapon() && Manager()->weaponskillButton) {
        Manager()->weaponskillButton->SetActive(true);
    }
    if (animator_) animator_->Play("Attack_Normal", kActionLayer);
}

bool PlayerController::HoldsBowPair() const {
    if (!handsHold_[0] || !handsHold_[1]) return false;
    return (handTypes_[0] == kBowType && handTypes_[1] == kArrowType) ||
           (handTypes_[0] == kArrowType && handTypes_[1] == kBowType);
}

bool PlayerController::HoldsMeleeWeapon() const {
    for (size_t hand = 0; hand < 2; ++hand) {
        if (handsHold_[hand] && (handTypes_[hand] == kSwordType || handTypes_[hand] == kDaggerType)) return true;
    }
    return false;
}

engine::Routine PlayerController::PetHealing(float amount) {
    for (;;) {
        co_await engine::Seconds{kPetHealSeconds};
        RecoverHP(amount);
    }
}

// ---- Movement and rest ---------------------------------------------------------------

void PlayerController::FixedUpdate() {
    const GameSceneManager* manager = Manager();
    const engine::Vec2 input = manager->stick ? manager->stick->moveVec : engine::Vec2{};
    Move(input.x, input.y);
}

void PlayerController::Move(float x, float y) {
    if (!body) return;
    const float step = engine::Time::fixedDeltaTime;
    if (Manager()->isPause) {
        // The body would otherwise keep its last velocity through the pause. Returning here also
        // keeps paused time out of the rest timer.
        body->SetVelocity({});
        return;
    }
    // The velocity is scaled by the fixed step: a speed of 1 at full stick and a step of 0.02
    // gives 580 * 0.02 = 11.6. Changing the physics rate therefore changes the hero's speed.
    body->SetVelocity(engine::Vec2{x, y} * Speed() * kMoveScale * step);
    isWalk = x * x + y * y >= kRestingSqrLength;
    if (!isWalk) {
        Rest(step);
    } else {
        recoveryHPChecTime = kRestCheckAfterMoving;
        Face(x);
    }
    if (animator_) animator_->SetBool("Walk", isWalk);
}

// Heals a share of MaxHp while the hero stands still. After a walk the timer must reach 5 seconds,
// then 1 second for each further heal. With MaxHp 1000 and RestRecoveryHP 0.01 each heal is 10
// before the recovery bonus.
void PlayerController::Rest(float step) {
    if (RestRecoveryHP <= 0.0f) return;
    recoveryHPTimer += step;
    if (recoveryHPTimer < recoveryHPChecTime) return;
    if (recoveryHPChecTime >= kRestCheckAfterMoving) recoveryHPChecTime = kRestCheckWhileResting;
    recoveryHPTimer = 0.0f;
    RecoverHP(MaxHp * RestRecoveryHP);
}

// A negative x scale mirrors the model for a walk to the right. An x of exactly 0 keeps the last
// facing, so walking straight up or down does not turn the hero.
void PlayerController::Face(float x) {
    if (x > 0.0f) switchScale.x = -defaultScale;
    if (x < 0.0f) switchScale.x = defaultScale;
    if (model_) model_->transform().localScale = switchScale;
}

// ---- The archer's arrows -----------------------------------------------------------------

engine::Routine PlayerController::ShootArrows() {
    for (;;) {
        // Attack speed shortens the wait: 2.5 at an ATKSPD of 1.25 takes 2 seconds. The delay
        // keeps falling below zero while nothing is in reach, so the next target is shot at once.
        if (!Manager()->isPause) attackDelay -= engine::Time::deltaTime * ATKSPD();
        const float dist = targetChecker ? targetChecker->dist : 0.0f;
        // A distance of 0 stands for no target, which is also what a missing checker gives.
        if (dist > 0.0f && dist <= ATKRange() && attackDelay < 0.0f) {
            if (engine::GameObject* arrow = ObjectPoolManager::Instance()->PopFromPool(std::string(Pool::kProjectile))) {
                // The pool hands the arrow out switched off; placing it first keeps it from
                // showing up at its old spot.
                arrow->transform().SetPosition(body ? body->position() : transform()->position());
                arrow->SetActive(true);
            }
            if (animator_) animator_->Play("Attack_Bow", kActionLayer, 0.0f);
            attackDelay = kArrowDelay;
        }
        co_await engine::NextFrame{};
    }
}

// ---- Damage and healing ------------------------------------------------------------------

void PlayerController::TakeDamage(float damage) {
    // An immune hero skips everything below, including the sound, the screen effect and the
    // vibration.
    if (isOnSpecialPassive[0] || isresurrection) return;
    // A blow on the barrier makes no evasion roll and ignores DEF, so what breaks through costs HP
    // in full.
    if (!TakeShieldedBlow(damage)) {
        if (!Formula::PercentageResult(EvasionRate())) {
            Play(kHitSound);
            if (animator_) animator_->Play("Hit", 0, 0.0f);
            // Damage after defence is cut to a whole number: 12.7 costs 12 HP.
            HP -= std::trunc(Defence::Apply(damage, stat.DEF));
        } else {
            PopupText::Show(Pool::kDamageText, "Miss", transform()->position() + headPos, kPopupTexts.miss.color,
                            kPopupTexts.miss.size);
        }
        Manager()->ShowDamageEffect();
    }
    UpdateHpSlider();
    if (Global::Vibrate == 1) Viberator::Vibrate(kVibrateMilliseconds);
    // Checked after both branches, since damage through a broken barrier can also bring the hero
    // down.
    if (HP <= 0.0f) Manager()->GameOver();
}

// The barrier takes the blow; only the part that breaks through this time reaches the
// hero, so a broken barrier never passes the same damage on twice.
bool PlayerController::TakeShieldedBlow(float damage) {
    DamageShield* shield = barrier.get();
    if (!shield) return false;
    // Remaining health counts only below zero, and HP loses the difference. A barrier going from
    // 30 to -20 gives 0 and -20, so the hero loses 20; going on from -20 to -30 costs 10 more, not
    // 30.
    const float before = std::min(shield->RemainingHp(), 0.0f);
    shield->TakeDamage(damage);
    const float after = std::min(shield->RemainingHp(), 0.0f);
    HP += after - before;
    return true;
}

void PlayerController::RecoverHP(float amount) {
    Play(kHealSound);
    if (HP < MaxHp) {
        // The popup shows the full amount even when the cap below cuts it: a heal of 200 with
        // AddRecoveryHP 0.1 shows +220.0. At full health there is a sound but no popup.
        const float healed = amount * (1.0f + AddRecoveryHP);
        PopupText::Show(Pool::kRecoveryHPText, engine::CsFormat("+{0:F1}", healed), transform()->position() + headPos,
                        kPopupTexts.recovery.color, kPopupTexts.recovery.size);
        HP += healed;
    }
    HP = std::min(HP, MaxHp);
    UpdateHpSlider();
}

void PlayerController::UpdateHpSlider() {
    if (!hpFill) return;
    // HP can be below zero after a fatal blow and MaxHp is 0 before set-up; both must give an
    // empty bar, not a negative or undefined scale.
    const float fraction = MaxHp > 0.0f ? std::clamp(HP / MaxHp, 0.0f, 1.0f) : 0.0f;
    hpFill->transform().localScale.x = fraction;
}

void PlayerController::RestartGame() {
    MaxHp = HP = stat.MaxHP;
    UpdateHpSlider();
}

void PlayerController::Resurrection() { StartRoutine(Resurrecting()); }

// Five seconds of immunity after the continue, with paused time left out. TakeDamage reads
// isresurrection, while the ghost layer changes what the hero collides with.
engine::Routine PlayerController::Resurrecting() {
    isresurrection = true;
    SetGhost(true);
    resurrectionTimer = 0.0f;
    while (resurrectionTimer < kResurrectionSeconds) {
        if (!Manager()->isPause) resurrectionTimer += engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    SetGhost(false);
    isresurrection = false;
}

void PlayerController::SetGhost(bool on) {
    isGhost = on;
    gameObject()->layer = on ? ghostLayer : normalLayer;
}

// Freezes the animation and sets the hero's own flag; movement stops through the manager's flag
// instead.
void PlayerController::Pause(bool on) {
    isPause = on;
    if (animator_) animator_->speed = on ? 0.0f : 1.0f;
}

// ---- Targets, pick-ups and the weapon skill --------------------------------------------

void PlayerController::GetTargetPos() {
    if (!targetChecker) return;
    // With no enemy targetObj becomes empty, but targetPos keeps the last known place.
    targetObj = targetChecker->nearestEnemy;
    if (targetObj) targetPos = targetObj->transform().position();
}

void PlayerController::SetMagneticRange() {
    // Each call adds to the current width: 60 with MagneticRange 0.1 gives 66, and a second call
    // gives 72. Call it once per increase.
    magneticRange.x += defaultMagnetRange.x * MagneticRange;
    if (!magnetic) return;
    magnetic->SetSize(magneticRange);
    magnetic->SetEnabled(false);
    magnetic->SetEnabled(true);
}

void PlayerController::WeaponSkill() {
    if (Global::selectedVehicleID != -1 && animator_) animator_->Play("Skill_Magic", kActionLayer, 0.0f);
}

// Pick-ups are collected by the hero's body; the pick-up capsule only draws them in.
void PlayerController::OnTriggerStay2D(engine::Collider2D* other) {
    // The wider pick-up capsule raises this event too, so the body's bounds decide. A stay event
    // is needed because an item often enters the capsule well before it reaches the body.
    if (!bodyCollider || !Overlap(bodyCollider->bounds(), other->bounds())) return;
    engine::GameObject& pickup = *other->gameObject();
    const std::string& tag = pickup.tag;
    GameSceneManager* manager = Manager();
    if (tag == Pool::kExpWhite) {
        manager->GetExp(0);
    } else if (tag == Pool::kExpYellow) {
        manager->GetExp(1);
    } else if (tag == Pool::kExpRed) {
        manager->GetExp(2);
    } else if (tag == Pool::kHPPotion) {
        RecoverHP(kPotionHeal);
    } else if (tag == Pool::kLootBox) {
        // During a pause the box stays on the ground uncounted, and a later contact can still
        // collect it.
        if (manager->isPause) return;
        QuestCounter::countQuest(kLootBoxQuest, 1);
        Play(kLootBoxSound);
        manager->ShowLootBox();
    } else if (tag == Pool::kHolyWater) {
        manager->holyWater += 1;
    } else if (tag == Pool::kFairyDust) {
        manager->fairyDust += 1;
    } else {
        // Other tags leave before the push, so a collider that is not a pick-up is never switched
        // off here.
        return;
    }
    // The tag doubles as the pool's name, so a new pick-up needs a tag equal to its pool name.
    ObjectPoolManager::Instance()->PushToPool(tag, &pickup);
}
