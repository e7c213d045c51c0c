/*
 * Opens and closes one window with a sound, and for two button kinds stores the present item or
 * skill count as seen. Start launches a delayed routine that stores the skill count without
 * touching the mark, while Open stores the count and hides the mark.
 */
#include "lobby/WindowManager.h"

#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/QuestCounter.h"
#include "core/SoundManager.h"

namespace {

int InventoryCount(BoxManager& box) { return static_cast<int>(box.GetInvenList().size()); }
int HeldSkillCount(BoxManager& box) { return static_cast<int>(box.GetHaveSkillCollections().size()); }

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

}  // namespace

void WindowManager::Start() { StartRoutine(CheckMarker()); }

engine::Routine WindowManager::CheckMarker() {
    // Written at once, the count could equal today's before the lobby's set-up has compared the
    // two, and no mark would show.
    co_await engine::Seconds{kMarkerCheckDelay};
    BoxManager* box = BoxManager::Instance();
    if (box && kindofButton == KindofButton::Skill) box->SetLastSkillCount(HeldSkillCount(*box));
}

void WindowManager::Open() {
    BoxManager* box = BoxManager::Instance();
    // Without a BoxManager the counts are skipped, yet the window still opens.
    if (box && kindofButton == KindofButton::Inventory) {
        QuestCounter::countQuest(1, 1);
        box->SetLastInvenCount(InventoryCount(*box));
        ShowMark(false);
    }
    if (box && kindofButton == KindofButton::Skill) {
        box->SetLastSkillCount(HeldSkillCount(*box));
        ShowMark(false);
    }
    PlaySound(Global::SelectSFXId);
    if (engine::GameObject* window = openWindow.get()) window->SetActive(true);
}

void WindowManager::Close() {
    PlaySound(Global::CancelSFXId);
    if (engine::GameObject* window = openWindow.get()) window->SetActive(false);
}

void WindowManager::ShowMark(bool active) {
    if (engine::GameObject* mark = newMark.get()) mark->SetActive(active);
}
