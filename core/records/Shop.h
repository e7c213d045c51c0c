/*
 * Describes an offer with its texts, price and layout flag, nine columns mapped in Fields().
 */
#pragma once
// A shop offer.
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct Shop {
    int Idx = 0;
    std::string Extent;
    int Type = 0;
    std::string Title;
    std::string Detail;
    std::string CostType;
    int Cost = 0;
    // A text, so it can't be subtracted from Cost without parsing. The capital C is part of the
    // column name string as well.
    std::string DisCount;
    int WideSlot = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Idx", &Shop::Idx},
            Field{"Extent", &Shop::Extent},
            Field{"Type", &Shop::Type},
            Field{"Title", &Shop::Title},
            Field{"Detail", &Shop::Detail},
            Field{"CostType", &Shop::CostType},
            Field{"Cost", &Shop::Cost},
            Field{"DisCount", &Shop::DisCount},
            Field{"WideSlot", &Shop::WideSlot}};
    }
};
