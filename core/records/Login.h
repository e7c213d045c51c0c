/*
 * Gathers login state and two remembered counts in one record, with its columns named in Fields().
 */
#pragma once
// Login bookkeeping and the counts behind the new-content marks, save row 1.
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct Login {
    std::string LastLoginTime;
    int LastInvenCount = 0;
    int LastSkillCount = 0;
    int FirstLogin = 0;
    // An int beside the text LastLoginTime; the two are stored separately, so changing one does
    // not update the other.
    int LastLoginDay = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"LastLoginTime", &Login::LastLoginTime},
            Field{"LastInvenCount", &Login::LastInvenCount},
            Field{"LastSkillCount", &Login::LastSkillCount},
            Field{"FirstLogin", &Login::FirstLogin},
            Field{"LastLoginDay", &Login::LastLoginDay}};
    }
};
