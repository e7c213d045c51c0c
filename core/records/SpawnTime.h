/*
 * Keeps one minute's wave gaps with a column per difficulty, mapped in Fields().
 */
#pragma once
// Seconds between waves in one battle minute, per difficulty.
#include <tuple>

#include "engine/db/RecordMapping.h"

struct SpawnTime {
    int Min = 0;
    // A smaller gap means more waves: 2.5 seconds gives about 24 in a minute, 5 seconds about 12.
    float Basic = 0.0f;
    float Hard = 0.0f;
    float Extreme = 0.0f;
    float Hell = 0.0f;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Min", &SpawnTime::Min},
            Field{"Basic", &SpawnTime::Basic},
            Field{"Hard", &SpawnTime::Hard},
            Field{"Extreme", &SpawnTime::Extreme},
            Field{"Hell", &SpawnTime::Hell}};
    }
};
