#pragma once
// The lobby popup through which a battle starts: the stage's name, picture and
// description, the four difficulties its clear record has unlocked, its results per
// difficulty, the full-inventory warning, and the start that loads the battle.
#include <array>
#include <string>
#include <vector>

#include "core/records/BestScore.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AlertPopup;

class EnterBattlefieldPopup : public engine::Behaviour {
public:
    static constexpr int kStageSound = 2;
    static constexpr int kLastDifficulty = 3;
    static constexpr int kWarningItemCount = 90;
    static constexpr float kRecordRetrySeconds = 0.02f;

    int stageId = 1;
    int lastSelect = 0;
    std::array<std::string, 4> difficultName{"Basic", "Hard", "Extreme", "Hell"};
    bool checkInventory = false;
    engine::Color basicColor{0.5409371f, 1.0f, 0.504717f, 1.0f};
    engine::Color hardColor{1.0f, 0.9959871f, 0.4292453f, 1.0f};
    engine::Color extremeColor{1.0f, 0.3066038f, 0.3066038f, 1.0f};
    engine::Color hellColor{1.0f, 0.2688679f, 0.5520312f, 1.0f};

    // Editor-set.
    engine::ObjectHandle window;
    std::vector<std::string> fieldName;
    std::vector<std::string> previewImgs;
    std::vector<std::string> description;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> previewImage;
    engine::Ref<engine::Text> descTxt;
    std::array<engine::Ref<engine::Image>, 4> selectImgs;
    std::array<engine::ObjectHandle, 4> locks;  // shown on the difficulties not yet open
    std::array<engine::Ref<engine::Text>, 4> timeRecord;
    std::array<engine::Ref<engine::Text>, 4> levelRecord;
    engine::Ref<AlertPopup> alertPopup;
    engine::ObjectHandle info;
    engine::ObjectHandle recordPanel;

    void EnterBattlefield(int index);
    void SelectDifficult(int index);
    void OpenRecord();
    void StartStage();
    void ClosePopup();
    void ShowInfo(bool show);
    engine::Color DifficultColor(int difficult) const;

    const BestScore& record() const { return record_; }

private:
    engine::Routine LoadStageInfo(int index);
    void AnnounceUnlock();
    void ShowStage(int index);
    void ShowLocks();
    void Alert(const std::string& text);

    BestScore record_;
};
