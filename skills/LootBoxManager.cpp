/*
 * Draws a loot box reward, pays it out and drives the box's display. ShowBox resets the window and
 * calls ItemProbability, which draws until GrantReward succeeds; the grant methods set the
 * picture, caption and sound and start the animation, whose Reveal event then sounds the result
 * and shows its description. Currency, healing and equipment are given at the draw, while a skill
 * stays pending in getSkill until SetSkillResult. A rewarded ad leads back to ShowBox after a
 * short delay.
 */
#include "skills/LootBoxManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/GameSceneManager.h"
#include "battle/PlayerController.h"
#include "core/AppManager.h"
#include "core/DBManager.h"
#include "core/Formula.h"
#include "core/Global.h"
#include "core/RewardAdManager.h"
#include "core/SoundManager.h"
#include "core/SpritesList.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "skills/LootBoxAnimations.h"
#include "skills/LootBoxSettings.h"
#include "skills/LootPopup.h"
#include "skills/SkillCaster.h"
#include "skills/SkillsManager.h"

namespace {

namespace B = lootbox_settings::Box;

// Positions in `icon`; the other currencies carry theirs in their Currency entries.
constexpr int kCoinIcon = 0;
constexpr int kHpIcon = 2;
constexpr int kCoinList = -1;       // coins go to the collected list's entry 0
constexpr int kLastPlainLevel = 7;  // above it the level text is the evolution or MAX line

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

// Adds to a battle total without leaving the 32-bit range.
int SaturatingAdd(int total, int amount) {
    // The sum is made in 64 bits before clamping: 2147483640 + 100 gives 2147483647 instead of
    // overflowing.
    return static_cast<int>(std::clamp<int64_t>(int64_t{total} + amount, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

struct StatLine {
    // A pointer to member lets EquipDescription read each stat in one loop; the order of the table
    // is the order on screen.
    float EquipStat::*stat;
    const char* format;
};

// The runs of spaces line the values up under each other in the game's font.
constexpr StatLine kStatLines[] = {
    {&EquipStat::ATK, "공격력              {0:F0}"},
    {&EquipStat::DEF, "방어력              {0:F0}"},
    {&EquipStat::HP, "체력                  {0:F0}"},
    {&EquipStat::EvadeProb, "회피확률                  {0:F0}"},
    {&EquipStat::ATKSPD, "공격속도          {0:F1}"},
    {&EquipStat::MoveSpeed, "이동속도          {0:F0}"},
    {&EquipStat::CritProb, "치명타 확률       {0:F0}%"},
    {&EquipStat::CritDMG, "치명타 데미지    {0:F0}%"},
    {&EquipStat::DecrCoolDown, "마법 쿨타임        {0:F0}%"},
};
constexpr float kShownStat = 0.1f;

}  // namespace

// A currency reward: its tier chain, the battle total it adds to, its result icon,
// its kind in the collected list (-1: the coin entry) and its caption.
struct LootBoxManager::Currency {
    const TierChain* chain;
    // Selects the field of the battle manager to raise, so GrantCurrency can serve all the
    // currencies.
    int GameSceneManager::*total;
    int icon;
    int listKind;
    const char* caption;
    // Chooses only where the result sits; the explanation itself is part of the caption.
    bool withDescription;
};

void LootBoxManager::ShowBox() {
    if (skillDesc) skillDesc->gameObject()->SetActive(false);
    // Passed to the animator as the start time, so with the effect skipped the clip begins further
    // on.
    skipEffectTime = Global::SkipDrawEffect == 1 ? B::kSkippedEffectTime : 0.0f;
    SetActive(adButton, !refreshUsed);
    SetActive(infoPopup, false);
    // Switched on before the draw, because the draw starts the box animation.
    gameObject()->SetActive(true);
    ItemProbability();
}

// A range that cannot pay out right now (no skill to level, no item of the grade)
// draws again until another reward comes out.
void LootBoxManager::ItemProbability() {
    SetSkillResult();  // a refresh never takes back a reward already won
    if (EA) EA->text.clear();
    // Comes after SetSkillResult, which can write a level text of its own; otherwise that text
    // would stay under the new reward.
    ShowDescription({});
    DropEquip.reset();
    for (;;) {
        // The upper bound is exclusive, so the + 1 lets kDrawMax itself be drawn.
        itemProb = engine::Random::Range(LootTable::kDrawMin, LootTable::kDrawMax + 1);
        if (GrantReward(LootTable::RewardFor(itemProb))) return;
    }
}

bool LootBoxManager::GrantReward(LootReward reward) {
    // Icon and list kind are separate numberings: fairy dust is icon 5 but kind 3 in the collected
    // list.
    static const Currency kFairyDust{&LootTable::kTierA, &GameSceneManager::fairyDust, 5, 3,
                                     "페어리더스트 X {0}\n 페어리더스트는 장비 강화 시\n사용되는 보조 재료입니다.\n", true};
    static const Currency kJewel{&LootTable::kTierB, &GameSceneManager::jewel, 1, 0, "보석 X {0}", false};
    static const Currency kHolyWater{&LootTable::kTierA, &GameSceneManager::holyWater, 4, 2,
                                     "성수 X {0}\n 성수는 장비 강화 시\n사용되는 보조 재료입니다.\n", true};
    static const Currency kEnhanceStone{&LootTable::kTierA, &GameSceneManager::enhanceStone, 3, 1, "강화석 X {0}",
                                        false};
    static const Currency kCoin{&LootTable::kTierC, &GameSceneManager::coin, kCoinIcon, kCoinList, "코인 X {0}", false};
    switch (reward) {
        case LootReward::FairyDust: GrantCurrency(kFairyDust); return true;
        case LootReward::Jewel: GrantCurrency(kJewel); return true;
        case LootReward::HolyWater: GrantCurrency(kHolyWater); return true;
        case LootReward::EnhanceStone: GrantCurrency(kEnhanceStone); return true;
        case LootReward::Skill: return ChooseSkill();
        case LootReward::Heal: GrantHeal(); return true;
        case LootReward::Coin: GrantCurrency(kCoin); return true;
        case LootReward::Equipment: return GrantEquipment();
    }
    // Reached only for a value outside the cases above; false makes ItemProbability draw again.
    return false;
}

void LootBoxManager::GrantCurrency(const Currency& currency) {
    // Amount and tier come from one roll, so the box shown matches the size of the prize.
    const TierPrize prize = LootTable::RollTier(*currency.chain);
    GameSceneManager* manager = GameSceneManager::Instance();
    int& total = manager->*currency.total;
    total = SaturatingAdd(total, prize.amount);
    DropEA = prize.amount;
    PlayBox(prize.tier);
    ShowIcon(currency.icon);
    ShowCaption(engine::CsFormat(currency.caption, prize.amount), currency.withDescription);
    resultSound_ = currency.listKind == kCoinList ? B::kCoinSound : B::kCurrencySound;
    if (!lootPopup) return;
    if (currency.listKind == kCoinList) {
        lootPopup->AddCoin();
    } else {
        // The list gets the new battle total, not the prize: with 40 held and 10 won, DropEA is 10
        // and the list receives 50.
        lootPopup->AddItem(currency.listKind, icon[static_cast<size_t>(currency.icon)], total);
    }
}

void LootBoxManager::GrantHeal() {
    if (PlayerController* hero = GameSceneManager::player.get()) hero->RecoverHP(LootTable::kHealAmount);
    PlayBox(BoxTier::Wooden);
    ShowIcon(kHpIcon);
    ShowCaption(engine::CsFormat("HP + {0}", LootTable::kHealAmount), false);
    resultSound_ = B::kCurrencySound;  // the heal itself sounds as it lands
}

bool LootBoxManager::GrantEquipment() {
    const int grade = LootTable::RollEquipGrade(Global::difficult);
    const std::vector<EquipStat> items = DBManager::Instance()->GetGradeList(grade);
    // Leaves before any field or picture changes, so the next draw has nothing to undo.
    if (items.empty()) return false;
    const EquipStat& item = items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    dropGrade = grade;
    // `item` refers into a list local to this method, so DropEquip keeps a copy.
    DropEquip = item;
    PlayBox(LootTable::EquipBox(grade));
    SpritesList* sprites = SpritesList::Instance();
    Formula::SetSprite(resultImage, sprites->ItemSprites(item.Slot, item.ID), B::kEquipmentScale);
    if (gradeFrame) {
        gradeFrame->gameObject()->SetActive(true);
        gradeFrame->sprite = sprites->GradeRound[static_cast<size_t>(std::clamp(grade, 0, SpritesList::kGradeCount - 1))];
        const engine::Vec2 picture = resultImage.front()->rectTransform().sizeDelta();
        // Padding counts on both sides: a 100 x 80 picture with a padding of 10 gets a 120 x 100
        // frame. The size is read after SetSprite has set the new picture, and resultImage must
        // not be empty.
        gradeFrame->rectTransform().SetSizeDelta(picture + engine::Vec2{B::kGradeFramePadding, B::kGradeFramePadding} * 2.0f);
    }
    ShowCaption(item.Name, true);
    ShowDescription(EquipDescription(item));
    resultSound_ = B::kEquipmentSound;
    GameSceneManager::Instance()->getEquips.push_back(item);
    if (lootPopup) lootPopup->AddEquip(item);
    return true;
}

std::string LootBoxManager::EquipDescription(const EquipStat& item) {
    std::string lines;
    for (const StatLine& line : kStatLines) {
        const float value = item.*line.stat;
        // Stats below 0.1 are left out, and the line break is added only between shown lines: ATK
        // 12, DEF 0 and HP 30 give two lines.
        if (value < kShownStat) continue;
        if (!lines.empty()) lines += "\n";
        lines += engine::CsFormat(line.format, value);
    }
    return lines;
}

void LootBoxManager::PlayBox(BoxTier tier) {
    shownTier_ = tier;
    // The tier indexes both the state names and the ray colours. The state name is also the sprite
    // name, so a new tier needs a state, a colour and both pictures under matching names.
    const auto index = static_cast<size_t>(tier);
    const std::string name(B::kStates[index]);
    const std::string art = std::string(B::kSpriteFolder) + name;
    if (boxClosed) boxClosed->sprite = art;
    if (boxOpen) boxOpen->sprite = art + std::string(B::kOpenSuffix);
    if (ray) ray->color = B::kRayColors[index];
    if (animator) animator->Play(name, 0, skipEffectTime);
}

void LootBoxManager::ShowIcon(int index) {
    // Hides the frame that an earlier equipment draw may have left on.
    if (gradeFrame) gradeFrame->gameObject()->SetActive(false);
    Formula::SetSprite(resultImage, {icon[static_cast<size_t>(index)]}, B::kIconScale);
}

void LootBoxManager::ShowCaption(const std::string& caption, bool withDescription) {
    if (EA) EA->text = caption;
    if (resultRect) resultRect->SetAnchoredPosition(withDescription ? fillDescPos : emptyDescPos);
}

void LootBoxManager::ShowDescription(const std::string& text) {
    // Only records that there is a text; Reveal uses the flag to show it once the result is out.
    hasDescription_ = !text.empty();
    if (skillDesc) skillDesc->text = text;
}

// The result has risen out of the box: the player hears what it is, and an item's
// description appears under it.
void LootBoxManager::Reveal() {
    PlaySound(resultSound_);
    if (skillDesc) skillDesc->gameObject()->SetActive(hasDescription_);
    // Must come after the line above: a pending skill has no description yet, so that line hides
    // the text, and SetSkillResult shows it again with the new level's text.
    SetSkillResult();
}

// The skill is chosen now and levelled when the box has opened (SetSkillResult).
bool LootBoxManager::ChooseSkill() {
    SkillsManager* skills = SkillsManager::Instance();
    getSkillId.clear();
    for (int index : skills->getSkillIndex) {
        const SkillCaster* caster = skills->Caster(index);
        // Skills at their maximum level are no candidates. The null check here is also what lets
        // the chosen caster be used below without another one.
        if (caster && caster->level < caster->MaxLv()) getSkillId.push_back(index);
    }
    if (getSkillId.empty()) return false;
    PlayBox(BoxTier::Wooden);
    GetSkill = getSkillId[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(getSkillId.size())))];
    if (gradeFrame) gradeFrame->gameObject()->SetActive(false);
    Formula::SetSprite(resultImage, {skills->Icon(GetSkill)}, B::kIconScale);
    ShowCaption(skills->Caster(GetSkill)->skillKorname, true);
    resultSound_ = B::kSkillSound;
    // getSkill marks a level still owed, while GetSkill holds the index of the skill it belongs
    // to.
    getSkill = true;
    return true;
}

void LootBoxManager::SetSkillResult() {
    if (!getSkill) return;
    // Cleared before the level is given, so of the reveal, a refresh and closing the box, the
    // first to come pays it and the others do nothing.
    getSkill = false;
    SkillsManager* skills = SkillsManager::Instance();
    SkillCaster* caster = skills->Caster(GetSkill);
    if (!caster) return;
    // A skill at level 0 is acquired through the manager instead of levelled, and gets no level
    // text here.
    if (caster->level == 0) {
        skills->GetSkill(GetSkill);
        return;
    }
    if (caster->level > kLastPlainLevel) return;
    caster->Levelup();
    // Called after Levelup, so the text belongs to the level just reached.
    ShowSkillLevelText(*caster);
}

void LootBoxManager::ShowSkillLevelText(const SkillCaster& caster) {
    const SkillDesc* texts = nullptr;
    for (const SkillDesc& skill : AppManager::Instance()->skillDescs) {
        // The search runs to the end, so the last entry with a matching Idx is used.
        if (skill.Idx == GetSkill) texts = &skill;
    }
    if (!texts) return;
    const std::array<const std::string*, 8> levels{&texts->Lv1, &texts->Lv2, &texts->Lv3, &texts->Lv4,
                                                   &texts->Lv5, &texts->Lv6, &texts->Lv7, &texts->Lv8};
    const int level = caster.level;
    if (level < 1 || level > static_cast<int>(levels.size())) return;
    // Levels start at 1 and the array at 0: level 3 reads levels[2], which is Lv3.
    std::string text = *levels[static_cast<size_t>(level - 1)];
    if (level > kLastPlainLevel) {
        // Level 8 replaces the plain text: active skills get the evolution prefix, others a line
        // such as "Lv.8(MAX) : " followed by Lv8.
        text = caster.IsActiveSkill() ? "진화 : " + texts->Lv8 : engine::CsFormat("Lv.{0}(MAX) : {1}", level, texts->Lv8);
    }
    ShowDescription(text);
    if (skillDesc) skillDesc->gameObject()->SetActive(hasDescription_);
}

void LootBoxManager::PlaySound(int id) { SoundManager::Instance()->PlaySFX(id); }

void LootBoxManager::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == LootBoxAnimations::kSoundEvent) PlaySound(event.intParameter);
    if (event.name == LootBoxAnimations::kRevealEvent) Reveal();
}

void LootBoxManager::Start() {
    if (!adClient) return;
    adClient->adUnitID = RewardAdManager::Instance()->adUnitID_InGame;
    adClient->adsPosition = kAdsPosition;
    // Both callbacks capture `this`, so the manager must exist for as long as the client can call
    // them.
    adClient->grantReward = [this] { RefreshRewarded(); };
    adClient->showFailurePopup = [this](const std::string& title, const std::string& text) { ShowInfo(title, text); };
}

void LootBoxManager::ViewAd() {
    // Ignores the tap if the refresh is spent or under way, or if an ad is already pending.
    if (refreshUsed || refreshing_ || !adClient || adClient->isWaiting()) return;
    PlaySound(Global::SelectSFXId);
    adClient->ShowRewardAd();
}

void LootBoxManager::RefreshRewarded() {
    refreshUsed = true;
    // Set for the length of the delay, so the box can neither be closed nor ask for another ad
    // before the new draw.
    refreshing_ = true;
    SetActive(adButton, false);
    StartRoutine(RefreshAfterDelay());
}

engine::Routine LootBoxManager::RefreshAfterDelay() {
    co_await engine::Seconds{kRefreshDelay};
    // Released before ShowBox, so the new box can be closed at once.
    refreshing_ = false;
    ShowBox();
}

void LootBoxManager::ShowInfo(const std::string& title, const std::string& text) {
    if (infoTitle) infoTitle->text = title;
    if (infoText) infoText->text = text;
    SetActive(infoPopup, true);
    PlaySound(Global::WarningSFXId);
}

void LootBoxManager::CloseInfo() { SetActive(infoPopup, false); }

void LootBoxManager::CloseBox() {
    // Closing is refused while an ad or a refresh is pending, as the refresh would otherwise
    // reopen a closed box.
    if (refreshing_ || (adClient && adClient->isWaiting())) return;
    // Pays a skill whose reveal had not come yet, so closing early does not lose it.
    SetSkillResult();
    gameObject()->SetActive(false);
    GameSceneManager::Instance()->Pause(false);
}
