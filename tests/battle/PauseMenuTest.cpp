#include "battle/PauseMenu.h"

#include <gtest/gtest.h>

#include "tests/battle/BattleHarness.h"

namespace {

class PauseMenuTest : public battle_harness::BattleTest {
protected:
    void SetUp() override { StartBattle(); }

    PauseMenu& Menu() { return *harness.world->FindObjectOfType<PauseMenu>(true); }
    bool Showing(const engine::ObjectHandle& object) { return object && object->activeSelf(); }
};

TEST_F(PauseMenuTest, OpeningPausesTheClockAndResumingRunsItAgain) {
    ASSERT_TRUE(Menu().Open());
    EXPECT_TRUE(Manager().isPause);
    const float sec = Manager().Sec;
    Seconds(1.0f);
    EXPECT_EQ(Manager().Sec, sec);
    Menu().Resume();
    EXPECT_FALSE(Menu().isOpen());
    EXPECT_FALSE(Manager().isPause);
    Seconds(1.0f);
    EXPECT_GT(Manager().Sec, sec);
}

TEST_F(PauseMenuTest, RefusesToOpenOverTheLevelUpOfferAndLeavesItAlone) {
    Manager().LevelUP();
    ASSERT_TRUE(Showing(Manager().newItemPopup));
    EXPECT_FALSE(Menu().Open());
    EXPECT_FALSE(Menu().isOpen());
    Menu().Back();
    EXPECT_FALSE(Menu().isOpen()) << "Esc over the offer does not open the menu either";
    Manager().newItemPopup->SetActive(false);
    Manager().SkipSelectItem();
    ASSERT_FALSE(Manager().isPause);
    EXPECT_TRUE(Menu().Open());
}

TEST_F(PauseMenuTest, RefusesToOpenOverTheLootBox) {
    Manager().ShowLootBox();
    EXPECT_FALSE(Menu().Open());
    EXPECT_TRUE(Showing(Manager().lootBox));
}

TEST_F(PauseMenuTest, TheBattleStaysPausedUntilTheMenuItselfCloses) {
    ASSERT_TRUE(Menu().Open());
    Menu().OpenSettings();
    ASSERT_TRUE(Showing(Menu().settings.root));
    Menu().Back();
    EXPECT_FALSE(Showing(Menu().settings.root));
    EXPECT_TRUE(Menu().isOpen());
    EXPECT_TRUE(Manager().isPause);
    Menu().AskGiveUp();
    Menu().Back();
    EXPECT_FALSE(Showing(Menu().giveUpPanel));
    EXPECT_TRUE(Manager().isPause);
    Menu().Back();
    EXPECT_FALSE(Menu().isOpen());
    EXPECT_FALSE(Manager().isPause);
}

TEST_F(PauseMenuTest, GivingUpShowsTheResultAsAFallWithoutTheContinue) {
    ASSERT_TRUE(Menu().Open());
    Menu().AskGiveUp();
    ASSERT_TRUE(Showing(Menu().giveUpPanel));
    Menu().GiveUp();
    harness.Frames(1);
    EXPECT_TRUE(Manager().isResultShown());
    EXPECT_EQ(Manager().resultTitle->text, "GameOver");
    EXPECT_FALSE(Showing(Manager().gameOver->gameObject()));
    EXPECT_FALSE(Menu().isOpen());
    EXPECT_FALSE(Menu().Open()) << "no pause over the result";
}

}  // namespace
