#pragma once
// One cast of a skill on the field: a projectile, blade, area or aura taken from the
// pool under its skill's name. A caster places and activates it, writes `targetPos`
// for aimed skills and calls SkillInit; from then on it moves by its MoveType, hurts
// and debuffs the enemies it touches and goes back to its pool when its lifetime,
// range or bounces are used up. Every per-cast value is set again by the next
// SkillInit; the configuration fields keep their template values.
//
// Its routines run on the main loop and skip every frame the battle is paused.
// HideObject may be called from a contact callback: it only switches the object off.
#include <array>
#include <string>

#include "battle/DebuffType.h"
#include "battle/PoolableSkill.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/math/Vec2.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "skills/SkillEnums.h"

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class SkillController : public PoolableSkill, public engine::AnimationEventReceiver {
public:
    static constexpr float kEndFadeSeconds = 1.0f;
    static constexpr int kLineCopies = 12;
    static constexpr float kLineSpacing = 30.0f;
    static constexpr float kLineSeconds = 0.2f;
    static constexpr float kBoundMargin = 20.0f;
    static constexpr int kBounceSound = 34;
    static constexpr float kSplitScale = 0.7f;
    static constexpr int kSplitLevel = 7;
    static constexpr int kSplitAtLevel = 8;

    // Configuration (template values).
    std::string skillName;
    MoveType moveType = MoveType::Fixed;
    bool fixedRotation = true;
    float offsetscaleX = 1.0f;
    float offsetscaleY = 1.0f;
    bool rotateAntiClockWise = false;
    bool hideHitEnemy = false;
    bool DelayHideOn = false;
    bool debuffAttack = false;
    DebuffType debuffType = DebuffType::None;
    float debuffProbability = 0.0f;
    ModifierDamage modifierDamage = ModifierDamage::Add;
    float debuffDamage = 0.0f;
    float debuffMaintain = 0.0f;
    engine::ObjectHandle blackHole;
    bool Through = false;
    float speed = 220.0f;
    float range = 0.0f;
    float distFromStart = 6.0f;
    bool followHero = false;
    std::string baseSprite;
    std::string evolvedSprite;
    int castSound = -1;
    int hitSound = -1;
    engine::Color defaultColor = engine::Color::Black();
    engine::Color fadeOutColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Collider2D> capcol;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody2D> body;

    // State of one cast.
    float damage = 0.0f;
    float SkillAddDamage = 0.0f;
    int level = 0;
    float knockBack = 0.0f;
    float shotSpeed = 0.0f;
    float maintainTime = 0.0f;
    engine::Vec2 dir;
    engine::Vec2 targetPos;
    engine::Vec2 newPosition;
    float angle = 0.0f;
    float dist = 0.0f;
    std::array<engine::Vec2, 4> startPoints{};
    float shotMoveTime = 0.0f;
    float Maxtimer = 0.0f;
    int checkXDir = 1;
    int checkYDir = 1;
    int lastXDir = 1;
    int lastYDir = 1;
    bool firstBound = true;
    float fadeOutTime = 0.0f;
    bool soundMute = false;
    float width = 0.0f;
    float height = 0.0f;

    void SkillInit(float dmg, float size, float maintain, float atkSpd, float shotSpd, int level);
    void SetDebuff();
    // Skills without an evolved template show their evolved picture at their highest level.
    void ShowEvolved(bool evolved);
    void HideObject();
    void ExtraSpell(int x, int y);

    // Animation events.
    void PlaySound(int index);
    void SoundMute();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    // Lines of fire: a copy of a line stands still and spawns nothing.
    bool isLineCopy = false;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    struct InitArgs {
        float dmg = 0.0f;
        float size = 1.0f;
        float maintain = 0.0f;
        float atkSpd = 0.0f;
        float shotSpd = 0.0f;
    };

    void StartMovement();
    void StopCast();
    void MoveTo(engine::Vec2 position);
    void Turn(float degrees);
    void ShowDebuffEffect(engine::Vec2 at) const;
    bool LeftScreen(engine::Vec2 at, engine::Vec2 hero, float margin) const;
    void Bounce(engine::Vec2 at, engine::Vec2 hero);
    void Split(bool xBounce, int sense);

    engine::Routine ProjectileMove();
    engine::Routine ValkyrieMove();
    engine::Routine WanderingMove();
    engine::Routine BoundMove();
    engine::Routine RotateMove();
    engine::Routine StrightSpell();
    engine::Routine Lifetime();
    engine::Routine FollowHero();

    InitArgs initArgs_;
    bool hasHit_ = false;
    bool live_ = false;
    engine::RoutineHandle moveCo;
    engine::RoutineHandle maintainCo;
    engine::RoutineHandle followCo;
};
