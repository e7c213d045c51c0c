#pragma once
// The loot box panel: rolls one reward when the hero opens a box, adds it to the
// battle's takings (or heals, or levels a held skill), plays the box of the reward's
// tier and shows what came out. One refresh per battle, paid with a rewarded ad,
// rolls a second reward on top of the first.
//
// The battle manager pauses the battle before ShowBox; CloseBox hides the panel
// before it resumes the battle.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/records/EquipStat.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "skills/LootTable.h"

class LootPopup;
class SkillCaster;
class RewardAdClient;

class LootBoxManager : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    static constexpr float kRefreshDelay = 0.3f;
    inline static const std::string kAdsPosition = "Refresh Box";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> boxClosed;
    engine::Ref<engine::Image> boxOpen;
    engine::Ref<engine::Image> ray;
    std::vector<engine::Ref<engine::Image>> resultImage;  // main picture and the two extra parts
    engine::Ref<engine::Image> gradeFrame;
    engine::Ref<engine::RectTransform> resultRect;
    engine::Vec2 emptyDescPos{};
    engine::Vec2 fillDescPos{};
    engine::Ref<engine::Text> EA;         // the result's caption
    engine::Ref<engine::Text> skillDesc;  // the description under it
    std::array<std::string, 6> icon;      // 0 coin, 1 jewel, 2 HP, 3 enhancement stone, 4 holy water, 5 fairy dust
    engine::ObjectHandle adButton;
    engine::Ref<RewardAdClient> adClient;
    engine::Ref<LootPopup> lootPopup;
    engine::ObjectHandle infoPopup;
    engine::Ref<engine::Text> infoTitle;
    engine::Ref<engine::Text> infoText;

    float skipEffectTime = 0.0f;
    int itemProb = 0;  // the last draw, 1 ... 10,000,000
    int DropEA = 0;    // amount of the last currency result
    int dropGrade = 0;
    std::optional<EquipStat> DropEquip;
    int GetSkill = -1;          // the skill index of a skill result
    std::vector<int> getSkillId;  // held skills that can still level up
    bool getSkill = false;      // a skill result waits for SetSkillResult
    bool refreshUsed = false;

    void ShowBox();
    // Grants a skill result that is still pending.
    void SetSkillResult();
    void PlaySound(int id);
    // The refresh control: once per battle, after a rewarded ad.
    void ViewAd();
    // The close control; ignored while a refresh is on its way.
    void CloseBox();
    void CloseInfo();

    void Start() override;
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    // The box shown for the last result.
    BoxTier shownTier() const { return shownTier_; }
    // The stat lines of an item, each stat of at least 0.1 in the fixed order.
    static std::string EquipDescription(const EquipStat& item);

private:
    struct Currency;

    void ItemProbability();
    bool GrantReward(LootReward reward);
    void GrantCurrency(const Currency& currency);
    void GrantHeal();
    bool GrantEquipment();
    bool ChooseSkill();
    void ShowSkillLevelText(const SkillCaster& caster);
    void PlayBox(BoxTier tier);
    void ShowIcon(int index);
    void ShowCaption(const std::string& caption, bool withDescription);
    void ShowDescription(const std::string& text);
    void Reveal();
    void RefreshRewarded();
    engine::Routine RefreshAfterDelay();
    void ShowInfo(const std::string& title, const std::string& text);

    BoxTier shownTier_ = BoxTier::Wooden;
    int resultSound_ = 0;
    bool refreshing_ = false;
    bool hasDescription_ = false;
};
