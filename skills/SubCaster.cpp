/*
 * Places a skill's child points around the hero and lets them shoot or orbit. Init copies the
 * caster's stats into fields, then starts the routines that fit the attack and placement types:
 * orbiting skills get Orbit, the others FollowHero and Volleys, and a skill with a maintain time
 * also gets Lifetime. The routines read those fields as they run, so a later Init changes what
 * they do. Volleys calls CastSpell, which takes one pooled projectile per shown child and asks Aim
 * for its target. Lifetime ends the companion, and the next Init brings it back.
 */
#include "skills/SubCaster.h"

#include <cmath>

#include "battle/GameSceneManager.h"
#include "battle/ObjectPoolManager.h"
#include "battle/PlayerController.h"
#include "core/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/SkillCaster.h"
#include "skills/SkillController.h"
#include "skills/SkillSettings.h"

namespace {

constexpr float kPi = 3.141593f;

bool Paused() { return GameSceneManager::Instance()->isPause; }

PlayerController* Hero() { return GameSceneManager::player.get(); }

engine::Vec2 HeroPosition() {
    const PlayerController* hero = Hero();
    return hero ? hero->transform()->position() : engine::Vec2{};
}

}  // namespace

// ---- Set-up -------------------------------------------------------------------------------

void SubCaster::Init(SkillCaster& caster) {
    // Lifetime may have switched the object off, so it is switched on before any routine is
    // started.
    gameObject()->SetActive(true);
    caster_ = &caster;
    knockBack = caster.knockBack;
    childCount = static_cast<int>(caster.stat[SkillCaster::EA]);
    // Children are shown again only when the count changes. Lifetime sets lastChildCount to 0, so
    // the first cast after it has run out counts as a change too.
    if (childCount != lastChildCount) {
        SoundManager::Instance()->PlaySFX(kResizeSound);
        lastChildCount = childCount;
        ShowChildren();
        if (childPosType == ChildPosType::Circle) {
            StopRoutine(spreadCo);
            spreadCo = StartRoutine(CircleSpread());
        }
    }
    if (childCount <= 0) return;
    StopRoutine(volleyCo);
    StopRoutine(lifetimeCo);
    damage = caster.damage;
    // A cast that finds the circle fully open closes it to the centre and spreads it again. While
    // a spread is under way this is skipped, so that the children do not jump back.
    if (childPosType == ChildPosType::Circle && !isSpawningcircle) {
        transform()->SetPosition(HeroPosition() + engine::Vec2{0.0f, kOrbitHeight});
        for (const engine::ObjectHandle& child : childObjs) {
            if (child) child->transform().localPosition = {};
        }
        spawndist = 0.0f;
        spreadCo = StartRoutine(CircleSpread());
    }
    // Orbs that join while the circle is still spreading must hit as well.
    if (attackType == AttackType::Rotate) InitOrbs();
    if (caster.stat[SkillCaster::Maintain] > 0.0f) {
        maintain = caster.stat[SkillCaster::Maintain];
        lifetimeCo = StartRoutine(Lifetime());
    }
    attackSpd = caster.stat[SkillCaster::AttackSpeed];
    // CircleSpread reads this each frame, so a spread still running heads for the new radius. A
    // Range of 2 gives 88 units, about 2.9 s at kSpreadSpeed.
    distance = caster.stat[SkillCaster::Range] * kDistanceScale;
    subMainTain = caster.stat[SkillCaster::SubMaintain];
    // From this cast on the projectiles come from the evolved pool; nothing here sets the name
    // back.
    if (caster.level == kBurstLevel - 1 && caster.Id == skill_settings::kSpiritId) {
        projectileName = std::string(skill_settings::kSpiritProjectileEvo);
    }
    ShowEvolvedLook();
    // Orbiting children hit by themselves, so this branch leaves before any volley or follow
    // routine is started.
    if (attackType == AttackType::Rotate) {
        rotateSpeed = caster.stat[SkillCaster::ShotSpeed] * kRotateSpeedScale;
        StopRoutine(orbitCo);
        orbitCo = StartRoutine(Orbit());
        return;
    }
    transform()->SetPosition(HeroPosition() + defaultPos);
    LayRow();
    StopRoutine(followCo);
    followCo = StartRoutine(FollowHero());
    volleyCo = StartRoutine(Volleys());
}

// The stat may ask for more children than there are child points: a count of 5 with 3 points gives
// 3. Loops that index childObjs rely on this limit.
int SubCaster::ShownChildren() const { return std::min(childCount, static_cast<int>(childObjs.size())); }

void SubCaster::ShowChildren() {
    const int shown = ShownChildren();
    for (size_t i = 0; i < childObjs.size(); ++i) {
        if (childObjs[i]) childObjs[i]->SetActive(static_cast<int>(i) < shown);
    }
}

// Child points in a row, centred on the sub-caster.
void SubCaster::LayRow() {
    if (childPosType != ChildPosType::Stright) return;
    const int shown = ShownChildren();
    for (int i = 0; i < shown; ++i) {
        // Three children get the offsets -1, 0 and 1, two get -0.5 and 0.5. With the default
        // spacing of 14 that is -14, 0, 14 or -7, 7.
        const float offset = static_cast<float>(i) - static_cast<float>(shown - 1) * 0.5f;
        if (childObjs[static_cast<size_t>(i)]) childObjs[static_cast<size_t>(i)]->transform().localPosition = childSpacing * offset;
    }
}

void SubCaster::InitOrbs() {
    const int shown = ShownChildren();
    for (int i = 0; i < shown && i < static_cast<int>(skillControllers.size()); ++i) {
        SkillController* orb = skillControllers[static_cast<size_t>(i)].get();
        if (!orb) continue;
        orb->knockBack = knockBack;
        // The arguments stand in the same order as in CastSpell: range 1, sub-maintain 0, attack
        // speed 0.01 and shot speed 0, because Orbit does the moving.
        orb->SkillInit(damage, 1.0f, 0.0f, 0.01f, 0.0f, caster_ ? caster_->level : 1);
    }
}

void SubCaster::ShowEvolvedLook() {
    const bool evolved = caster_ && caster_->level >= caster_->MaxLv() - 1;
    const std::string& look = evolved && !childSpriteEvo.empty() ? childSpriteEvo : childSprite;
    for (const engine::ObjectHandle& child : childObjs) {
        if (!child) continue;
        if (auto* art = child->GetComponent<engine::SpriteRenderer>()) art->sprite = look;
    }
}

// ---- Placement routines ----------------------------------------------------------------------

engine::Routine SubCaster::CircleSpread() {
    isSpawningcircle = true;
    ShowChildren();
    for (;;) {
        if (!Paused()) {
            spawndist = std::min(spawndist + engine::Time::deltaTime * kSpreadSpeed, distance);
            const int n = ShownChildren();
            for (int i = 0; i < n; ++i) {
                // angle counts in units of pi, so the default 2 makes a full circle: four children
                // stand at 0, 90, 180 and 270 degrees.
                const float turn = angle * kPi * static_cast<float>(i) / static_cast<float>(n);
                childObjs[static_cast<size_t>(i)]->transform().localPosition =
                    engine::Vec2{std::cos(turn), std::sin(turn)} * spawndist;
            }
            if (spawndist >= distance) break;
        }
        co_await engine::NextFrame{};
    }
    isSpawningcircle = false;
}

engine::Routine SubCaster::Orbit() {
    for (;;) {
        if (!Paused()) {
            transform()->SetPosition(HeroPosition() + engine::Vec2{0.0f, kOrbitHeight});
            // Turning the parent carries the children round the hero; setting their own rotation
            // to 0 below keeps their pictures upright.
            transform()->SetRotation(transform()->rotation() + engine::Time::deltaTime * rotateSpeed);
            for (const engine::ObjectHandle& child : childObjs) {
                if (child) child->transform().SetRotation(0.0f);
            }
        }
        co_await engine::Seconds{kTick};
    }
}

// The shooters go with the hero.
engine::Routine SubCaster::FollowHero() {
    for (;;) {
        if (!Paused()) transform()->SetPosition(HeroPosition() + defaultPos);
        co_await engine::NextFrame{};
    }
}

engine::Routine SubCaster::Lifetime() {
    while (maintain > 0.0f) {
        if (!Paused()) maintain -= engine::Time::deltaTime;
        co_await engine::NextFrame{};
    }
    // Without child points the object goes back to its pool under skillName, with its volleys
    // stopped first. With child points it is kept and only hidden, ready for the next Init.
    if (childObjs.empty()) {
        StopRoutine(volleyCo);
        ObjectPoolManager::Instance()->PushToPool(skillName, gameObject());
        co_return;
    }
    for (const engine::ObjectHandle& child : childObjs) {
        if (child) child->SetActive(false);
    }
    lastChildCount = 0;
    gameObject()->SetActive(false);
}

// ---- Volleys ------------------------------------------------------------------------------

engine::Routine SubCaster::Volleys() {
    // A zero target means none chosen yet, so each start of this routine lets Aim draw a new
    // random direction.
    target = {};
    for (;;) {
        while (Paused()) co_await engine::Seconds{kTick};
        // Looked up again on each pass, since the caster may be gone after a wait.
        const SkillCaster* caster = caster_.get();
        if (!caster) co_return;
        if (childType == ChildType::Continuous) {
            if (caster->level < kBurstLevel) {
                CastSpell();
            } else if (caster->Id == skill_settings::kSpiritId) {
                // The pause is checked before each of the ten volleys, so a burst cut by a pause
                // goes on with the volleys it has left.
                for (int volley = 0; volley < kBurstVolleys; ++volley) {
                    while (Paused()) co_await engine::Seconds{kTick};
                    CastSpell();
                    co_await engine::Seconds{kBurstGap};
                }
            }
        } else if (caster->isSpellOn && Hero() && Hero()->isWalk) {
            CastSpell();
        }
        // The added tick keeps a wait in the loop even when the attack speed is 0.
        co_await engine::Seconds{attackSpd + kTick};
    }
}

void SubCaster::CastSpell() {
    const SkillCaster* caster = caster_.get();
    if (!caster) return;
    shift_ = {};
    const int shown = ShownChildren();
    for (int i = 0; i < shown; ++i) {
        const engine::GameObject* child = childObjs[static_cast<size_t>(i)].get();
        if (!child) continue;
        auto* shot = static_cast<SkillController*>(ObjectPoolManager::Instance()->PopSkill(projectileName));
        if (!shot) continue;
        const engine::Vec2 from = child->transform().position();
        shot->transform()->SetPosition(from);
        shot->gameObject()->SetActive(true);
        shot->targetPos = Aim(static_cast<size_t>(i), from);
        shot->knockBack = knockBack;
        shot->SkillInit(damage, caster->stat[SkillCaster::Range], subMainTain, caster->stat[SkillCaster::AttackSpeed],
                        caster->stat[SkillCaster::ShotSpeed], caster->level);
        if (caster->level == kBurstLevel) shot->SetDebuff();
    }
    // Makes the next volley ask the hero for a new target.
    setTarget = false;
}

engine::Vec2 SubCaster::Aim(size_t child, engine::Vec2 from) {
    if (attackType == AttackType::RandomProjectile) {
        // The random target is drawn once and then kept, so the shots fly the same way until
        // Volleys starts again.
        if (target == engine::Vec2{}) {
            target = {static_cast<float>(engine::Random::Range(-360, 360) * 100),
                      static_cast<float>(engine::Random::Range(-360, 360) * 100)};
        }
        return target;
    }
    // The first child fetches the hero's target and the rest of the volley shares it. If child 0
    // is missing, the unset flag lets the next one fetch it.
    if (child == 0 || !setTarget) {
        PlayerController* hero = Hero();
        if (hero) hero->GetTargetPos();
        target = hero ? hero->targetPos : from;
        setTarget = true;
    }
    if (caster_ && caster_->level == kBurstLevel && multieShoot) {
        // The shift adds up over the volley while target stays as it was: two draws of 1 in a row
        // put the shots 10 and then 20 units off on that axis.
        shift_ += engine::Vec2{static_cast<float>(engine::Random::Range(0, 2)) * kMultiShotShift,
                               static_cast<float>(engine::Random::Range(0, 2)) * kMultiShotShift};
        return target + shift_;
    }
    return target;
}
