#pragma once
// A skill the player has ever held, one save row per skill.
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct SkillCollection {
    int Idx = 0;
    std::string SkillName;
    int Have = 0;
    int BestLevel = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Idx", &SkillCollection::Idx},
            Field{"SkillName", &SkillCollection::SkillName},
            Field{"Have", &SkillCollection::Have},
            Field{"BestLevel", &SkillCollection::BestLevel}};
    }
};
