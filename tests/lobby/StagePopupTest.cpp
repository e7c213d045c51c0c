/*
 * Tests the popup from which a stage is entered, running in a launched game. The fixture goes
 * straight to the lobby scene and opens the popup with the stage button; the tests prepare clear
 * records, results or inventory in the database beforehand, because the popup is judged by what it
 * shows after opening. They then check locks, preselection, alerts and the hand-over to the battle
 * scene through the globals.
 */
#include <gtest/gtest.h>

#include "core/AlertPopup.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Global.h"
#include "core/ScenesManager.h"
#include "engine/ui/PressButton.h"
#include "lobby/EnterBattlefieldPopup.h"
#include "tests/support/GameHarness.h"

namespace {

class StagePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.Launch()) << harness.error;
        // The game's start-up gets three frames before the scene is changed directly, without
        // paging through the title.
        harness.Frames(3);
        harness.world->LoadScene(ScenesManager::kLobbyScene);
        harness.Frames(2);
        popup = harness.world->FindObjectOfType<EnterBattlefieldPopup>(true);
        ASSERT_NE(popup, nullptr);
        alert = harness.world->FindObjectOfType<AlertPopup>(true);
    }

    void TearDown() override { harness.Shutdown(); }

    BoxManager& Box() { return *BoxManager::Instance(); }

    void Open() {
        std::string error;
        ASSERT_TRUE(engine::PressButton(*harness.world, "Lobby/Stage", error)) << error;
        // The window is checked a few frames after the press, not at once.
        harness.Frames(4);
        ASSERT_TRUE(popup->window->activeSelf());
    }

    void Close() {
        std::string error;
        ASSERT_TRUE(engine::PressButton(*harness.world, "Popups/EnterBattlefield/Window/Close", error)) << error;
        // Hides an alert that is still up, so that a later AlertShowing reports on the next
        // opening alone.
        DismissAlert();
    }

    bool AlertShowing() const { return alert->gameObject()->activeSelf(); }
    std::string AlertText() const { return alert->alertText->text; }
    void DismissAlert() { alert->gameObject()->SetActive(false); }

    bool Locked(int difficulty) const { return popup->locks[static_cast<size_t>(difficulty)]->activeSelf(); }

    // Takes the number of cleared difficulties of stage 1, while the record takes the zero-based
    // index of the highest one: Clear(2) records difficulty 1.
    void Clear(int cleared) {
        Box().GetBestScore(1);
        Box().RecordClear(1, cleared - 1);
    }

    GameHarness harness;
    EnterBattlefieldPopup* popup = nullptr;
    AlertPopup* alert = nullptr;
};

TEST_F(StagePopupTest, ANewStageOffersBasicAndLocksTheOtherThree) {
    Open();
    EXPECT_EQ(popup->lastSelect, 0);
    EXPECT_FALSE(Locked(0));
    for (int d = 1; d <= 3; ++d) EXPECT_TRUE(Locked(d)) << d;
    EXPECT_FALSE(AlertShowing());
    EXPECT_EQ(popup->title->text, "황혼의 숲");
    // Difficulty 2 needs difficulty 1 cleared first, so the choice is refused, the selection stays
    // at 0 and the alert names Hard.
    popup->SelectDifficult(2);
    EXPECT_EQ(popup->lastSelect, 0);
    EXPECT_TRUE(AlertShowing());
    EXPECT_EQ(AlertText(), "Hard모드를 먼저 클리어해야 합니다.") << "the difficulty just below is named";
}

TEST_F(StagePopupTest, AFreshUnlockIsAnnouncedOnceAndPreselected) {
    // With difficulties 0 and 1 cleared, 2 is open and 3 stays locked.
    Clear(2);
    Open();
    EXPECT_TRUE(AlertShowing());
    EXPECT_EQ(AlertText(), "이제부터Extreme모드를 플레이 할 수 있습니다.");
    EXPECT_EQ(popup->lastSelect, 2);
    EXPECT_EQ(popup->selectImgs[2]->color, popup->extremeColor);
    EXPECT_EQ(popup->selectImgs[0]->color, engine::Color::White());
    EXPECT_FALSE(Locked(2));
    EXPECT_TRUE(Locked(3));
    // The stored LastClear matches the clear count after opening, and the second opening below
    // therefore has nothing new to announce.
    EXPECT_EQ(Box().GetBestScore(1)->LastClear, 2);
    Close();
    Open();
    EXPECT_FALSE(AlertShowing());
}

TEST_F(StagePopupTest, AfterHellIsClearedNothingIsAnnouncedAndHellIsPreselected) {
    Clear(4);
    // LastClear is put one behind the four clears. There is no fifth difficulty to announce, so
    // opening must stay quiet, keep the selection at the last index, 3, and still bring LastClear
    // up to 4.
    Box().ChangeLastClear(1, 3);
    Open();
    EXPECT_FALSE(AlertShowing());
    EXPECT_EQ(popup->lastSelect, 3);
    EXPECT_EQ(Box().GetBestScore(1)->LastClear, 4);
}

TEST_F(StagePopupTest, TheStartHandsTheStageAndDifficultyToTheBattle) {
    Clear(1);
    Open();
    DismissAlert();
    popup->SelectDifficult(1);
    std::string error;
    ASSERT_TRUE(engine::PressButton(*harness.world, "Popups/EnterBattlefield/Window/Start", error)) << error;
    // The globals are set by the press itself; the battle scene is active one frame later.
    EXPECT_EQ(Global::stageID, 1);
    EXPECT_EQ(Global::difficult, 1);
    EXPECT_EQ(Global::difficultName, "Hard");
    harness.Frames(1);
    EXPECT_EQ(harness.world->activeSceneIndex(), ScenesManager::kBattleScene);
}

TEST_F(StagePopupTest, ANearlyFullInventoryWarnsOnceBeforeTheStart) {
    EquipStat item = *DBManager::Instance()->GetEquipItemSlot(2, 0);
    for (int i = 0; i < 92; ++i) Box().AddItem(item);
    Open();
    popup->StartStage();
    EXPECT_TRUE(AlertShowing());
    EXPECT_EQ(AlertText(), "인벤토리가 거의 다 찼습니다.\n100개 이 후 아이템은 소멸 됩니다.\n현재 아이템 갯수:92");
    // A frame passes before the check, because a scene change requested by the start would show up
    // after it.
    harness.Frames(1);
    EXPECT_EQ(harness.world->activeSceneIndex(), ScenesManager::kLobbyScene);
    Close();
    Open();
    popup->StartStage();
    EXPECT_TRUE(AlertShowing()) << "closing the popup arms the warning again";
    DismissAlert();
    // The warning was already given since this opening, so a second start goes through to the
    // battle.
    popup->StartStage();
    harness.Frames(1);
    EXPECT_EQ(harness.world->activeSceneIndex(), ScenesManager::kBattleScene);
}

TEST_F(StagePopupTest, TheRecordShowsTheLastResultOfEachDifficulty) {
    Clear(1);
    Box().NewRecordStage(1, 1, "12:34", 21, 0);
    Open();
    popup->OpenRecord();
    EXPECT_TRUE(popup->recordPanel->activeSelf());
    EXPECT_EQ(popup->timeRecord[1]->text, "12:34");
    EXPECT_EQ(popup->levelRecord[1]->text, "21");
    // No result was recorded for difficulty 0, so its time shows the default although the
    // difficulty counts as cleared.
    EXPECT_EQ(popup->timeRecord[0]->text, "00:00");
}

}  // namespace
