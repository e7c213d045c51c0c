/*
 * Maps an incubator's grade, time text and flag to columns; it holds no incubator number, so the
 * caller must track which one it is.
 */
#pragma once
// One of the three incubators.
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct Incubator {
    int Grade = 0;
    std::string Time;
    int PutOn = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Grade", &Incubator::Grade},
            Field{"Time", &Incubator::Time},
            Field{"PutOn", &Incubator::PutOn}};
    }
};
