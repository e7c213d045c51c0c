/*
 * Carries one row of float gains, one per grade, beside three integers. Fields() ties every member
 * to a string name by member pointer, so generic code can walk the tuple and reach the values
 * without naming this type.
 */
#pragma once
// Stat gain per enhancement step, by grade.
#include <tuple>

#include "engine/db/RecordMapping.h"

struct UpgradeIncrement {
    int Slot = 0;
    int Type = 0;
    int Stat = 0;
    float NormalIncre = 0.0f;
    float RareIncre = 0.0f;
    float HeroIncre = 0.0f;
    float UniqueIncre = 0.0f;
    float EpicIncre = 0.0f;
    float LegendIncre = 0.0f;

    static constexpr auto Fields() {
        using engine::Field;
        // The list is kept by hand: a member added above stays invisible to code that walks
        // Fields() until it gets an entry here.
        return std::tuple{
            Field{"Slot", &UpgradeIncrement::Slot},
            Field{"Type", &UpgradeIncrement::Type},
            Field{"Stat", &UpgradeIncrement::Stat},
            Field{"NormalIncre", &UpgradeIncrement::NormalIncre},
            Field{"RareIncre", &UpgradeIncrement::RareIncre},
            Field{"HeroIncre", &UpgradeIncrement::HeroIncre},
            Field{"UniqueIncre", &UpgradeIncrement::UniqueIncre},
            Field{"EpicIncre", &UpgradeIncrement::EpicIncre},
            Field{"LegendIncre", &UpgradeIncrement::LegendIncre}};
    }
};
