/*
 * Ties the three columns of an offer row to struct members through name and member-pointer pairs.
 */
#pragma once
// One of the four daily free offers.
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct AdsData {
    int Idx = 0;
    std::string AdsDate;
    int AdsCount = 0;

    // Static, so the mapping can be read without an AdsData object.
    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Idx", &AdsData::Idx},
            Field{"AdsDate", &AdsData::AdsDate},
            Field{"AdsCount", &AdsData::AdsCount}};
    }
};
