/*
 * Holds a row of either table in one struct, with Fields() tying fourteen column names to its
 * members. A default-built record has zeros and empty texts, which look the same as a stored 0 or
 * empty text, so the record alone can't show which table it came from.
 */
#pragma once
// A pass step (game data) or a category's progress (save); the two tables
// share the name, so the record carries both column sets.
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct BattlePassData {
    int Category = 0;
    int ID = 0;
    std::string Detail;
    int Count = 0;
    // Rewards come as pairs, a text type beside an integer amount: normal, ad, then pass.
    std::string NormalRewardType;
    int NormalReward = 0;
    std::string AdRewardType;
    int AdReward = 0;
    std::string PassRewardType;
    int PassReward = 0;
    int Pass = 0;
    // Both reward marks are texts, unlike Pass and CompletePass, so test them as strings.
    std::string GetNormalReward;
    std::string GetExtraReward;
    int CompletePass = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Category", &BattlePassData::Category},
            Field{"ID", &BattlePassData::ID},
            Field{"Detail", &BattlePassData::Detail},
            Field{"Count", &BattlePassData::Count},
            Field{"NormalRewardType", &BattlePassData::NormalRewardType},
            Field{"NormalReward", &BattlePassData::NormalReward},
            Field{"AdRewardType", &BattlePassData::AdRewardType},
            Field{"AdReward", &BattlePassData::AdReward},
            Field{"PassRewardType", &BattlePassData::PassRewardType},
            Field{"PassReward", &BattlePassData::PassReward},
            Field{"Pass", &BattlePassData::Pass},
            Field{"GetNormalReward", &BattlePassData::GetNormalReward},
            Field{"GetExtraReward", &BattlePassData::GetExtraReward},
            Field{"CompletePass", &BattlePassData::CompletePass}};
    }
};
