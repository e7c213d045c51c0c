/*
 * Carries a hero's progress together with the stat values, sixteen columns in all, so stats can be
 * read from the save without the catalogue row. It overlaps CharStat but is not laid out like it.
 */
#pragma once
// A hero's stored stats, one save row per hero.
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct InGameCharStat {
    int Idx = 0;
    std::string Name;
    int Level = 0;
    int Exp = 0;
    // The order differs from CharStat, where EvadeProb comes before ATK, so copy between the two
    // by member name, not by position.
    float ATK = 0.0f;
    float ATKSPD = 0.0f;
    float DEF = 0.0f;
    float SPD = 0.0f;
    float MaxHP = 0.0f;
    float EvadeProb = 0.0f;
    // This and the next two stats have no counterpart in CharStat.
    float CritProb = 0.0f;
    float CritDMG = 0.0f;
    float DecrCoolDown = 0.0f;
    float Range = 0.0f;
    // A flag on each row; nothing in the record keeps two heroes from both being marked.
    int Selected = 0;
    int StatPoint = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Idx", &InGameCharStat::Idx},
            Field{"Name", &InGameCharStat::Name},
            Field{"Level", &InGameCharStat::Level},
            Field{"Exp", &InGameCharStat::Exp},
            Field{"ATK", &InGameCharStat::ATK},
            Field{"ATKSPD", &InGameCharStat::ATKSPD},
            Field{"DEF", &InGameCharStat::DEF},
            Field{"SPD", &InGameCharStat::SPD},
            Field{"MaxHP", &InGameCharStat::MaxHP},
            Field{"EvadeProb", &InGameCharStat::EvadeProb},
            Field{"CritProb", &InGameCharStat::CritProb},
            Field{"CritDMG", &InGameCharStat::CritDMG},
            Field{"DecrCoolDown", &InGameCharStat::DecrCoolDown},
            Field{"Range", &InGameCharStat::Range},
            Field{"Selected", &InGameCharStat::Selected},
            Field{"StatPoint", &InGameCharStat::StatPoint}};
    }
};
