/*
 * Groups three level and experience pairs in one record, mapped by column name through Fields().
 */
#pragma once
// Player and summon levels, save row 1.
#include <tuple>

#include "engine/db/RecordMapping.h"

// No member holds a row number, so the row to read or write has to be chosen outside the record.
struct EXPData {
    int PlayerLv = 0;
    int PlayerExp = 0;
    int EquipSummonLv = 0;
    int EquipSummonExp = 0;
    int PetSummonLv = 0;
    int PetSummonExp = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"PlayerLv", &EXPData::PlayerLv},
            Field{"PlayerExp", &EXPData::PlayerExp},
            Field{"EquipSummonLv", &EXPData::EquipSummonLv},
            Field{"EquipSummonExp", &EXPData::EquipSummonExp},
            Field{"PetSummonLv", &EXPData::PetSummonLv},
            Field{"PetSummonExp", &EXPData::PetSummonExp}};
    }
};
