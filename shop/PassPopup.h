#pragma once
// The battle pass window: one reward track per category of the game data's steps,
// with a normal reward and an ad-funded or pass reward per step. Steps open when the
// stage record meets their goals or when bought open; progress only grows, except
// the daily category 0, which starts over each day. A reward and its claim flag are
// written in one transaction, and a flag once set is never paid again.
#include <functional>
#include <string>
#include <vector>

#include "core/AlertPopup.h"
#include "core/records/BattlePassData.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "lobby/TapWindowManager.h"
#include "shop/PassSlot.h"
#include "shop/PassinstantOpen.h"
#include "shop/ShopPopup.h"
#include "summons/DrawBox.h"

class PassPopup : public engine::Behaviour {
public:
    static constexpr const char* kClaimedTitle = "보상완료";
    static constexpr const char* kClaimedText = "보상이 지급되었습니다.";
    static constexpr const char* kInstantTitle = "즉시 오픈";
    static constexpr const char* kInstantText = "보석을 사용해 보상을\n즉시 오픈하겠습니까?";
    static constexpr const char* kInstantCostName = "보석";
    static constexpr const char* kInstantCost = "-50";
    static constexpr const char* kShortTitle = "안내";
    static constexpr const char* kShortText = "보석이 부족합니다.\n상점으로 이동하시겠습니까?";

    // The editor-made page of a category: the strip the slots go on, its slider and
    // its instant-open control.
    struct Page {
        engine::Ref<engine::RectTransform> strip;
        engine::Ref<engine::Slider> slider;
        engine::Ref<PassinstantOpen> instant;
    };
    std::vector<Page> pages;
    // Creates the slot of step `step` of a category on its strip (extra: second track).
    std::function<PassSlot*(engine::RectTransform& strip, int step, bool extra)> slotTemplate;
    engine::Ref<AlertPopup> guidePopup;
    engine::Ref<TapWindowManager> shopTabs;
    engine::Ref<DrawBox> drawBox;   // item and pet rewards are fixed-grade draws
    engine::Ref<ShopPopup> shop;    // its inventory check guards the item rewards

    struct Category {
        std::vector<BattlePassData> steps;
        std::vector<int> Normalpass;
        std::vector<int> ExtraPass;
        std::vector<engine::Ref<PassSlot>> NormalPassSlot;
        std::vector<engine::Ref<PassSlot>> ExtraPassSlot;
        int passlength = 0;
        int passCount = 0;
    };
    std::vector<Category> categories;

    bool IsBuilt() const { return built_; }
    // Sets up the instant-open control of a category at step `idx` (-1 counts as 0).
    void CreateInstantOpen(int category, int idx);
    // Stores `pass` as the category's progress when it is higher, and opens every step up to it.
    void RaiseProgress(int category, int pass);
    // Pays the slot's reward once; false when it was paid before, is locked or the save refused.
    bool Claim(PassSlot& slot);
    void AskInstantOpen(PassinstantOpen& control);
    bool InstantOpen(PassinstantOpen& control);
    // On a new calendar day since the last login: the daily track starts over and the
    // free shop offers come back.
    bool DailyCheck();

    // "0,1,0" as n flags; missing or unreadable entries are 0.
    static std::vector<int> ParseFlags(const std::string& list, int n);

    void OnEnable() override;

private:
    engine::Routine Build();
    void BuildCategory(int c, const BattlePassData& row);
    PassSlot* CreateSlot(int c, int i, bool extra, const std::string& type, int value, int claimedFlag);
    void RecheckGoals();
    void ShowProgress(int c);
    bool GrantReward(const PassReward& reward, int value);
    // True once the draw has stored its item or pet.
    bool DrawReward(const PassReward& reward);
    void ResetDailyTrack();
    Category* CategoryAt(int c);

    bool built_ = false;
    bool building_ = false;
};
