/*
 * Runs one skill from set-up to evolution. Init must come first, as it fills the stats and base
 * damage that StartCast relies on. An active skill with a cool-down then loops in CoolDownRoutine,
 * which starts CastSequence, which calls CastSpell for each cast; a passive one adds its bonus to
 * the hero directly. The routines and level-ups share castTime, cooldownTime and isSpellOn, so a
 * level-up can make a recharging skill ready at once. Pooled objects do the work on the field.
 */
#include "skills/SkillCaster.h"

#include <algorithm>

#include "battle/GameSceneManager.h"
#include "battle/ObjectPoolManager.h"
#include "battle/PlayerController.h"
#include "core/AnalyticsManager.h"
#include "core/AppManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera2D.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skills/Barrier.h"
#include "skills/SkillController.h"
#include "skills/SkillSettings.h"
#include "skills/SubCaster.h"

namespace {

namespace S = skill_settings;

// The cool-down never runs faster than this share of its length, whatever the reductions.
constexpr float kMinCoolDownShare = 0.05f;
constexpr float kTick = 0.01f;

PlayerController* Hero() { return GameSceneManager::player.get(); }
GameSceneManager* Manager() { return GameSceneManager::Instance(); }
bool Paused() { return Manager()->isPause; }

// Without a hero this is the origin, so callers need no check of their own.
engine::Vec2 HeroPosition() {
    const PlayerController* hero = Hero();
    return hero ? hero->transform()->position() : engine::Vec2{};
}

}  // namespace

// ---- Set-up -----------------------------------------------------------------------------

void SkillCaster::Init(const SkillStat& row) {
    skillRow = row;
    Id = row.Idx;
    skillProperty = row.Property;
    skillType = row.Type;
    castPosition = row.CastPosition;
    Evo = row.Evo;
    knockBack = row.KnockBack;
    skillName = row.SkillName;
    // The order must match the stat indices such as Damage and CoolDown, which the rest of the
    // class uses to read this list.
    stat = {row.Damage, static_cast<float>(row.EA), row.Range, row.Maintain,
            row.AttackSpeed, row.ShotSpeed, row.CoolDown, row.SubMaintain};
    // castTime is the charged share, ready at 1. Starting above that lets the first cast go out
    // without waiting for a cool-down.
    castTime = stat[CoolDown] + 1.0f;
    for (const SkillDesc& desc : AppManager::Instance()->skillDescs) {
        if (desc.Idx == Id) skillKorname = desc.KorName;
    }
    // Has to precede the damage calculation below, which reads the raised value: 2.0 with a bonus
    // of 0.25 becomes 2.5.
    stat[Damage] += stat[Damage] * InitElementBonus();
    const PlayerController* hero = Hero();
    // The damage stat means something different per skill: for Barrier a percentage of the hero's
    // HP (500 HP and 20 give 100), for Haste the plain value, otherwise a multiplier of the hero's
    // attack.
    if (skillName == "Barrier") {
        damage = hero ? hero->HP * stat[Damage] / 100.0f : 0.0f;
    } else if (skillName == "Haste") {
        damage = stat[Damage];
    } else {
        damage = HeroBaseAttack() * stat[Damage];
    }
    const GameSceneManager* manager = Manager();
    const float halfHeight = manager->mainCamera() ? manager->mainCamera()->orthographicSize
                                                   : engine::Camera2D::kDefaultOrthographicSize;
    // Both are half extents, measured from the hero to the edge of the drop area. The width
    // follows a 16:9 view: a half height of 9 gives 16 before the share is applied.
    height = S::kCaster.screenShare * halfHeight;
    width = S::kCaster.screenShare * halfHeight * 16.0f / 9.0f;
    dropOffset = S::kCaster.dropOffset;
}

float SkillCaster::HeroBaseAttack() const {
    const PlayerController* hero = Hero();
    return hero ? hero->stat.ATK : 0.0f;
}

// The two tables give each element a different bonus at set-up and at each cast.
float SkillCaster::InitElementBonus() const {
    const PlayerController* hero = Hero();
    if (!hero) return 0.0f;
    switch (skillProperty) {
        case 0: return hero->NonAttriSkillAddDamage;
        case 1: return hero->FireSkillAddDamage;
        case 2: return hero->IceSkillAddDamage;
        case 3: return hero->WindSkillAddDamage;
        default: return 0.0f;
    }
}

// Returns the complete damage of a cast, not a factor: 50 with a bonus of 0.2 gives 60. It starts
// from the unchanged base each time, so bonuses do not pile up from cast to cast. The fallback is
// returned without a hero or for an unknown property.
float SkillCaster::CastElementBonus(float fallback) const {
    const PlayerController* hero = Hero();
    if (!hero) return fallback;
    switch (skillProperty) {
        case 0: return damage * (1.0f + hero->FireSkillAddDamage);
        case 1: return damage * (1.0f + hero->IceSkillAddDamage);
        case 2: return damage * (1.0f + hero->WindSkillAddDamage);
        case 3: return damage * (1.0f + hero->NonAttriSkillAddDamage);
        default: return fallback;
    }
}

void SkillCaster::StartCast(engine::Image* slotDial, engine::Text* slotLabel) {
    dial = slotDial;
    label = slotLabel;
    if (IsActiveSkill()) {
        if (stat[CoolDown] > 0.0f) {
            cooldownCo = StartRoutine(CoolDownRoutine());
        } else {
            // Without a cool-down no loop is started: the skill is cast once here and again when a
            // level-up changes it.
            CastSpell(castPosition);
        }
        return;
    }
    SoundManager::Instance()->PlaySFX(kPassiveSound);
    FillDial(1.0f);
    // The first bonus is selected by the skill's own Id; later ones take their index from
    // levelUpIndex.
    ApplyPassive(Id, changeValue[0]);
    ShowPassiveEffect();
}

// ---- Cool-down and cast sequence ------------------------------------------------------------

engine::Routine SkillCaster::CoolDownRoutine() {
    for (;;) {
        if (!Paused()) {
            const float dt = engine::Time::deltaTime;
            if (castTime < 1.0f) {
                const float reduction = Hero() ? Hero()->SkillCooldown() : 0.0f;
                const float share = std::max(1.0f - reduction / 100.0f, kMinCoolDownShare);
                // Adds the share of the cool-down that passed. Ten seconds with a reduction of 20
                // take eight; a reduction of 100 stops at the 5% floor and takes half a second,
                // which also keeps the divisor above zero.
                castTime += dt / (stat[CoolDown] * share);
                FillDial(castTime);
            } else if (!isSpellOn) {
                isSpellOn = true;
                // The length of the active phase. Recharging begins only after it runs out, so the
                // full cycle is this time plus the cool-down.
                cooldownTime = stat[Maintain];
                if (skillName == "WindCutter") {
                    // Below the top level a stat of 20 gives a phase of 3 seconds.
                    cooldownTime = level == MaxLv() ? kWindCutterEvoPhase : stat[Maintain] * 0.1f + 1.0f;
                }
                // A sequence with many casts can outlast the cycle, so the old one is stopped
                // before a second would run beside it.
                StopRoutine(castCo);
                castCo = StartRoutine(CastSequence());
            }
            if (isSpellOn) {
                cooldownTime -= dt;
                if (cooldownTime <= 0.0f) {
                    // Ends the active phase and starts the recharge from zero on the next pass.
                    castTime = 0.0f;
                    isSpellOn = false;
                }
            }
        }
        if (Hero() && Hero()->HP <= 0.0f) FillDial(1.0f);
        co_await engine::Seconds{kTick};
    }
}

engine::Routine SkillCaster::CastSequence() {
    spellCount = 0;
    // The stat is read again on each pass, so a level-up during the sequence can still add casts
    // to it.
    while (stat[EA] > static_cast<float>(spellCount)) {
        // Waiting here uses up none of the casts, so the sequence resumes where it stopped.
        if (Paused()) {
            co_await engine::Seconds{kTick};
            continue;
        }
        spellCount += 1;
        CastSpell(castPosition);
        if (Id == S::kMeteorId) {
            // A burst of two or three meteors; the size is drawn anew before each extra one.
            for (int casts = 1; casts < engine::Random::Range(2, 4); ++casts) {
                // The draw is 2 or 3, so the second meteor always follows, while the third needs a
                // 3 and comes half the time.
                co_await engine::Seconds{S::kCaster.burstGap};
                CastSpell(castPosition);
            }
        }
        co_await engine::Seconds{S::kCaster.castGap};
    }
}

// ---- A cast ------------------------------------------------------------------------------

void SkillCaster::CastSpell(int pos) {
    resultDmg = CastElementBonus(resultDmg);
    skillDropPos = DropPoint(pos);
    // Tested before the name, so a skill with this stat above zero goes through a sub-caster
    // whatever it is called.
    if (stat[SubMaintain] > 0.0f) {
        CastSubCaster();
    } else if (skillName == "Barrier") {
        CastBarrier();
    } else {
        CastSkillObject();
    }
}

engine::Vec2 SkillCaster::DropPoint(int pos) const {
    const engine::Vec2 hero = HeroPosition();
    switch (pos) {
        case 0:
            return {engine::Random::Range(hero.x - width + dropOffset, hero.x + width - dropOffset),
                    engine::Random::Range(hero.y - height + dropOffset, hero.y + height - dropOffset)};
        case 1: return hero;
        case 2:
            // The range spans a square around the hero, so corner points lie farther away than the
            // stat itself.
            return {engine::Random::Range(hero.x - stat[Range], hero.x + stat[Range]),
                    engine::Random::Range(hero.y - stat[Range], hero.y + stat[Range])};
        case 3: {
            std::vector<engine::ObjectHandle>& enemies = Manager()->EnemyPos();
            // The list is held by reference, so expired handles are removed from the manager's own
            // list as well. This must come before the pick, which dereferences its handle.
            std::erase_if(enemies, [](const engine::ObjectHandle& enemy) { return !enemy; });
            if (enemies.empty()) return hero;
            const int pick = engine::Random::Range(0, static_cast<int>(enemies.size()));
            return enemies[static_cast<size_t>(pick)]->transform().position();
        }
        case 4: return transform()->position();
        default: return hero;
    }
}

std::string SkillCaster::SkillObjectName() const {
    // An Evo of 1 has a separate pooled object for the evolved form. Other skills keep their
    // object, and CastSkillObject switches its look through ShowEvolved.
    if (level >= MaxLv() && Evo == 1) return skillName + std::string(S::kEvoSuffix);
    return skillName;
}

void SkillCaster::CastSkillObject() {
    // The cast is unchecked, so what is pooled under this name must be a SkillController.
    auto* object = static_cast<SkillController*>(ObjectPoolManager::Instance()->PopSkill(SkillObjectName()));
    if (!object) return;
    const bool evolved = level >= MaxLv();
    if (evolved && skillName == "WindCutter") object->Through = false;
    if (evolved) object->SetDebuff();
    object->ShowEvolved(evolved && Evo != 1);
    object->transform()->SetPosition(skillDropPos);
    object->gameObject()->SetActive(true);
    if (PlayerController* hero = Hero()) {
        // Refreshes the hero's target before it is copied, so the object does not aim at an old
        // one.
        hero->GetTargetPos();
        object->targetPos = hero->targetPos;
    }
    object->SkillInit(resultDmg, stat[Range], stat[Maintain], stat[AttackSpeed], stat[ShotSpeed], level);
    object->knockBack = knockBack;
    // Remembers only the latest object; LevelupActive changes its maintain time.
    skill = object;
}

void SkillCaster::CastBarrier() {
    SoundManager::Instance()->PlaySFX(kBarrierSound);
    PlayerController* hero = Hero();
    if (!hero) return;
    // A barrier the hero already has is initialised again with the current values, and only
    // without one is a new object taken from the pool.
    Barrier* barrier = dynamic_cast<Barrier*>(hero->barrier.get());
    if (!barrier) {
        engine::GameObject* object = ObjectPoolManager::Instance()->PopFromPool(S::kBarrier.name);
        if (!object) return;
        object->transform().SetPosition(HeroPosition());
        object->SetActive(true);
        barrier = object->GetComponent<Barrier>();
    }
    if (barrier) barrier->Init(resultDmg, stat[Maintain], level);
}

void SkillCaster::CastSubCaster() {
    // The sub-caster is fetched once and kept; later casts only pass the current stats to it
    // through Init.
    if (!subCaster) {
        engine::GameObject* object =
            ObjectPoolManager::Instance()->PopFromPool(skillName + std::string(S::kSubCasterSuffix));
        if (!object) return;
        object->transform().SetPosition(HeroPosition());
        subCaster = object->GetComponent<SubCaster>();
    }
    if (subCaster) subCaster->Init(*this);
}

void SkillCaster::ReviveSubCaster() {
    if (!subCaster) return;
    subCaster->transform()->SetPosition(HeroPosition());
    if (!subCaster->gameObject()->activeSelf()) subCaster->gameObject()->SetActive(true);
    subCaster->Init(*this);
}

// ---- Level-ups ----------------------------------------------------------------------------

void SkillCaster::Levelup() {
    if (IsActiveSkill()) {
        LevelupActive();
    } else {
        LevelupPassive();
    }
    ShowLevel();
}

void SkillCaster::LevelupActive() {
    if (level >= MaxLv()) return;
    // Step 0 belongs to the rise from level 1 to 2. The clamp keeps levels outside the plan on its
    // first or last step.
    const size_t k = static_cast<size_t>(std::clamp(level - 1, 0, kPlanSteps - 1));
    const int index = levelUpIndex[k];
    // A negative index marks a step without stat growth; the level still goes up below.
    if (index >= 0) {
        GrowStat(index, changeValue[k]);
        damage *= kLevelUpDamageStep;
        // Replaces the multiplied damage, so the barrier follows the hero's present HP.
        // BarrierShare still sees the old level here.
        if (skillName == "Barrier" && Hero()) damage = Hero()->HP * BarrierShare();
        ReviveSubCaster();
        FillDial(1.0f);
        cooldownTime = stat[Maintain];
        if (stat[CoolDown] > 0.0f) {
            // Pushes a recharging skill past 1, for example from 0.4 to 1.4, so the loop casts on
            // its next running pass.
            castTime += 1.0f;
            if (skill) skill->maintainTime = stat[CoolDown];
            if (skillName == "Barrier" && Hero()) {
                if (auto* barrier = dynamic_cast<Barrier*>(Hero()->barrier.get())) barrier->maintainTime = stat[CoolDown];
            }
        } else {
            // No loop runs without a cool-down, so the new values take effect only through a fresh
            // cast.
            CastSpell(castPosition);
        }
    }
    level += 1;
    // Must follow the increase, because casts made during the evolution compare the level with
    // MaxLv to choose the evolved form.
    if (level == MaxLv()) Evolve();
}

float SkillCaster::BarrierShare() const {
    return level < kBarrierShareLevel ? stat[Damage] / 100.0f : kBarrierLateShare;
}

// Some stats grow by the value itself and others by a percentage: EA 2 with 1 becomes 3, while
// Range 4 with 25 becomes 5. Other indices change nothing.
void SkillCaster::GrowStat(int index, float value) {
    switch (index) {
        case Damage:
        case EA:
        case Maintain:
        case CoolDown: stat[static_cast<size_t>(index)] += value; break;
        case Range:
        case AttackSpeed:
        case ShotSpeed: stat[static_cast<size_t>(index)] += stat[static_cast<size_t>(index)] * value / 100.0f; break;
        default: break;
    }
}

void SkillCaster::Evolve() {
    GameSceneManager* manager = Manager();
    // The shared switch limits the report to the first evolution while it stays set, whichever
    // skill causes it.
    if (!manager->evolveSkillSwitch) {
        manager->evolveSkillSwitch = true;
        AnalyticsManager::Instance()->EvolveSkillOnStage(Global::difficultName);
    }
    if (skillName == "Haste") {
        // The loop is stopped first so that it cannot start further casts; the single cast below
        // then runs with a maintain stat of zero.
        StopCasting();
        if (Hero()) Hero()->AddBuffSPD += damage;
        stat[Maintain] = 0.0f;
        FillDial(1.0f);
        CastSpell(castPosition);
    } else if (skillName == "Orb") {
        StopCasting();
        stat[Maintain] = 0.0f;
        FillDial(1.0f);
        // Passes the zeroed maintain stat on to the sub-caster, if one exists.
        ReviveSubCaster();
    }
}

void SkillCaster::StopCasting() {
    StopRoutine(cooldownCo);
    StopRoutine(castCo);
    isSpellOn = false;
}

void SkillCaster::LevelupPassive() {
    SoundManager::Instance()->PlaySFX(kPassiveSound);
    if (level >= MaxLv()) return;
    // Picks the step from the level before it is raised, as for active skills.
    const size_t k = static_cast<size_t>(std::clamp(level - 1, 0, kPlanSteps - 1));
    ApplyPassive(levelUpIndex[k], changeValue[k]);
    ShowPassiveEffect();
    level += 1;
}

// Adds one step to the hero's running bonuses. Nothing here takes a step back, so calling it twice
// counts twice. Index 8 and those outside 0 ... 9 have no effect.
void SkillCaster::ApplyPassive(int index, float v) {
    PlayerController* hero = Hero();
    if (!hero) return;
    switch (index) {
        // Takes the percentage from the attack stat, not from the bonus gathered so far: 10 with
        // an attack of 200 adds 20.
        case 0: hero->AddBuffATK += v / 100.0f * hero->stat.ATK; break;
        case 1: hero->AddBuffCritProb += v; break;
        case 2:
            hero->AddBuffATKSPD += hero->stat.ATKSPD * v / 100.0f;
            hero->SetATKSPD();
            break;
        case 3: hero->AddBuffCooldown += v; break;
        case 4: hero->RestRecoveryHP += v / 100.0f; break;
        case 5: hero->AddRecoveryHP += v / 100.0f; break;
        case 6: hero->AddAdrenaline += v / 100.0f; break;
        case 7:
            hero->MagneticRange += v / 100.0f;
            hero->SetMagneticRange();
            break;
        case 9: hero->InstantKillProb += v; break;
        default: break;
    }
}

void SkillCaster::ShowPassiveEffect() {
    engine::GameObject* effect = ObjectPoolManager::Instance()->PopFromPool(skillName);
    if (!effect) return;
    effect->transform().SetPosition(HeroPosition() + engine::Vec2{0.0f, S::kPassiveEffect.rise});
    effect->SetActive(true);
}

// ---- The slot --------------------------------------------------------------------------------

void SkillCaster::FillDial(float fill) {
    // The clamp is needed because castTime goes above 1 after set-up and level-ups.
    if (dial) dial->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void SkillCaster::ShowLevel() {
    if (label) label->text = engine::CsFormat("{0}", level);
}
