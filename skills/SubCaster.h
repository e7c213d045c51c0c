#pragma once
// The companion some skills keep around the hero: a set of child points that shoot
// projectiles from the pools, or orbit the hero as skill objects of their own, or
// spread out on a circle. Its caster calls Init on every cast and on each level-up;
// Init may restart the volley, orbit and lifetime routines. The routines run on the
// main loop and skip paused frames.
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "skills/SkillEnums.h"

class SkillCaster;
class SkillController;

class SubCaster : public engine::Behaviour {
public:
    static constexpr int kResizeSound = 35;
    static constexpr float kOrbitHeight = 14.0f;
    static constexpr float kDistanceScale = 44.0f;
    static constexpr float kSpreadSpeed = 30.0f;
    static constexpr float kRotateSpeedScale = 10.0f;
    static constexpr int kBurstLevel = 8;
    static constexpr int kBurstVolleys = 10;
    static constexpr float kBurstGap = 0.1f;
    static constexpr float kTick = 0.01f;
    static constexpr float kMultiShotShift = -10.0f;

    std::string skillName;
    std::vector<engine::ObjectHandle> childObjs;
    std::vector<engine::Ref<SkillController>> skillControllers;
    std::string projectileName;
    std::string childSprite;
    std::string childSpriteEvo;
    engine::Vec2 childSpacing{14.0f, 0.0f};
    ChildType childType = ChildType::Continuous;
    ChildPosType childPosType = ChildPosType::Stright;
    AttackType attackType = AttackType::TargetProjectile;
    bool multieShoot = false;
    float angle = 2.0f;
    engine::Vec2 defaultPos;

    int childCount = 0;
    int lastChildCount = 0;
    float damage = 0.0f;
    float knockBack = 0.0f;
    float maintain = 0.0f;
    float attackSpd = 0.0f;
    float distance = 44.0f;
    float subMainTain = 0.0f;
    float rotateSpeed = 0.0f;
    float spawndist = 0.0f;
    engine::Vec2 target;
    bool setTarget = false;
    bool isSpawningcircle = false;

    void Init(SkillCaster& caster);
    // One volley: one projectile from each child point that is shown.
    void CastSpell();

private:
    int ShownChildren() const;
    void ShowChildren();
    void LayRow();
    void InitOrbs();
    void ShowEvolvedLook();
    engine::Vec2 Aim(size_t child, engine::Vec2 from);

    engine::Routine CircleSpread();
    engine::Routine Orbit();
    engine::Routine Volleys();
    engine::Routine Lifetime();
    engine::Routine FollowHero();

    engine::Ref<SkillCaster> caster_;
    engine::Vec2 shift_;
    engine::RoutineHandle spreadCo;
    engine::RoutineHandle orbitCo;
    engine::RoutineHandle volleyCo;
    engine::RoutineHandle lifetimeCo;
    engine::RoutineHandle followCo;
};
