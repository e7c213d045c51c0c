/*
 * Describes one enhancement step: a cost for each of six grades, then materials and chances that
 * have a single value for the level. Fields() names the twelve columns.
 */
#pragma once
// Enhancement cost and chances at one item level.
#include <tuple>

#include "engine/db/RecordMapping.h"

struct UpgradeCost {
    int Level = 0;
    // The item's grade picks the member and its level picks the row, so both are needed to find a
    // cost.
    int NormalCost = 0;
    int RareCost = 0;
    int HeroCost = 0;
    int UniqueCost = 0;
    int EpicCost = 0;
    int LegendCost = 0;
    // Material needs have no grade split: at a given level, a Normal and a Legend item read the
    // same amounts.
    int NeedEnhanceStone = 0;
    float Probability = 0.0f;
    float FailedDownLevel = 0.0f;
    int NeedHolyWater = 0;
    int NeedFairyDust = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Level", &UpgradeCost::Level},
            Field{"NormalCost", &UpgradeCost::NormalCost},
            Field{"RareCost", &UpgradeCost::RareCost},
            Field{"HeroCost", &UpgradeCost::HeroCost},
            Field{"UniqueCost", &UpgradeCost::UniqueCost},
            Field{"EpicCost", &UpgradeCost::EpicCost},
            Field{"LegendCost", &UpgradeCost::LegendCost},
            Field{"NeedEnhanceStone", &UpgradeCost::NeedEnhanceStone},
            Field{"Probability", &UpgradeCost::Probability},
            Field{"FailedDownLevel", &UpgradeCost::FailedDownLevel},
            Field{"NeedHolyWater", &UpgradeCost::NeedHolyWater},
            Field{"NeedFairyDust", &UpgradeCost::NeedFairyDust}};
    }
};
