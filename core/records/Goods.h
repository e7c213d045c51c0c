/*
 * Keeps five currency and material balances as ints, mapped by column name in Fields().
 */
#pragma once
// The wallet, save row 1.
#include <tuple>

#include "engine/db/RecordMapping.h"

struct Goods {
    // Signed overflow is undefined in C++, so a large credit needs a range check before the
    // addition.
    int Coin = 0;
    int Jewel = 0;
    int EnhanceStone = 0;
    int HolyWater = 0;
    int FairyDust = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Coin", &Goods::Coin},
            Field{"Jewel", &Goods::Jewel},
            Field{"EnhanceStone", &Goods::EnhanceStone},
            Field{"HolyWater", &Goods::HolyWater},
            Field{"FairyDust", &Goods::FairyDust}};
    }
};
