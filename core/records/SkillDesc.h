/*
 * Spreads a skill's level texts over eight separate columns, which Fields() maps along with the
 * index and name.
 */
#pragma once
// Display texts of a skill.
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct SkillDesc {
    int Idx = 0;
    std::string KorName;
    // Separate members, not an array: a level number must be turned into a member by code, and
    // levels 0 and 9 have none.
    std::string Lv1;
    std::string Lv2;
    std::string Lv3;
    std::string Lv4;
    std::string Lv5;
    std::string Lv6;
    std::string Lv7;
    std::string Lv8;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Idx", &SkillDesc::Idx},
            Field{"KorName", &SkillDesc::KorName},
            Field{"Lv1", &SkillDesc::Lv1},
            Field{"Lv2", &SkillDesc::Lv2},
            Field{"Lv3", &SkillDesc::Lv3},
            Field{"Lv4", &SkillDesc::Lv4},
            Field{"Lv5", &SkillDesc::Lv5},
            Field{"Lv6", &SkillDesc::Lv6},
            Field{"Lv7", &SkillDesc::Lv7},
            Field{"Lv8", &SkillDesc::Lv8}};
    }
};
