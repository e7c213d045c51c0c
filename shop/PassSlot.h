#pragma once
// One reward of one pass step: locked until the step's goal is met (or bought open),
// then claimable once. The claimed mark covers the button for good, so a goal check
// that enables the button again can never pay the reward twice.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/PassGoal.h"
#include "shop/PassReward.h"

class PassPopup;

class PassSlot : public engine::Behaviour {
public:
    enum State { Locked = 0, Open = 1, Claimed = 2 };

    int category = 0;
    int idx = 0;
    int quest = 0;
    int questCount = 0;
    std::string rewardType;
    PassReward rewardTypes;
    int rewardValue = 0;
    bool isAD = false;
    bool isPass = false;
    bool isExtra = false;  // on the second track (ad-funded or pass reward)

    engine::ObjectHandle Block;
    engine::ObjectHandle Rewared;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> goalText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> icon;
    engine::ObjectHandle adBadge;
    engine::ObjectHandle passBadge;
    engine::Ref<PassPopup> popup;

    void Init(State state, const std::string& goal);
    // Opens the step when its goal is met by the stored record.
    void CheckGoal();
    void Unlock();
    void ShowClaimed();
    void Relock();
    void GetReward();
    void ViewAD();

    State state() const { return state_; }
    bool IsShown() const { return rewardTypes.kind != PassReward::Kind::None; }

private:
    State state_ = Locked;
};
