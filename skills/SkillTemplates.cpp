/*
 * Builds the skill objects in code from the tables in skill_settings and registers pools for them.
 * AddPools walks those tables and wraps the rows in prefab functions; an object is put together
 * only when such a function is run on a root. For a skill, BuildSkill puts the body, collider,
 * animator and SkillController on the root and the picture on a child that the animation clips
 * move. Pool names, the child's name and the names of clips and states are matched as text, so a
 * rename has to reach each place that uses the string.
 */
#include "skills/SkillTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "battle/BattleArt.h"
#include "battle/DestroyObject.h"
#include "battle/ObjectPoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "skills/Barrier.h"
#include "skills/SkillCaster.h"
#include "skills/SkillController.h"
#include "skills/SubCaster.h"

namespace {

namespace S = skill_settings;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::CurveProperty;
using engine::FloatCurve;
using engine::GameObject;

// The black hole's swirl uses this value minus one, which sorts it one step beneath the skills on
// the ground.
constexpr int kGroundSortingLayer = battle_settings::kGroundSortingLayer + 2;
constexpr int kAirSortingLayer = battle_settings::Sorting::kTexts - 1;
// Both the name of the picture's child object and the path in the curves; they share this constant
// because a curve with another path would not find the child.
constexpr const char* kPicture = "Sprite";
constexpr float kEndShrink = 0.6f;
constexpr float kTrapPop = 1.35f;
constexpr float kTrapSeconds = 0.3f;

// The curve targets the picture's child, not the root, so drops, pops and spins leave the root's
// position and collider alone.
FloatCurve Curve(CurveProperty property, std::vector<engine::FloatKey> keys) {
    return {.path = kPicture, .property = property, .keys = std::move(keys)};
}

// Appear (drop or grow), then Idle (spin and pulse); "End" shrinks it, "Trigger" springs a trap.
std::shared_ptr<const AnimatorController> SkillAnimation(const S::SkillTemplate& look) {
    const S::SkillLook& l = look.look;
    // The longer of drop and pop sets the length, and the drop time counts only if there is a
    // height to fall: drop 3, dropTime 0.4 and popIn 0.25 give 0.4 s. The 0.01 floor keeps the
    // length above zero for a look with neither, since Appear leaves for Idle by its exit time.
    AnimationClip appear{.name = "Appear", .length = std::max({l.dropTime * (l.drop > 0 ? 1.0f : 0.0f), l.popIn, 0.01f})};
    if (l.drop > 0.0f) appear.curves.push_back(Curve(CurveProperty::PositionY, {{0, l.drop}, {l.dropTime, 0}}));
    if (l.popIn > 0.0f) {
        appear.curves.push_back(Curve(CurveProperty::ScaleX, {{0, 0}, {l.popIn, 1}}));
        appear.curves.push_back(Curve(CurveProperty::ScaleY, {{0, 0}, {l.popIn, 1}}));
    }
    // Seconds for one full turn at l.spin degrees per second: 180 gives 2 s and -90 gives 4 s. The
    // zero test comes first to avoid a division by zero.
    const float spinLength = l.spin != 0.0f ? 360.0f / std::abs(l.spin) : 0.0f;
    // A look with neither spin nor pulse still gets a still loop of half a second.
    AnimationClip idle{.name = "Idle", .length = std::max({spinLength, l.pulse > 0 ? l.pulsePeriod : 0.0f, 0.5f}),
                       .loop = true};
    // The length has lost the sign of the spin, so copysign brings it back: -90 turns to -360. The
    // first and last angle look the same, which hides the seam of the loop.
    if (l.spin != 0.0f) idle.curves.push_back(Curve(CurveProperty::Rotation, {{0, 0}, {spinLength, std::copysign(360.0f, l.spin)}}));
    if (l.pulse > 0.0f) {
        // With pulse 0.2 and pulsePeriod 1 the scale runs from 1 to 1.2 at 0.5 s and back to 1 at
        // 1 s, so it ends where the next round starts.
        const float half = l.pulsePeriod * 0.5f;
        const std::vector<engine::FloatKey> swing{{0, 1}, {half, 1 + l.pulse}, {l.pulsePeriod, 1}};
        idle.curves.push_back(Curve(CurveProperty::ScaleX, swing));
        idle.curves.push_back(Curve(CurveProperty::ScaleY, swing));
    }
    // The length comes from SkillController, so a change to the fade time there reaches this clip
    // too. The sound is muted as the clip starts, not when it is over.
    AnimationClip end{.name = "End", .length = SkillController::kEndFadeSeconds,
                      .curves = {Curve(CurveProperty::ScaleX, {{0, 1}, {1, kEndShrink}}),
                                 Curve(CurveProperty::ScaleY, {{0, 1}, {1, kEndShrink}})},
                      .events = {{.time = 0.0f, .name = "SoundMute"}}};
    // Only the height springs: it goes from 1 to 1.35 in the first 0.09 s and is back at 1 after
    // 0.3 s. The hit sound travels as the event's integer parameter.
    AnimationClip trigger{.name = "Trigger", .length = kTrapSeconds,
                          .curves = {Curve(CurveProperty::ScaleY, {{0, 1}, {kTrapSeconds * 0.3f, kTrapPop}, {kTrapSeconds, 1}})},
                          .events = {{.time = 0.0f, .name = "PlaySound", .intParameter = look.hitSound}}};
    // No transition leads into the Trigger state, so it has to be played by name; it returns to
    // Idle when its clip has run out. End is reached from any state through its parameter, and
    // canTransitionToSelf = false keeps it from restarting itself. End has no transition out.
    AnimatorController controller{
        .parameters = {{.name = "End", .type = engine::AnimatorParameterType::Trigger}},
        .clips = {appear, idle, end, trigger},
        .layers = {{.name = "Base",
                    .defaultState = "Appear",
                    .states = {{.name = "Appear", .clip = "Appear"},
                               {.name = "Idle", .clip = "Idle"},
                               {.name = "End", .clip = "End"},
                               {.name = "Trigger", .clip = "Trigger"}},
                    .transitions = {{.from = "Appear", .to = "Idle", .hasExitTime = true},
                                    {.from = "Trigger", .to = "Idle", .hasExitTime = true},
                                    {.from = engine::kAnyState, .to = "End", .conditions = {{.parameter = "End"}},
                                     .canTransitionToSelf = false}}}},
    };
    return std::make_shared<const AnimatorController>(std::move(controller));
}

// A kinematic body is moved by code and is not pushed by forces or collisions.
engine::Rigidbody2D* KinematicBody(GameObject& object) {
    auto* body = object.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    return body;
}

// A trigger reports overlaps without blocking what it touches, so attacks can pass over enemies.
engine::CircleCollider2D* Trigger(GameObject& object, float radius) {
    auto* circle = object.AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetTrigger(true);
    return circle;
}

// The renderer is returned so that the caller can still change it: BarrierObject tints it, and
// BuildSkill stores it in the controller.
engine::SpriteRenderer* Picture(GameObject& root, std::string_view sprite, bool onGround) {
    GameObject* picture = engine::CreateObject(kPicture, &root.transform());
    auto* art = picture->AddComponent<engine::SpriteRenderer>();
    art->sprite = std::string(sprite);
    art->sortingLayer = onGround ? kGroundSortingLayer : kAirSortingLayer;
    return art;
}

// Copies plain settings only; BuildSkill fills in the component pointers afterwards. A new
// template field has no effect on the controller until it is copied here as well.
void Configure(SkillController& skill, const S::SkillTemplate& look) {
    skill.skillName = std::string(look.name);
    skill.moveType = look.moveType;
    skill.fixedRotation = look.fixedRotation;
    skill.offsetscaleX = look.offsetscaleX;
    skill.offsetscaleY = look.offsetscaleY;
    skill.rotateAntiClockWise = look.rotateAntiClockWise;
    skill.hideHitEnemy = look.hideHitEnemy;
    skill.DelayHideOn = look.DelayHideOn;
    skill.debuffType = look.debuffType;
    skill.debuffProbability = look.debuffProbability;
    skill.modifierDamage = look.modifierDamage;
    skill.debuffDamage = look.debuffDamage;
    skill.debuffMaintain = look.debuffMaintain;
    skill.Through = look.Through;
    skill.speed = look.speed;
    skill.range = look.range;
    skill.distFromStart = look.distFromStart;
    skill.followHero = look.followHero;
    skill.castSound = look.castSound;
    skill.hitSound = look.hitSound;
    skill.baseSprite = std::string(look.sprite);
    skill.evolvedSprite = std::string(look.evolvedSprite);
    skill.defaultColor = engine::Color::White();
    // The same white with alpha 0, so a blend from defaultColor changes the opacity and not the
    // hue.
    skill.fadeOutColor = engine::Color::White().WithAlpha(0.0f);
}

// The swirl that draws enemies in: its own body, so its contacts stay its own.
void AddBlackHoleArea(SkillController& skill, const S::SkillTemplate& look) {
    GameObject* area = engine::CreateObject("BlackHoleArea", skill.transform(), false);
    // The area shares the player attack layer with the skill itself, so the tag is what tells the
    // two apart.
    area->tag = std::string(battle_settings::Tag::kBlackHoleArea);
    area->layer = battle_settings::Layer::kPlayerAttack;
    KinematicBody(*area);
    Trigger(*area, look.blackHoleRadius);
    auto* swirl = area->AddComponent<engine::SpriteRenderer>();
    swirl->sprite = std::string(S::kBlackHoleSprite);
    swirl->sortingLayer = kGroundSortingLayer - 1;
    swirl->color = engine::Color::White().WithAlpha(0.7f);
    skill.blackHole = area;
}

// Body, picture and animator are made before the controller's pointers are set to them. The root
// may be a pooled object or a child point of a sub-caster, which is why the controller is returned
// for further changes.
SkillController* BuildSkill(GameObject& root, const S::SkillTemplate& look) {
    root.layer = battle_settings::Layer::kPlayerAttack;
    engine::Rigidbody2D* body = KinematicBody(root);
    engine::SpriteRenderer* art = Picture(root, look.sprite, look.look.onGround);
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(SkillAnimation(look));
    auto* skill = root.AddComponent<SkillController>();
    Configure(*skill, look);
    skill->body = body;
    skill->sprite = art;
    skill->animator = animator;
    // With radius 0 the skill gets no collider and capcol is not assigned. The black hole's area
    // is decided separately, so a skill can have one, both or neither.
    if (look.colliderRadius > 0.0f) skill->capcol = Trigger(root, look.colliderRadius);
    if (look.blackHoleRadius > 0.0f) AddBlackHoleArea(*skill, look);
    return skill;
}

// Returns a pointer into the table, not a copy, and the first match wins. An unknown name gives
// null, which the caller has to test.
const S::SkillTemplate* FindTemplate(std::string_view name) {
    for (const S::SkillTemplate& look : S::kSkillTemplates) {
        if (look.name == name) return &look;
    }
    return nullptr;
}

PooledObject PoolOf(std::string name, engine::Prefab prefab, int count) {
    PooledObject pool;
    pool.PoolItemName = std::move(name);
    pool.itemTemplate = std::move(prefab);
    pool.poolCount = count;
    return pool;
}

// The caster leaves here without any skill data; SkillsManager::BuildCaster gives it its plan and
// its row after taking it from the pool.
engine::Prefab CasterObject() {
    return [](GameObject& root) { root.AddComponent<SkillCaster>(); };
}

// A passive skill's icon that rises over the hero and fades.
engine::Prefab PassiveEffect(std::string name, std::string sprite) {
    // Both strings are captured by value because the function outlives this call.
    return [name, sprite](GameObject& root) {
        auto* fade = root.AddComponent<DestroyObject>();
        // AddPools registers the pool under the same name, and the two have to stay equal.
        fade->poolName = name;
        auto* art = root.AddComponent<engine::SpriteRenderer>();
        art->sprite = sprite;
        art->sortingLayer = kAirSortingLayer;
        fade->sprite = art;
        fade->showTime = S::kPassiveEffect.showTime;
        fade->fadeoutSpeed = S::kPassiveEffect.fadeoutSpeed;
    };
}

}  // namespace

// The row is copied into the function, so the caller's reference need not stay alive. Each run
// builds a new object with its own animation controller.
engine::Prefab SkillTemplates::SkillObject(const S::SkillTemplate& look) {
    return [look](GameObject& root) { BuildSkill(root, look); };
}

engine::Prefab SkillTemplates::SubCasterObject(const S::SubCasterTemplate& look) {
    return [look](GameObject& root) {
        auto* sub = root.AddComponent<SubCaster>();
        // AddPools joins the same two parts for the pool's name, so both places must change
        // together.
        sub->skillName = std::string(look.skillName) + std::string(S::kSubCasterSuffix);
        sub->childType = look.childType;
        sub->childPosType = look.childPosType;
        sub->attackType = look.attackType;
        sub->multieShoot = look.multieShoot;
        sub->angle = look.angle;
        sub->defaultPos = look.defaultPos;
        sub->projectileName = std::string(look.projectileName);
        sub->childSprite = std::string(look.childSprite);
        sub->childSpriteEvo = std::string(look.childSpriteEvo);
        sub->childSpacing = look.childSpacing;
        const S::SkillTemplate* orb = FindTemplate(S::kOrbChild);
        // A childPoints of 3 makes Child0, Child1 and Child2; 0 makes none.
        for (int i = 0; i < look.childPoints; ++i) {
            GameObject* point = engine::CreateObject("Child" + std::to_string(i), &root.transform(), false);
            // Rotating children are complete skills built from the orb template, with a controller
            // each. For other attack types, or if the orb template is not found, a point is just a
            // picture. So childObjs holds every point, while skillControllers holds only the orbs.
            if (look.attackType == AttackType::Rotate && orb) {
                SkillController* skill = BuildSkill(*point, *orb);
                // BuildSkill has already set the orb's own sprite, so this has to come after it.
                skill->sprite->sprite = std::string(look.childSprite);
                sub->skillControllers.emplace_back(skill);
            } else {
                auto* art = point->AddComponent<engine::SpriteRenderer>();
                art->sprite = std::string(look.childSprite);
                art->sortingLayer = kAirSortingLayer;
            }
            sub->childObjs.emplace_back(point);
        }
    };
}

engine::Prefab SkillTemplates::BarrierObject() {
    return [](GameObject& root) {
        const S::BarrierSettings& b = S::kBarrier;
        engine::SpriteRenderer* art = Picture(root, b.sprite, false);
        art->color = engine::Color::White().WithAlpha(0.8f);
        auto* animator = root.AddComponent<engine::Animator>();
        // Idle swells by 5 percent and back within 1.2 s. Hit starts 1.15 wide and 0.9 high and
        // settles to normal in 0.2 s. As no transition leads into Hit, it has to be played by
        // name, while End is reached from any state through its parameter.
        AnimatorController controller{
            .parameters = {{.name = "End", .type = engine::AnimatorParameterType::Trigger}},
            .clips = {{.name = "Idle", .length = 1.2f, .loop = true,
                       .curves = {Curve(CurveProperty::ScaleX, {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}}),
                                  Curve(CurveProperty::ScaleY, {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}})}},
                      {.name = "Hit", .length = 0.2f,
                       .curves = {Curve(CurveProperty::ScaleX, {{0, 1.15f}, {0.2f, 1}}),
                                  Curve(CurveProperty::ScaleY, {{0, 0.9f}, {0.2f, 1}})},
                       .events = {{.time = 0.0f, .name = "PlaySound", .intParameter = Barrier::kHitSound}}},
                      {.name = "End", .length = 0.4f,
                       .curves = {Curve(CurveProperty::ScaleX, {{0, 1}, {0.4f, 1.4f}}),
                                  Curve(CurveProperty::ScaleY, {{0, 1}, {0.4f, 1.4f}})},
                       .events = {{.time = 1.0f, .name = "HideObject"}}}},
            .layers = {{.name = "Base",
                        .defaultState = "Idle",
                        .states = {{.name = "Idle", .clip = "Idle"}, {.name = "Hit", .clip = "Hit"}, {.name = "End", .clip = "End"}},
                        .transitions = {{.from = "Hit", .to = "Idle", .hasExitTime = true},
                                        {.from = engine::kAnyState, .to = "End", .conditions = {{.parameter = "End"}},
                                         .canTransitionToSelf = false}}}},
        };
        animator->SetController(std::make_shared<const AnimatorController>(std::move(controller)));
        auto* barrier = root.AddComponent<Barrier>();
        barrier->barrierId = std::string(b.name);
        barrier->maintainTime = b.maintainTime;
        barrier->animator = animator;
        barrier->sprite = art;
        barrier->baseSprite = std::string(b.sprite);
        barrier->evolvedSprite = std::string(b.spriteEvo);
    };
}

// Entries are appended and nothing is cleared, so a second call would add each pool again.
void SkillTemplates::AddPools(ObjectPoolManager& pools, const std::vector<SkillStat>& skills) {
    pools.objectPool.push_back(PoolOf(std::string(S::kCasterPool), CasterObject(), S::kCaster.poolCount));
    for (const S::SkillTemplate& look : S::kSkillTemplates) {
        // The orb is built only as a child of rotating sub-casters, so it needs no pool of its
        // own.
        if (look.name == S::kOrbChild) continue;
        pools.objectPool.push_back(PoolOf(std::string(look.name), SkillObject(look), look.poolCount));
    }
    for (const S::SubCasterTemplate& look : S::kSubCasters) {
        const std::string name = std::string(look.skillName) + std::string(S::kSubCasterSuffix);
        pools.objectPool.push_back(PoolOf(name, SubCasterObject(look), 1));
    }
    pools.objectPool.push_back(PoolOf(std::string(S::kBarrier.name), BarrierObject(), S::kBarrier.poolCount));
    for (const SkillStat& row : skills) {
        // Only rows of Type 1 get a rising icon; a row with Idx 7 shows "skills/icon_7".
        if (row.Type != 1) continue;
        const std::string icon = "skills/icon_" + std::to_string(row.Idx);
        pools.objectPool.push_back(PoolOf(row.SkillName, PassiveEffect(row.SkillName, icon), S::kPassiveEffect.count));
    }
    for (const battle_settings::EffectPool& effect : S::kDebuffEffects) {
        pools.objectPool.push_back(PoolOf(effect.name, BattleArt::Effect(effect), effect.count));
    }
}
