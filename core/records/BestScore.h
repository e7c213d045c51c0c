/*
 * Keeps a stage's results with the difficulty spelled out in the member names, so picking a
 * difficulty means picking a member rather than filtering rows. Fields() lists the thirteen
 * columns for the record mapping.
 */
#pragma once
// Records of one stage; row 1 also carries the kill counters.
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct BestScore {
    int Stage = 0;
    // The times are texts, and strings compare by character: "9" sorts after "10". Convert them
    // before ranking one against another.
    std::string BasicTime;
    std::string HardTime;
    std::string ExtremeTime;
    std::string HellTime;
    // Levels follow the same order as the times above, Basic to Hell.
    int BasicLevel = 0;
    int HardLevel = 0;
    int ExtremeLevel = 0;
    int HellLevel = 0;
    int Clear = 0;
    int LastClear = 0;
    int KillEnemy = 0;
    int TodayKillEnemy = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Stage", &BestScore::Stage},
            Field{"BasicTime", &BestScore::BasicTime},
            Field{"HardTime", &BestScore::HardTime},
            Field{"ExtremeTime", &BestScore::ExtremeTime},
            Field{"HellTime", &BestScore::HellTime},
            Field{"BasicLevel", &BestScore::BasicLevel},
            Field{"HardLevel", &BestScore::HardLevel},
            Field{"ExtremeLevel", &BestScore::ExtremeLevel},
            Field{"HellLevel", &BestScore::HellLevel},
            Field{"Clear", &BestScore::Clear},
            Field{"LastClear", &BestScore::LastClear},
            Field{"KillEnemy", &BestScore::KillEnemy},
            Field{"TodayKillEnemy", &BestScore::TodayKillEnemy}};
    }
};
