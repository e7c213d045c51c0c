#pragma once
// The object templates of the skills and the pools that hand them out: one pool per
// skill object template (and its "Evo" look), the casters, the sub-casters, the
// barrier, the passive skills' effects and the debuff effects.
#include <vector>

#include "core/records/SkillStat.h"
#include "engine/scene/Prefab.h"
#include "skills/SkillSettings.h"

class ObjectPoolManager;

class SkillTemplates {
public:
    static engine::Prefab SkillObject(const skill_settings::SkillTemplate& look);
    static engine::Prefab SubCasterObject(const skill_settings::SubCasterTemplate& look);
    static engine::Prefab BarrierObject();
    // Adds every skill pool; the passive effects follow the Skills rows.
    static void AddPools(ObjectPoolManager& pools, const std::vector<SkillStat>& skills);
};
