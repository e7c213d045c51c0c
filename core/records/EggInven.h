/*
 * Pairs a grade with a count and names both columns in Fields() for the record mapping.
 */
#pragma once
// Unhatched eggs of one grade.
#include <tuple>

#include "engine/db/RecordMapping.h"

struct EggInven {
    int Grade = 0;
    int Quantity = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Grade", &EggInven::Grade},
            Field{"Quantity", &EggInven::Quantity}};
    }
};
