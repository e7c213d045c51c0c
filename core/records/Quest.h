/*
 * Joins a quest's texts, reward and progress in one record of twelve columns, which Fields() pairs
 * with their names.
 */
#pragma once
// A guide quest and its progress.
#include <string>
#include <tuple>

#include "engine/db/RecordMapping.h"

struct Quest {
    int Category = 0;
    int Idx = 0;
    std::string Title;
    std::string Desc;
    std::string Mission;
    // An int, while the reward types in BattlePassData are texts, so the two can't be compared
    // directly.
    int RewardType = 0;
    int Reward = 0;
    int ShowPopup = 0;
    // Count and NeedCount are independent; nothing here caps the first at the second.
    int Count = 0;
    int NeedCount = 0;
    int GetReward = 0;
    int Progress = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"Category", &Quest::Category},
            Field{"Idx", &Quest::Idx},
            Field{"Title", &Quest::Title},
            Field{"Desc", &Quest::Desc},
            Field{"Mission", &Quest::Mission},
            Field{"RewardType", &Quest::RewardType},
            Field{"Reward", &Quest::Reward},
            Field{"ShowPopup", &Quest::ShowPopup},
            Field{"Count", &Quest::Count},
            Field{"NeedCount", &Quest::NeedCount},
            Field{"GetReward", &Quest::GetReward},
            Field{"Progress", &Quest::Progress}};
    }
};
