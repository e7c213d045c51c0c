#pragma once
// Amount needed to pass one battle level (table Adrenaline).
#include <tuple>

#include "engine/db/RecordMapping.h"

struct NeedLvUpAdrenaline {
    int Level = 0;
    int Need = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Level", &NeedLvUpAdrenaline::Level},
            Field{"Need", &NeedLvUpAdrenaline::Need}};
    }
};
