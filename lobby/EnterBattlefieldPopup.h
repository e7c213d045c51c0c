#pragma once
// The lobby popup through which a battle starts: the stage, its difficulties as far as
// its clear record has unlocked them, its last results, and the start.
#include <array>
#include <string>
#include <vector>

#include "core/AlertPopup.h"
#include "core/records/BestScore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/StageLayout.h"

class EnterBattlefieldPopup : public engine::Behaviour {
public:
    static constexpr int kDifficultyCount = 4;
    static constexpr int kStageSoundId = 2;
    // From here on the battle's loot may no longer fit the 100 places.
    static constexpr int kNearlyFullInventory = 90;
    // Guide quests of a battle start, with a roomy or a nearly full inventory.
    static constexpr int kBattleQuest = 5;
    static constexpr int kFullBagBattleQuest = 10;

    int stageId = 1;
    int lastSelect = 0;
    std::array<std::string, kDifficultyCount> difficultName{
        std::string(StageLayout::kDifficultNames[0]), std::string(StageLayout::kDifficultNames[1]),
        std::string(StageLayout::kDifficultNames[2]), std::string(StageLayout::kDifficultNames[3])};
    bool checkInventory = false;
    engine::Color basicColor = StageLayout::kBasicColor;
    engine::Color hardColor = StageLayout::kHardColor;
    engine::Color extremeColor = StageLayout::kExtremeColor;
    engine::Color hellColor = StageLayout::kHellColor;
    float wait = StageLayout::kStageRowRetrySeconds;

    // The part that shows; the behaviour sits on its parent, which stays active so that
    // loading the stage can run while the window is hidden.
    engine::ObjectHandle window;
    std::vector<std::string> fieldName;
    std::vector<std::string> previewImgs;
    std::vector<std::string> description;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> previewImage;
    engine::Ref<engine::Text> descTxt;
    std::array<engine::Ref<engine::Image>, kDifficultyCount> selectImgs;
    std::array<engine::ObjectHandle, kDifficultyCount> lockIcons;
    std::array<engine::Ref<engine::Text>, kDifficultyCount> timeRecord;
    std::array<engine::Ref<engine::Text>, kDifficultyCount> levelRecord;
    engine::ObjectHandle recordPanel;
    engine::Ref<AlertPopup> alertPopup;
    engine::ObjectHandle info;

    // Stage button `index` shows stage index + 1.
    void EnterBattlefield(int index);
    // Selects the difficulty if the stage's clear record has unlocked it.
    void SelectDifficult(int index);
    void OpenRecord();
    void StartStage();
    void ClosePopup();
    void ShowInfo(bool show);
    engine::Color DifficultColor(int difficulty) const;

private:
    engine::Routine LoadStageInfo(int index);
    void AnnounceUnlock();
    void ShowStage(int index);
    void ShowLocks();
    // Basic is always open; every other difficulty once the one below is cleared.
    bool IsUnlocked(int difficulty) const;
    bool WarnOfFullInventory();
    void ShowAlert(const std::string& message);

    BestScore score_;
    engine::RoutineHandle loadCo_;
};

// The popup's scene objects and the buttons that leave them, for Back.
struct StagePopupParts {
    EnterBattlefieldPopup* popup = nullptr;
    engine::Button* close = nullptr;
    engine::Button* recordClose = nullptr;
    engine::Button* infoClose = nullptr;
};

// Built hidden on the lobby's popup canvas before the alert, so that the alert shows on
// top; the caller hands it the alert.
StagePopupParts BuildEnterBattlefieldPopup(engine::RectTransform& canvas);
