/*
 * Runs the guide quest chain. After a short wait Begin loads the current quest number from row 0
 * into Global::QuestProgress, and NextProgress fills the panel from that quest's row. Counts
 * arrive through the QuestCounter callbacks and lead to ActionCheckProgress, which marks a met
 * quest as claimable. ClickedAcheive pays the reward, steps the number and calls NextProgress
 * again, which shows the next quest or hides the panel.
 */
#include "shop/QuestManager.h"

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/GoodsManager.h"
#include "core/QuestCounter.h"
#include "core/SoundManager.h"
#include "engine/db/Transaction.h"
#include "engine/text/NumberFormat.h"
#include "shop/ShopLayout.h"

namespace S = ShopLayout;

namespace {

constexpr int kJewelReward = 1;

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

}  // namespace

bool QuestManager::IsFinished() { return Global::QuestProgress > S::kLastQuest; }

void QuestManager::Start() {
    QuestCounter::Listen({.counted = [self = engine::Ref<QuestManager>(this)](int idx) {
                              if (self) self->CountQuest(idx);
                          },
                          .check = [self = engine::Ref<QuestManager>(this)] {
                              if (self) self->ActionCheckProgress();
                          }});
    StartRoutine(Begin());
}

void QuestManager::OnDestroy() { QuestCounter::StopListening(); }

engine::Routine QuestManager::Begin() {
    co_await engine::Seconds{S::kQuestStartSeconds};
    const auto head = BoxManager::Instance()->GetQuest(category, 0);
    // Without a head row the number becomes 16, one past the last quest, so the panel stays
    // hidden. A negative stored number starts the chain at 0.
    Global::QuestProgress = head ? std::max(head->Progress, 0) : S::kLastQuest + 1;
    if (IsFinished()) {
        SetPanelShown(false);
        co_return;
    }
    SetPanelShown(true);
    NextProgress();
}

void QuestManager::NextProgress() {
    SetActive(acheiveWin, false);
    BoxManager& box = *BoxManager::Instance();
    box.SetProgress(Global::QuestProgress, category);
    const auto quest = IsFinished() ? std::nullopt : box.GetQuest(category, Global::QuestProgress);
    if (!quest) {
        SetPanelShown(false);
        return;
    }
    SetText(titleText, quest->Title);
    SetText(descText, quest->Desc);
    SetText(missionText, quest->Mission);
    ShowCounter(quest->Count, quest->NeedCount);
    SetText(rewardText, engine::CsFormat("X{0}", quest->Reward));
    itemType = quest->RewardType;
    winIndex = quest->ShowPopup;
    // Counts may have met this quest before it became the current one. Without a test here the
    // claim button would stay hidden until another count came in.
    ActionCheckProgress();
}

void QuestManager::ShowCounter(int count, int needCount) {
    SetText(counterText, engine::CsFormat("({0}/{1})", count, needCount));
}

void QuestManager::CountQuest(int idx) {
    if (IsFinished()) return;
    // The label is redrawn only for the quest on show; a count for another quest still leads to
    // the check below.
    if (idx == Global::QuestProgress && panel && panel->activeInHierarchy()) {
        if (const auto quest = BoxManager::Instance()->GetQuest(category, idx)) {
            ShowCounter(quest->Count, quest->NeedCount);
        }
    }
    ActionCheckProgress();
}

// Completion is stored, so the analytics event goes out once per quest even across
// lobby visits.
void QuestManager::ActionCheckProgress() {
    if (IsFinished()) return;
    BoxManager& box = *BoxManager::Instance();
    const auto quest = box.GetQuest(category, Global::QuestProgress);
    if (!quest || quest->Count < quest->NeedCount) return;
    // lastProggress remembers the quest this panel has already handled, so a repeated check sends
    // no second event even if the row still reads 0.
    const bool firstTime = quest->GetReward == 0 && lastProggress != quest->Idx;
    if (quest->GetReward == 0) box.SetReward(1, category);
    SetActive(acheiveWin, true);
    if (firstTime) AnalyticsManager::Instance()->ClearGuideQuest(quest->Idx);
    lastProggress = quest->Idx;
}

// The jewels, the claimed flag and the next quest number are one write.
void QuestManager::ClickedAcheive() {
    PlaySound(Global::SelectSFXId);
    if (IsFinished()) return;
    BoxManager& box = *BoxManager::Instance();
    const auto quest = box.GetQuest(category, Global::QuestProgress);
    // Only a quest that ActionCheckProgress has marked with 1 can be paid; the claim sets the mark
    // back to 0.
    if (!quest || quest->GetReward != 1) return;
    {
        engine::Transaction transaction(box.Db());
        if (!transaction.IsActive()) return;
        box.SetReward(0, category);
        if (quest->RewardType == kJewelReward) GoodsManager::SetJewel(quest->Reward);
        box.SetProgress(quest->Idx + 1, category);
        if (!transaction.Commit()) {
            // Adding zero changes no balance but brings the jewel label back to the saved amount
            // after the failed commit.
            GoodsManager::SetJewel(0);
            return;
        }
    }
    if (std::ranges::find(S::kQuestsPointingAtHint, quest->Idx) != S::kQuestsPointingAtHint.end()) {
        SetActive(clickHere, true);
    }
    // The number in memory moves only after the commit, so after a failed write the panel still
    // stands on the same quest and can be claimed again.
    Global::QuestProgress = quest->Idx + 1;
    if (quest->RewardType == kJewelReward && getItemPopup) {
        getItemPopup->Show(std::string(S::kQuestRewardTitle), std::string(S::kQuestRewardName), quest->Reward,
                           {AppManager::Instance()->Icons[1]});
        PlaySound(Global::GetCoinSFXId);
    }
    NextProgress();
}

void QuestManager::ClickHere() {
    PlaySound(Global::SelectSFXId);
    SetActive(clickHere, false);
    if (IsFinished() || winIndex < 0) return;
    // A quest with winIndex 0 has no window to open: pressing the hint is itself counted once.
    // Negative values do nothing, and positive ones name the window to open.
    if (winIndex == 0) {
        QuestCounter::countQuest(Global::QuestProgress, 1);
        return;
    }
    if (windows) windows->Open(winIndex);
    if (Global::QuestProgress == S::kFreeShopQuest && shopTabs) shopTabs->TapColorChange(S::kJewelShopTab);
}

void QuestManager::SwitchQuest() {
    PlaySound(Global::SelectSFXId);
    isOpen = !isOpen;
    // Only the inner window folds away; the panel stays active, so CountQuest goes on updating the
    // counter while it is folded.
    SetActive(window, isOpen);
    if (switchButton) switchButton->SetAnchoredPosition(isOpen ? S::kQuestToggleOpen : S::kQuestToggleClosed);
    SetText(switchLabel, std::string(isOpen ? S::kQuestOpenLabel : S::kQuestClosedLabel));
}

void QuestManager::SetPanelShown(bool shown) { SetActive(panel, shown); }
