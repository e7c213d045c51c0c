/*
 * Collects a skill's battle numbers and upgrade texts in one record of nineteen columns. Fields()
 * pairs the column names with member pointers, so renaming a member alone leaves the column name
 * unchanged.
 */
#pragma once
// An in-battle skill (table Skills).
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct SkillStat {
    int Idx = 0;
    std::string SkillName;
    int Property = 0;
    int Type = 0;
    int CastPosition = 0;
    float KnockBack = 0.0f;
    float Damage = 0.0f;
    // An int among float stats, so a fractional change assigned here is cut: 2.5 becomes 2.
    int EA = 0;
    float Range = 0.0f;
    float Maintain = 0.0f;
    float AttackSpeed = 0.0f;
    float ShotSpeed = 0.0f;
    float CoolDown = 0.0f;
    float SubMaintain = 0.0f;
    // Upgrade and UpgradeValue are both texts, so the values have to be parsed before any
    // arithmetic on the stats above.
    std::string Upgrade;
    std::string UpgradeValue;
    // SkillDesc has texts for levels 1 to 8, so a MaxLv of 9 would leave the last level without
    // one.
    int MaxLv = 0;
    int Evo = 0;
    int AddExtraSkill = 0;  // 1: one more shot once skill 24 is learnt

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Idx", &SkillStat::Idx},
            Field{"SkillName", &SkillStat::SkillName},
            Field{"Property", &SkillStat::Property},
            Field{"Type", &SkillStat::Type},
            Field{"CastPosition", &SkillStat::CastPosition},
            Field{"KnockBack", &SkillStat::KnockBack},
            Field{"Damage", &SkillStat::Damage},
            Field{"EA", &SkillStat::EA},
            Field{"Range", &SkillStat::Range},
            Field{"Maintain", &SkillStat::Maintain},
            Field{"AttackSpeed", &SkillStat::AttackSpeed},
            Field{"ShotSpeed", &SkillStat::ShotSpeed},
            Field{"CoolDown", &SkillStat::CoolDown},
            Field{"SubMaintain", &SkillStat::SubMaintain},
            Field{"Upgrade", &SkillStat::Upgrade},
            Field{"UpgradeValue", &SkillStat::UpgradeValue},
            Field{"MaxLv", &SkillStat::MaxLv},
            Field{"Evo", &SkillStat::Evo},
            Field{"AddExtraSkill", &SkillStat::AddExtraSkill}};
    }
};
