/*
 * Gives heroes and enemies one shared row shape, so code that reads stats can take either kind.
 * Fields() lists the fifteen columns by name; a member added without an entry there still compiles
 * but stays out of the mapping.
 */
#pragma once
// A hero (PlayerChar) or an enemy (EnemiesChar) of the game data.
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct CharStat {
    int Idx = 0;
    std::string Name;
    int AttackType = 0;
    // An int here but a float in InGameCharStat: converting that value back to this type drops the
    // fraction, so 120.5 becomes 120.
    int MaxHP = 0;
    float EvadeProb = 0.0f;
    float ATK = 0.0f;
    float ATKSPD = 0.0f;
    float DEF = 0.0f;
    float SPD = 0.0f;
    float Range = 0.0f;
    int SpawnDiff = 0;
    int Grade = 0;
    float AppearTime = 0.0f;
    // Whole numbers only, while AppearTime can hold a value such as 1.5.
    int StopAppearTime = 0;
    int SpawnPos = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Idx", &CharStat::Idx},
            Field{"Name", &CharStat::Name},
            Field{"AttackType", &CharStat::AttackType},
            Field{"MaxHP", &CharStat::MaxHP},
            Field{"EvadeProb", &CharStat::EvadeProb},
            Field{"ATK", &CharStat::ATK},
            Field{"ATKSPD", &CharStat::ATKSPD},
            Field{"DEF", &CharStat::DEF},
            Field{"SPD", &CharStat::SPD},
            Field{"Range", &CharStat::Range},
            Field{"SpawnDiff", &CharStat::SpawnDiff},
            Field{"Grade", &CharStat::Grade},
            Field{"AppearTime", &CharStat::AppearTime},
            Field{"StopAppearTime", &CharStat::StopAppearTime},
            Field{"SpawnPos", &CharStat::SpawnPos}};
    }
};
