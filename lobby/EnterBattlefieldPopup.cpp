#include "lobby/EnterBattlefieldPopup.h"

#include <algorithm>

#include "core/AlertPopup.h"
#include "core/AnalyticsManager.h"
#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/ScenesManager.h"
#include "core/SoundManager.h"
#include "engine/text/NumberFormat.h"

namespace {

void PlaySound(int id) { SoundManager::Instance()->PlaySFX(id); }

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void EnterBattlefieldPopup::EnterBattlefield(int index) {
    PlaySound(kStageSound);
    stageId = index + 1;
    StartRoutine(LoadStageInfo(index));
}

// Reading a stage's record for the first time creates it; the next read finds it.
engine::Routine EnterBattlefieldPopup::LoadStageInfo(int index) {
    BoxManager* box = BoxManager::Instance();
    auto found = box->GetBestScore(stageId);
    while (!found) {
        co_await engine::Seconds{kRecordRetrySeconds};
        found = box->GetBestScore(stageId);
    }
    record_ = *found;
    AnnounceUnlock();
    ShowStage(index);
    ShowLocks();
    SelectDifficult(record_.LastClear);
    if (window) window->SetActive(true);
}

void EnterBattlefieldPopup::AnnounceUnlock() {
    if (record_.Clear == record_.LastClear) return;
    if (record_.Clear < 4) {
        Alert("이제부터" + difficultName[static_cast<size_t>(std::max(record_.Clear, 0))] + "모드를 플레이 할 수 있습니다.");
    }
    BoxManager::Instance()->ChangeLastClear(stageId, record_.Clear);
    record_.LastClear = record_.Clear;
}

void EnterBattlefieldPopup::ShowStage(int index) {
    if (const std::string* name = At(fieldName, index)) SetText(title, *name);
    if (const std::string* picture = At(previewImgs, index); picture && previewImage) previewImage->sprite = *picture;
    if (const std::string* text = At(description, index)) SetText(descTxt, *text);
}

void EnterBattlefieldPopup::ShowLocks() {
    for (int i = 0; i <= kLastDifficulty; ++i) {
        if (const engine::ObjectHandle& lock = locks[static_cast<size_t>(i)]) lock->SetActive(record_.Clear < i);
    }
}

void EnterBattlefieldPopup::SelectDifficult(int index) {
    index = std::min(index, kLastDifficulty);
    if (!Global::isTestPlay && record_.Clear < index) {
        Alert(difficultName[static_cast<size_t>(std::max(index - 1, 0))] + "모드를 먼저 클리어해야 합니다.");
        return;
    }
    if (index == lastSelect) return;
    if (auto& previous = selectImgs[static_cast<size_t>(std::clamp(lastSelect, 0, kLastDifficulty))]) {
        previous->color = engine::Color::White();
    }
    lastSelect = index;
    if (auto& chosen = selectImgs[static_cast<size_t>(std::max(index, 0))]) chosen->color = DifficultColor(index);
}

engine::Color EnterBattlefieldPopup::DifficultColor(int difficult) const {
    switch (difficult) {
        case 0: return basicColor;
        case 1: return hardColor;
        case 2: return extremeColor;
        case 3: return hellColor;
        default: return engine::Color::White();
    }
}

void EnterBattlefieldPopup::OpenRecord() {
    PlaySound(Global::SelectSFXId);
    BoxManager* box = BoxManager::Instance();
    auto found = box->GetBestScore(stageId);
    if (!found) found = box->GetBestScore(stageId);
    if (!found) return;
    const std::array<std::string, 4> times{found->BasicTime, found->HardTime, found->ExtremeTime, found->HellTime};
    const std::array<int, 4> levels{found->BasicLevel, found->HardLevel, found->ExtremeLevel, found->HellLevel};
    for (size_t i = 0; i < 4; ++i) {
        SetText(timeRecord[i], times[i]);
        SetText(levelRecord[i], std::to_string(levels[i]));
    }
    if (recordPanel) recordPanel->SetActive(true);
}

void EnterBattlefieldPopup::StartStage() {
    const int items = static_cast<int>(BoxManager::Instance()->GetInvenList().size());
    if (items >= kWarningItemCount && !checkInventory) {
        checkInventory = true;
        Alert(engine::CsFormat("인벤토리가 거의 다 찼습니다.\n100개 이 후 아이템은 소멸 됩니다.\n현재 아이템 갯수:{0}", items));
        return;
    }
    PlaySound(kStageSound);
    Global::stageID = stageId;
    Global::difficult = lastSelect;
    Global::difficultName = difficultName[static_cast<size_t>(lastSelect)];
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    analytics->StageStart(Global::difficultName);
    analytics->PlayUsingCharacter();
    ScenesManager::TransScene(ScenesManager::kBattleScene);
}

void EnterBattlefieldPopup::ClosePopup() {
    PlaySound(Global::CancelSFXId);
    checkInventory = false;
    if (window) window->SetActive(false);
}

void EnterBattlefieldPopup::ShowInfo(bool show) {
    if (info) info->SetActive(show);
}

void EnterBattlefieldPopup::Alert(const std::string& text) {
    if (alertPopup) alertPopup->Alert(text, nullptr, false);
}
