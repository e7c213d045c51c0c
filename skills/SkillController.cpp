/*
 * Runs one pooled skill object from its cast to its return to the pool. A caster places the
 * object, sets targetPos and calls SkillInit, which resets the state of the last cast and starts
 * separate routines for movement, lifetime and following the hero. These share maintainTime,
 * newPosition and the check directions, and they stand still while the battle is paused. Trigger
 * hits deal damage and debuffs as long as the cast is live. The ways a cast ends meet in
 * HideObject, which undoes effects on the hero, stops the routines and pushes the object back.
 */
#include "skills/SkillController.h"

#include <cmath>

#include "battle/BattleContext.h"
#include "battle/BattleMath.h"
#include "battle/EnemyController.h"
#include "battle/GameSceneManager.h"
#include "battle/ObjectPoolManager.h"
#include "battle/PlayerController.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/SkillSettings.h"

namespace {

constexpr float kPi = 3.141593f;
// A wanderer the hero has left behind goes only this far past the screen's edge.
constexpr float kWanderingLeaveMargin = 40.0f;

bool Paused() { return BattleContext::Paused(); }

PlayerController* Hero() { return GameSceneManager::player.get(); }

// Without a hero this gives the origin, so distances and screen bounds are then measured from
// there.
engine::Vec2 HeroPosition() {
    const PlayerController* hero = Hero();
    return hero ? hero->transform()->position() : engine::Vec2{};
}

// Zero counts as -1, so the result is never 0.
int Sense(float value) { return value > 0.0f ? 1 : -1; }

// Cubic curve by repeated interpolation: it starts at p[0], ends at p[3] and is only pulled toward
// the two middle points. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
engine::Vec2 Bezier(const std::array<engine::Vec2, 4>& p, float t) {
    const engine::Vec2 a = engine::Vec2::Lerp(p[0], p[1], t);
    const engine::Vec2 b = engine::Vec2::Lerp(p[1], p[2], t);
    const engine::Vec2 c = engine::Vec2::Lerp(p[2], p[3], t);
    return engine::Vec2::Lerp(engine::Vec2::Lerp(a, b, t), engine::Vec2::Lerp(b, c, t), t);
}

engine::Color LerpColor(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void SkillController::Awake() {
    const GameSceneManager* manager = GameSceneManager::Instance();
    // Both values are half extents, measured from the centre of the view: a height of 9 gives a
    // width of 16. The bounds checks add and subtract them around the hero's position.
    height = manager->mainCamera() ? manager->mainCamera()->orthographicSize
                                   : engine::Camera2D::kDefaultOrthographicSize;
    width = height * 16.0f / 9.0f;
}

void SkillController::Update() {
    // Routines skip paused frames by themselves, but the animator has to be stopped here.
    if (animator) animator->speed = Paused() ? 0.0f : 1.0f;
}

// ---- A cast --------------------------------------------------------------------------------

void SkillController::SkillInit(float dmg, float size, float maintain, float atkSpd, float shotSpd, int castLevel) {
    // The object is reused, so routines left from an earlier cast must end before new ones start,
    // or two would move it at once.
    StopCast();
    PlayerController* hero = Hero();
    SkillAddDamage = hero ? hero->SkillAddDamage : 0.0f;
    level = castLevel;
    damage = dmg;
    shotSpeed = shotSpd;
    // Kept as passed in, before the hero's bonuses, because StrightSpell hands them to copies that
    // run SkillInit themselves.
    initArgs_ = {dmg, size, maintain, atkSpd, shotSpd};
    if (sprite) sprite->color = defaultColor;
    transform()->localScale = {offsetscaleX * size, offsetscaleY * size};
    newPosition = transform()->position();
    // Position and targetPos must be set before SkillInit, since the direction is fixed here.
    dir = (targetPos - newPosition).normalized();
    // A shot without any target yet flies the way the hero faces.
    if (dir.sqrMagnitude() == 0.0f) dir = {BattleContext::Current() && BattleContext::Current()->HeroFacing() > 0.0f ? -1.0f : 1.0f, 0.0f};
    if (!fixedRotation) {
        angle = BattleMath::Atan2(dir.y, dir.x) * BattleMath::kRadToDeg;
        Turn(angle);
    }
    // A rotating skill is turned a quarter further than its aim; with fixedRotation set, angle
    // keeps the value it had before.
    if (moveType == MoveType::Rotate) Turn(angle + 90.0f);
    if (hero && skillName == "Haste") hero->AddBuffSPD += damage;
    if (hero && skillName == "SuperArmor") {
        hero->isOnSpecialPassive[0] = true;
        if (level == kSplitAtLevel) hero->SetGhost(true);
    }
    // For Bound this is a whole number from which each bounce takes 1, so 3.7 becomes 3. The other
    // types hold seconds, lengthened by the hero's bonus: 5 with a bonus of 0.2 lasts 6.
    maintainTime = moveType == MoveType::Bound ? std::trunc(maintain) : maintain * (1.0f + (hero ? hero->AddMaitain : 0.0f));
    if (moveType == MoveType::Wandering || moveType == MoveType::Bound) {
        checkXDir = lastXDir = Sense(dir.x);
        checkYDir = lastYDir = Sense(dir.y);
        firstBound = true;
    }
    live_ = true;
    hasHit_ = false;
    if (animator) animator->Play("Idle", 0, 0.0f);
    StartMovement();
    // A line of fire lasts as long as it takes to lay; its pillars carry the lifetime.
    const bool laysLine = moveType == MoveType::StrightSpell && !isLineCopy;
    // With a maintain of 0 and DelayHideOn set, Lifetime goes straight to its fade. With neither,
    // no lifetime runs and the cast has to end by its movement, a hit or an outside call.
    if ((maintain != 0.0f || DelayHideOn) && !laysLine) maintainCo = StartRoutine(Lifetime());
    if (followHero) followCo = StartRoutine(FollowHero());
    // An animation event of an earlier cast may have muted the object, so this has to come before
    // the cast sound.
    soundMute = false;
    PlaySound(castSound);
}

void SkillController::StartMovement() {
    // A pillar laid by StrightSpell stays where it was put; if it moved on, it would lay a line of
    // its own.
    if (isLineCopy) return;
    switch (moveType) {
        case MoveType::Projectile: moveCo = StartRoutine(ProjectileMove()); break;
        case MoveType::Valkyrie: moveCo = StartRoutine(ValkyrieMove()); break;
        case MoveType::Wandering: moveCo = StartRoutine(WanderingMove()); break;
        case MoveType::Bound: moveCo = StartRoutine(BoundMove()); break;
        case MoveType::Rotate: moveCo = StartRoutine(RotateMove()); break;
        case MoveType::StrightSpell: moveCo = StartRoutine(StrightSpell()); break;
        case MoveType::Fixed:
        case MoveType::Trap: break;
    }
}

void SkillController::SetDebuff() {
    debuffAttack = true;
    if (debuffType == DebuffType::BlackHole && blackHole) blackHole->SetActive(true);
}

void SkillController::ShowEvolved(bool evolved) {
    // A skill without an evolved sprite keeps the picture it has.
    if (sprite && !evolvedSprite.empty()) sprite->sprite = evolved ? evolvedSprite : baseSprite;
}

void SkillController::StopCast() {
    StopRoutine(moveCo);
    StopRoutine(maintainCo);
    StopRoutine(followCo);
}

void SkillController::HideObject() {
    maintainTime = 0.0f;
    PlayerController* hero = Hero();
    // Only a live cast gives back what it lent the hero; a second hide gives nothing.
    if (live_ && hero) {
        if (skillName == "Haste") hero->AddBuffSPD -= damage;
        if (skillName == "SuperArmor") {
            // Mirrors SkillInit: the ghost state is taken back only at the level that granted it.
            hero->isOnSpecialPassive[0] = false;
            if (level == kSplitAtLevel) hero->SetGhost(false);
        }
    }
    live_ = false;
    StopCast();
    if (moveType == MoveType::Valkyrie && capcol) capcol->SetEnabled(false);
    // Must be cleared before the object goes back, or its next cast as a leader would lay no line.
    isLineCopy = false;
    ObjectPoolManager::Instance()->PushSkill(skillName, this);
}

// Makes one smaller copy at this object's place, heading by the signs x and y. It reads
// newPosition, damage and maintainTime, so it has to run before HideObject sets maintainTime to 0.
// When the pool gives nothing, that copy is left out.
void SkillController::ExtraSpell(int x, int y) {
    auto* copy = static_cast<SkillController*>(ObjectPoolManager::Instance()->PopSkill(skillName));
    if (!copy) return;
    const engine::Vec2 at = newPosition;
    copy->transform()->SetPosition(at);
    copy->targetPos = at + engine::Vec2{static_cast<float>(x), static_cast<float>(y)};
    copy->gameObject()->SetActive(true);
    copy->SkillInit(damage, kSplitScale * transform()->localScale.x, maintainTime, 1.0f, shotSpeed, kSplitLevel);
    copy->knockBack = knockBack;
    // A copy with Through set does not bounce; BoundMove hides it once it leaves the screen.
    copy->Through = true;
    // Set after SkillInit, which would overwrite them. Sense cannot give 0 there, and the middle
    // copy needs 0 on one axis to fly straight.
    copy->checkXDir = x;
    copy->checkYDir = y;
}

void SkillController::MoveTo(engine::Vec2 position) { transform()->SetPosition(position); }

void SkillController::Turn(float degrees) { transform()->SetRotation(degrees); }

// ---- Movement ------------------------------------------------------------------------------

engine::Routine SkillController::ProjectileMove() {
    dist = 0.0f;
    for (;;) {
        if (!Paused()) {
            dist = (transform()->position() - HeroPosition()).sqrMagnitude();
            newPosition += dir * speed * engine::Time::deltaTime;
            MoveTo(newPosition);
            // The distance is squared, so range is in tens of units: a range of 2 ends the flight
            // at 200, about 14.1 units from the hero, and a range of 4 at 20 units.
            if (dist >= range * 100.0f) break;
        }
        co_await engine::NextFrame{};
    }
    HideObject();
}

// Flies a random curve from the current place to the targetPos read at the start. The third random
// factors pull the first control point back against dir and push the second one forward, so the
// path swings out behind before it closes in.
engine::Routine SkillController::ValkyrieMove() {
    Maxtimer = engine::Random::Range(5.0f, 8.0f);
    const float d = distFromStart;
    const float turn = transform()->rotation() * kPi / 180.0f;
    const engine::Vec2 right{std::cos(turn), std::sin(turn)};
    const engine::Vec2 up{-right.y, right.x};
    const engine::Vec2 p0 = transform()->position();
    const float u1 = engine::Random::Range(-15.0f, 15.0f), u2 = engine::Random::Range(-20.0f, 15.0f),
                u3 = engine::Random::Range(-15.0f, -13.0f);
    const float w1 = engine::Random::Range(-15.0f, 15.0f), w2 = engine::Random::Range(-15.0f, 15.0f),
                w3 = engine::Random::Range(13.0f, 15.0f);
    startPoints = {p0, p0 + right * d * u1 + up * d * u2 + dir * d * u3,
                   p0 + right * d * w1 + up * d * w2 + dir * d * w3, targetPos};
    shotMoveTime = 0.0f;
    if (capcol) capcol->SetEnabled(false);
    while (shotMoveTime < Maxtimer) {
        if (!Paused()) {
            // The timer runs ten times as fast as the clock, so a Maxtimer of 5 to 8 means 0.5 to
            // 0.8 seconds of flight. The collider comes on after about 0.05 seconds, so nothing is
            // hit right at the start.
            shotMoveTime += engine::Time::deltaTime * 10.0f;
            if (shotMoveTime > 0.5f && capcol && !capcol->enabled()) capcol->SetEnabled(true);
            MoveTo(Bezier(startPoints, std::min(shotMoveTime / Maxtimer, 1.0f)));
        }
        co_await engine::NextFrame{};
    }
    HideObject();
}

// The screen is taken as centred on the hero. With half extents of 16 and 9 and a margin of 40, an
// object is out from 56 units sideways or 49 units up or down.
bool SkillController::LeftScreen(engine::Vec2 at, engine::Vec2 hero, float margin) const {
    return at.x <= hero.x - width - margin || at.x >= hero.x + width + margin || at.y <= hero.y - height - margin ||
           at.y >= hero.y + height + margin;
}

engine::Routine SkillController::WanderingMove() {
    while (maintainTime > 0.0f) {
        if (!Paused()) {
            const engine::Vec2 hero = HeroPosition();
            // Tested before steering, so an object the hero has outrun goes back to the pool and
            // does not chase the screen edge.
            if (LeftScreen(newPosition, hero, kWanderingLeaveMargin)) {
                HideObject();
                co_return;
            }
            if (newPosition.x <= hero.x - width) checkXDir = 1;
            if (newPosition.x >= hero.x + width) checkXDir = -1;
            if (newPosition.y <= hero.y - height) checkYDir = 1;
            if (newPosition.y >= hero.y + height) checkYDir = -1;
            // Only a change of direction costs time, so staying beyond an edge for several frames
            // is charged once. Turning on both axes in one frame, as in a corner, costs 2.
            if (checkXDir != lastXDir) maintainTime -= 1.0f;
            if (checkYDir != lastYDir) maintainTime -= 1.0f;
            lastXDir = checkXDir;
            lastYDir = checkYDir;
            const float step = speed * engine::Time::deltaTime;
            newPosition += engine::Vec2{step * static_cast<float>(checkXDir), step * static_cast<float>(checkYDir)};
            MoveTo(newPosition);
        }
        // When maintainTime runs out the loop just ends; Lifetime, which watches the same value,
        // then fades and hides the object.
        co_await engine::NextFrame{};
    }
}

engine::Routine SkillController::BoundMove() {
    while (maintainTime > 0.0f) {
        if (!Paused()) {
            const engine::Vec2 hero = HeroPosition();
            if (Through) {
                if (LeftScreen(newPosition, hero, 0.0f)) {
                    maintainTime -= 1.0f;
                    HideObject();
                    co_return;
                }
            } else {
                Bounce(newPosition, hero);
                // Bounce may have split and hidden this object, and a returned object must not be
                // moved any further.
                if (!gameObject()->activeSelf()) co_return;
            }
            const float step = speed * engine::Time::deltaTime;
            newPosition += engine::Vec2{step * static_cast<float>(checkXDir), step * static_cast<float>(checkYDir)};
            MoveTo(newPosition);
        }
        co_await engine::NextFrame{};
    }
}

// Every frame spent at a bound costs a bounce, even when already heading back inside.
void SkillController::Bounce(engine::Vec2 at, engine::Vec2 hero) {
    const float inset = kBoundMargin;
    int xSense = 0;
    int ySense = 0;
    if (at.x >= hero.x + width - inset) {
        xSense = -1;
    } else if (at.x <= hero.x - width + inset) {
        xSense = 1;
    }
    if (at.y <= hero.y - height + inset) {
        ySense = 1;
    } else if (at.y >= hero.y + height - inset) {
        ySense = -1;
    }
    if (xSense == 0 && ySense == 0) return;
    // An axis that touched no bound keeps its direction, so a bounce off a side leaves the
    // vertical movement alone.
    if (xSense != 0) checkXDir = xSense;
    if (ySense != 0) checkYDir = ySense;
    SoundManager::Instance()->PlaySFX(kBounceSound);
    maintainTime -= 1.0f;
    // Only the first bounce of a cast can split, and in a corner the sideways bounce decides the
    // way the copies fly.
    if (level == kSplitAtLevel && firstBound) {
        firstBound = false;
        Split(xSense != 0, xSense != 0 ? xSense : ySense);
    }
    firstBound = false;
}

// Replaces the object by three copies that fan out away from the bound. Off the left edge, sense
// is 1 and they head for (1, -1), (1, 0) and (1, 1).
void SkillController::Split(bool xBounce, int sense) {
    for (int spread = -1; spread <= 1; ++spread) {
        if (xBounce) {
            ExtraSpell(sense, spread);
        } else {
            ExtraSpell(spread, sense);
        }
    }
    HideObject();
}

// Turns by shotSpeed degrees a second, so 180 makes half a turn each second. The loop has no end
// of its own and runs until StopCast.
engine::Routine SkillController::RotateMove() {
    for (;;) {
        if (!Paused()) {
            const float step = shotSpeed * engine::Time::deltaTime;
            Turn(transform()->rotation() + (rotateAntiClockWise ? step : -step));
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine SkillController::StrightSpell() {
    const engine::Vec2 start = transform()->position();
    for (int k = 1; k <= kLineCopies; ++k) {
        // Adds up only unpaused time, so a pause in mid-line delays the next pillar and does not
        // drop it.
        for (float waited = 0.0f; waited < kLineSeconds;) {
            co_await engine::NextFrame{};
            if (!Paused()) waited += engine::Time::deltaTime;
        }
        auto* copy = static_cast<SkillController*>(ObjectPoolManager::Instance()->PopSkill(skillName));
        // An empty pool leaves a gap in the line; later pillars keep their places because the
        // distance is counted from start by k.
        if (!copy) continue;
        copy->transform()->SetPosition(start + dir * (kLineSpacing * static_cast<float>(k)));
        copy->targetPos = targetPos;
        // Has to be set before SkillInit, which reads it to decide on movement and lifetime.
        copy->isLineCopy = true;
        copy->gameObject()->SetActive(true);
        // The original arguments are passed because SkillInit adds the hero's duration bonus
        // again; passing maintainTime would count it twice.
        copy->SkillInit(initArgs_.dmg, initArgs_.size, initArgs_.maintain, initArgs_.atkSpd, initArgs_.shotSpd, level);
        copy->knockBack = knockBack;
        if (debuffAttack) copy->SetDebuff();
    }
    HideObject();
}

engine::Routine SkillController::FollowHero() {
    for (;;) {
        if (!Paused()) MoveTo(HeroPosition());
        co_await engine::NextFrame{};
    }
}

// ---- Lifetime ------------------------------------------------------------------------------

engine::Routine SkillController::Lifetime() {
    while (maintainTime > 0.0f) {
        if (!Paused()) maintainTime -= engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    fadeOutTime = 0.0f;
    if (animator) animator->SetTrigger("End");
    while (fadeOutTime < kEndFadeSeconds) {
        if (!Paused()) {
            fadeOutTime += engine::Time::deltaTime;
            // The last frame may overshoot the fade time, so the share is held at 1.
            if (sprite) sprite->color = LerpColor(defaultColor, fadeOutColor, std::min(fadeOutTime / kEndFadeSeconds, 1.0f));
        }
        co_await engine::NextFrame{};
    }
    HideObject();
}

// ---- Hits ----------------------------------------------------------------------------------

void SkillController::OnTriggerEnter2D(engine::Collider2D* other) {
    // live_ turns away contacts that arrive after the object has been hidden.
    if (!live_ || !other->CompareTag(battle_settings::Tag::kEnemy)) return;
    auto* enemy = other->GetComponent<EnemyController>();
    if (!enemy) return;
    // In test play the Orb takes its push from the scene's setting, so it can be changed there.
    const float push = Global::isTestPlay && skillName == "Orb" ? GameSceneManager::Instance()->KnockBackPow : knockBack;
    enemy->TakeDamage(damage + SkillAddDamage, push, false);
    // The hit sound plays once a cast, however many enemies are struck.
    if (!hasHit_) {
        hasHit_ = true;
        PlaySound(hitSound);
    }
    if (debuffAttack) {
        if (modifierDamage == ModifierDamage::Add) {
            damage += debuffDamage;
        } else {
            damage = damage * debuffDamage / 100.0f;
        }
        enemy->TakeDebuff(debuffType, damage, debuffProbability, debuffMaintain);
        // The chance must be strictly greater than the enemy's debuffProb: 30 against 30 does not
        // take hold. Slow shows its effect either way.
        const bool tookHold = debuffProbability > static_cast<float>(enemy->debuffProb);
        if (debuffType == DebuffType::Slow) enemy->InSlow();
        if (tookHold || debuffType == DebuffType::Slow) ShowDebuffEffect(enemy->transform()->position());
    }
    if (moveType == MoveType::Trap && animator) animator->Play("Trigger", 0, 0.0f);
    // Comes last because it sends the object back to the pool, after which the fields of this cast
    // must not be used.
    if (hideHitEnemy) HideObject();
}

void SkillController::OnTriggerExit2D(engine::Collider2D* other) {
    // There is no live_ test here, so an exit reported after the cast has ended still calls
    // OutSlow to match the InSlow on entry.
    if (!debuffAttack || debuffType != DebuffType::Slow || !other->CompareTag(battle_settings::Tag::kEnemy)) return;
    if (auto* enemy = other->GetComponent<EnemyController>()) enemy->OutSlow();
}

void SkillController::ShowDebuffEffect(engine::Vec2 at) const {
    const std::string_view pool = skill_settings::DebuffEffect(debuffType);
    // An empty name means this debuff has no effect to show.
    if (pool.empty()) return;
    if (engine::GameObject* effect = ObjectPoolManager::Instance()->PopFromPool(pool)) {
        effect->transform().SetPosition(at + skill_settings::kDebuffEffectOffset);
        effect->SetActive(true);
    }
}

// ---- Animation events ----------------------------------------------------------------------

void SkillController::PlaySound(int index) {
    // A negative index means no sound. Cast, hit and animation sounds all pass here, so SoundMute
    // silences the three of them until the next SkillInit.
    if (!soundMute && index >= 0) SoundManager::Instance()->PlaySFX(index);
}

void SkillController::SoundMute() { soundMute = true; }

void SkillController::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == "PlaySound") {
        PlaySound(event.intParameter);
    } else if (event.name == "SoundMute") {
        SoundMute();
    }
}
