/*
 * Puts the six grades side by side as columns of one level's row, and Fields() names them for the
 * record mapping.
 */
#pragma once
// Grade thresholds and experience of one summon level.
#include <tuple>

#include "engine/db/RecordMapping.h"

struct DrawData {
    int Level = 0;
    int Exp = 0;
    // Grades run Normal, Rare, Hero, Unique, Epic, Legend, the same order as the per-grade columns
    // of Pet and UpgradeCost.
    float NormalProb = 0.0f;
    float RareProb = 0.0f;
    float HeroProb = 0.0f;
    float UniqueProb = 0.0f;
    float EpicProb = 0.0f;
    float LegendProb = 0.0f;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Level", &DrawData::Level},
            Field{"Exp", &DrawData::Exp},
            Field{"NormalProb", &DrawData::NormalProb},
            Field{"RareProb", &DrawData::RareProb},
            Field{"HeroProb", &DrawData::HeroProb},
            Field{"UniqueProb", &DrawData::UniqueProb},
            Field{"EpicProb", &DrawData::EpicProb},
            Field{"LegendProb", &DrawData::LegendProb}};
    }
};
