#pragma once
// The lobby's guide quest panel: the current quest of the chain, its counter and its
// jewel reward, the hint button and the claim. Counting itself goes through the
// shared QuestCounter from anywhere; while the panel lives it listens to refresh its
// counter and re-test the current quest.
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyWindowTable.h"
#include "lobby/TapWindowManager.h"

class QuestManager : public engine::Behaviour {
public:
    int category = 0;

    engine::ObjectHandle panel;
    engine::ObjectHandle window;
    engine::ObjectHandle clickHere;
    engine::ObjectHandle acheiveWin;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> missionText;
    engine::Ref<engine::Text> counterText;
    engine::Ref<engine::RectTransform> switchButton;
    engine::Ref<engine::Text> switchLabel;
    engine::Ref<LobbyWindowTable> windows;
    engine::Ref<TapWindowManager> shopTabs;
    engine::Ref<GetItemPopup> getItemPopup;

    int winIndex = -1;
    int itemType = 0;
    int lastProggress = -1;
    bool isOpen = true;

    // Past quest 15 the chain is over; counts still reach the save.
    static bool IsFinished();

    void ClickedAcheive();
    void ClickHere();
    void SwitchQuest();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Begin();
    void NextProgress();
    void CountQuest(int idx);
    void ActionCheckProgress();
    void ShowCounter(int count, int needCount);
    void SetPanelShown(bool shown);
};
