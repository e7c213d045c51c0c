/*
 * Fills the skill collection window from the saved rows and answers its clicks and scrolling.
 * Enabling the window hides the details and the scroll bar, then a routine waits for the rows
 * before each button is set as held or locked. A click reads the row again and fills the details
 * popup. Update works apart from this and moves the scroll handle while the list is dragged.
 */
#include "skills/SkillCollectionPopup.h"

#include <algorithm>

#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "core/SoundManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "skills/LootBoxSettings.h"

namespace {

namespace C = lootbox_settings::Collection;

// A missing row counts as not held, and so does a Have other than 1.
bool IsHeld(const std::optional<SkillCollection>& row) { return row && row->Have == 1; }

// The first level text of the skill with that index, empty when the catalogue has none.
std::string FirstLevelText(int index) {
    for (const SkillDesc& skill : AppManager::Instance()->skillDescs) {
        if (skill.Idx == index) return skill.Lv1;
    }
    return {};
}

}  // namespace

void SkillCollectionPopup::OnEnable() {
    if (DescPopup) DescPopup->SetActive(false);
    if (scrollBar) scrollBar->SetActive(false);
    StartRoutine(WaitForCollection());
}

// The rows are seeded at start-up; a window opened before that waits for them.
engine::Routine SkillCollectionPopup::WaitForCollection() {
    for (;;) {
        BoxManager* box = BoxManager::Instance();
        // Row 0 stands for the whole set: once it can be read, the other rows are taken as seeded
        // too.
        if (box && box->GetSkillHave(0)) break;
        co_await engine::Seconds{C::kWaitStep};
    }
    ShowCollection();
}

void SkillCollectionPopup::ShowCollection() {
    BoxManager* box = BoxManager::Instance();
    for (size_t i = 0; i < collectionChild.size(); ++i) ShowButton(i, IsHeld(box->GetSkillHave(static_cast<int>(i))));
}

void SkillCollectionPopup::ShowButton(size_t index, bool held) {
    if (engine::Button* button = collectionChild[index].get()) button->interactable = held;
    // The lists are bounds-checked one by one, so a short buttonIcons or locks leaves out that
    // part and the button still follows held.
    if (index < buttonIcons.size() && buttonIcons[index]) {
        engine::Image& icon = *buttonIcons[index];
        icon.sprite = index < skillIcons.size() ? skillIcons[index] : std::string();
        icon.gameObject()->SetActive(held);
    }
    if (index < locks.size() && locks[index]) locks[index]->SetActive(!held);
}

void SkillCollectionPopup::ClickedSkill(int index) {
    if (index < 0 || index >= static_cast<int>(collectionChild.size())) return;
    const std::optional<SkillCollection> row = BoxManager::Instance()->GetSkillHave(index);
    // Past this check row has a value, so the lines below can read it directly.
    if (!IsHeld(row)) return;
    SoundManager::Instance()->PlaySFX(C::kOpenSound);
    if (skillImage && static_cast<size_t>(index) < skillIcons.size()) skillImage->sprite = skillIcons[static_cast<size_t>(index)];
    if (skillName) skillName->text = row->SkillName;
    if (desc) desc->text = engine::CsFormat(C::kDetailsFormat, row->BestLevel, FirstLevelText(index));
    if (DescPopup) DescPopup->SetActive(true);
}

void SkillCollectionPopup::CloseDesc() {
    if (DescPopup) DescPopup->SetActive(false);
}

void SkillCollectionPopup::Update() {
    if (!scroll || !scrollBar) return;
    const bool dragging = scroll->isDragging();
    if (scrollBar->activeSelf() != dragging) scrollBar->SetActive(dragging);
    if (dragging) FollowScroll();
}

// The handle slides down the track as the list scrolls toward its end.
void SkillCollectionPopup::FollowScroll() {
    if (!scrollHandle) return;
    engine::Transform* track = scrollHandle->transform()->parent();
    if (!track) return;
    const float trackHeight = engine::RectTransform::Of(track->gameObject()).rect().height;
    const float handleHeight = scrollHandle->sizeDelta().y;
    // A track of 400 with a handle of 100 leaves 300 of travel: at position 1 (top) the handle
    // sits at 0, at 0.25 it sits at -225. The clamp keeps it on the track when the list is pulled
    // past an end.
    const float shown = std::clamp(scroll->normalizedPosition().y, 0.0f, 1.0f);
    const float travel = std::max(0.0f, trackHeight - handleHeight);
    scrollHandle->SetAnchoredPosition({0.0f, -travel * (1.0f - shown)});
}
