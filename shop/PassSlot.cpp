/*
 * Moves one reward slot through Locked, Open and Claimed while keeping the cover, the claimed mark
 * and the button in line with state_. Init draws the slot from the reward fields, which must be
 * filled in beforehand. CheckGoal can then open a locked slot from the best score, and both button
 * handlers pass the slot to the popup's Claim.
 */
#include "shop/PassSlot.h"

#include "core/BoxManager.h"
#include "engine/text/NumberFormat.h"
#include "shop/PassPopup.h"

namespace {

void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void PassSlot::Init(State state, const std::string& goal) {
    state_ = state;
    const bool shown = IsShown() && rewardTypes.kind != PassReward::Kind::Unknown;
    gameObject()->SetActive(shown);
    if (goalText) goalText->text = goal;
    if (icon) icon->sprite = rewardTypes.Icon();
    if (amountText) amountText->text = engine::CsFormat("X {0}", rewardValue);
    SetActive(adBadge, isAD);
    SetActive(passBadge, isPass);
    SetActive(Block, state == Locked);
    SetActive(Rewared, state == Claimed);
    if (button) button->interactable = state == Open;
}

void PassSlot::CheckGoal() {
    if (state_ != Locked) return;
    const auto score = BoxManager::Instance()->GetBestScore(1);
    if (!score) return;
    if (PassGoal{.quest = quest, .questCount = questCount}.IsMet(*score, category)) Unlock();
}

void PassSlot::Unlock() {
    // Progress is raised whatever state the slot is in; idx 4 reports 5.
    if (popup) popup->RaiseProgress(category, idx + 1);
    // A claimed slot keeps its state, so the button stays off below.
    if (state_ == Locked) state_ = Open;
    SetActive(Block, false);
    if (button) button->interactable = state_ == Open;
}

void PassSlot::ShowClaimed() {
    state_ = Claimed;
    SetActive(Block, false);
    SetActive(Rewared, true);
    if (button) button->interactable = false;
}

void PassSlot::Relock() {
    state_ = Locked;
    SetActive(Block, true);
    SetActive(Rewared, false);
    if (button) button->interactable = false;
}

void PassSlot::GetReward() {
    if (popup) popup->Claim(*this);
}

void PassSlot::ViewAD() {
    if (popup) popup->Claim(*this);
}
