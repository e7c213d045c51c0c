#pragma once
// The lobby windows by the numbers the guide quests' hints name: each window puts the
// lobby button that opens it under its number, and a hint presses that button, so the
// hint opens the window exactly as the player would (sound, "new" marks, counting).
#include <map>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

class LobbyWindowTable : public engine::Behaviour {
public:
    // The numbers the save's quest rows use in `ShowPopup`.
    static constexpr int kInventory = 1;
    static constexpr int kSummon = 2;
    static constexpr int kStage = 3;
    static constexpr int kShop = 4;
    static constexpr int kPass = 5;
    static constexpr int kPet = 6;
    static constexpr int kCommunity = 7;
    static constexpr int kSkill = 8;
    // The guide quest that a visit to the community completes.
    static constexpr int kCommunityQuest = 15;

    void Add(int index, engine::Button& opener);
    // False when no window has that number.
    bool Open(int index);

private:
    std::map<int, engine::Ref<engine::Button>> openers_;
};
