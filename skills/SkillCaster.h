#pragma once
// One skill of the catalogue in a battle: its stats and level, the growth of each
// level-up, the cool-down dial and the casts. An inactive caster is a skill the hero
// does not hold. Active skills bring skill objects, a sub-caster or the hero's barrier
// into play; passive skills add to the hero's bonus values.
//
// SkillsManager builds one per Skills row; the offer popup, the loot box and the test
// hook call Levelup. Its routines run on the main loop and skip paused frames.
#include <array>
#include <string>

#include "core/records/SkillStat.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SkillController;
class SubCaster;

class SkillCaster : public engine::Behaviour {
public:
    static constexpr int kStats = 8;
    static constexpr int kPlanSteps = 7;
    enum Stat { Damage = 0, EA = 1, Range = 2, Maintain = 3, AttackSpeed = 4, ShotSpeed = 5, CoolDown = 6, SubMaintain = 7 };
    static constexpr int kPassiveSound = 39;
    static constexpr int kBarrierSound = 37;
    static constexpr float kLevelUpDamageStep = 1.03f;
    static constexpr int kBarrierShareLevel = 6;
    static constexpr float kBarrierLateShare = 0.1f;
    static constexpr float kWindCutterEvoPhase = 2.0f;

    // The Skills row, as read.
    SkillStat skillRow;
    std::string skillName;
    std::string skillKorname;
    int Id = 0;
    int skillProperty = 0;
    int skillType = 0;
    int castPosition = 0;
    int Evo = 0;

    std::array<float, kStats> stat{1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, kPlanSteps> levelUpIndex{};
    std::array<float, kPlanSteps> changeValue{};

    int level = 0;
    float damage = 0.0f;
    float resultDmg = 0.0f;
    float knockBack = 0.0f;

    float castTime = 0.0f;
    float cooldownTime = 0.0f;
    bool isSpellOn = false;
    int spellCount = 0;

    engine::Vec2 skillDropPos;
    float width = 0.0f;
    float height = 0.0f;
    float dropOffset = 50.0f;

    engine::Ref<engine::Image> dial;
    engine::Ref<engine::Text> label;
    engine::Ref<SkillController> skill;
    engine::Ref<SubCaster> subCaster;

    int MaxLv() const { return skillRow.MaxLv; }
    bool IsActiveSkill() const { return skillType == 0; }

    void Init(const SkillStat& row);
    void StartCast(engine::Image* slotDial, engine::Text* slotLabel);
    void Levelup();
    void CastSpell(int pos);

private:
    float InitElementBonus() const;
    float CastElementBonus(float fallback) const;
    float HeroBaseAttack() const;
    float BarrierShare() const;
    engine::Vec2 DropPoint(int pos) const;
    std::string SkillObjectName() const;
    void CastSkillObject();
    void CastBarrier();
    void CastSubCaster();
    void ReviveSubCaster();
    void LevelupActive();
    void LevelupPassive();
    void GrowStat(int index, float value);
    void ApplyPassive(int index, float value);
    void ShowPassiveEffect();
    void Evolve();
    void FillDial(float fill);
    void ShowLevel();
    void StopCasting();

    engine::Routine CoolDownRoutine();
    engine::Routine CastSequence();

    engine::RoutineHandle cooldownCo;
    engine::RoutineHandle castCo;
};
