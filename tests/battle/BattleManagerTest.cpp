#include <gtest/gtest.h>

#include "engine/text/NumberFormat.h"
#include "engine/ui/PressButton.h"
#include "tests/battle/BattleHarness.h"

namespace battle_harness {
namespace {

class BattleManagerTest : public BattleTest {
protected:
    void SetUp() override {
        StartBattle();
        // No waves: the field stays empty while the rules are looked at.
        Manager().spawnCount = 1'000'000;
    }

    // A gem kind worth `value`, so one pickup can cross several levels.
    void SetGemValue(int kind, float value) { Manager().exps.front().exp.at(static_cast<size_t>(kind)) = value; }

    void CloseLevelUp() { Manager().newItemPopup->SetActive(false); }
};

TEST_F(BattleManagerTest, AMinuteLastsFiftyNineSecondsAndPaysTenCoins) {
    GameSceneManager& m = Manager();
    m.Sec = 58.9f;
    const int coins = m.coin;
    harness.Frames(5);
    EXPECT_EQ(m.Min, 0) << "58.98 s is still minute 0";
    harness.Frames(2);
    EXPECT_EQ(m.Min, 1);
    EXPECT_LT(m.Sec, 0.02f);
    EXPECT_EQ(m.coin, coins + GameSceneManager::kCoinsPerMinute);
    EXPECT_EQ(m.Timer->text, "01:00");
}

TEST_F(BattleManagerTest, NothingOnTheClockMovesWhilePaused) {
    GameSceneManager& m = Manager();
    m.Pause(true);
    m.Sec = 58.99f;
    Seconds(3.0f);
    EXPECT_EQ(m.Min, 0);
    EXPECT_FLOAT_EQ(m.Sec, 58.99f);
    m.Pause(false);
    harness.Frames(2);
    EXPECT_EQ(m.Min, 1);
}

TEST_F(BattleManagerTest, APickupRaisesAtMostOneLevelAndKeepsTheSurplus) {
    GameSceneManager& m = Manager();
    const float twoLevels = static_cast<float>(m.needLvUp[0] + m.needLvUp[1]);
    SetGemValue(2, twoLevels + 1.0f);
    m.GetExp(2);
    EXPECT_EQ(m.level, 1);
    EXPECT_EQ(m.Level->text, "Lv.1");
    EXPECT_FLOAT_EQ(m.exp, twoLevels + 1.0f - static_cast<float>(m.needLvUp[0]));
    EXPECT_GT(m.exp, m.maxExp) << "the surplus waits for the next pickup";
    EXPECT_TRUE(m.newItemPopup->activeSelf());
    CloseLevelUp();
    SetGemValue(2, 0.0f);
    m.GetExp(2);
    EXPECT_EQ(m.level, 2);
}

TEST_F(BattleManagerTest, TheHerosExperienceBonusScalesEachGem) {
    GameSceneManager& m = Manager();
    Hero().AddAdrenaline = 0.5f;
    SetGemValue(0, 2.0f);
    m.GetExp(0);
    EXPECT_FLOAT_EQ(m.exp, 3.0f);
    EXPECT_FLOAT_EQ(m.addExp, 2.0f);
    EXPECT_EQ(m.ExpPer->text, engine::CsFormat("{0:F1}%", 3.0f / m.maxExp * 100.0f));
}

TEST_F(BattleManagerTest, SkippingAddsAFifthOfTheNewLevelsNeedWithoutLevellingUp) {
    GameSceneManager& m = Manager();
    SetGemValue(0, static_cast<float>(m.needLvUp[0]));
    m.GetExp(0);
    ASSERT_EQ(m.level, 1);
    m.exp = m.maxExp - 0.1f;
    CloseLevelUp();
    m.SkipSelectItem();
    EXPECT_EQ(m.level, 1) << "no level-up check on a skip";
    EXPECT_FLOAT_EQ(m.exp, m.maxExp - 0.1f + 0.2f * static_cast<float>(m.needLvUp[1]));
    EXPECT_FALSE(m.isPause);
}

TEST_F(BattleManagerTest, PauseRequestsAreIgnoredWhileAnOfferOrLootBoxShows) {
    GameSceneManager& m = Manager();
    for (engine::ObjectHandle panel : {m.newItemPopup, m.lootBox}) {
        m.Pause(true);
        panel->SetActive(true);
        m.Pause(false);
        EXPECT_TRUE(m.isPause) << panel->name;
        panel->SetActive(false);
        m.Pause(false);
        EXPECT_FALSE(m.isPause) << panel->name;
        panel->SetActive(true);
        m.Pause(true);
        EXPECT_FALSE(m.isPause) << "a pause is ignored too: " << panel->name;
        panel->SetActive(false);
    }
}

TEST_F(BattleManagerTest, PausingHidesAndRecentresTheStickAndFreezesTheHero) {
    GameSceneManager& m = Manager();
    m.stick->moveVec = {1.0f, 0.0f};
    m.Pause(true);
    EXPECT_FALSE(m.stickObject->activeSelf());
    EXPECT_EQ(m.stick->moveVec, engine::Vec2{});
    EXPECT_TRUE(Hero().isPause);
    EXPECT_FLOAT_EQ(Hero().animator()->speed, 0.0f);
    m.Pause(false);
    EXPECT_TRUE(m.stickObject->activeSelf());
    EXPECT_FLOAT_EQ(Hero().animator()->speed, 1.0f);
}

TEST_F(BattleManagerTest, LevelUpAndLootBoxButtonsCloseTheirPanelsAndResume) {
    GameSceneManager& m = Manager();
    SetGemValue(0, static_cast<float>(m.needLvUp[0]));
    m.GetExp(0);
    std::string error;
    ASSERT_TRUE(engine::PressButton(*harness.world, "BattlePopups/LevelUp/Window/Skip", error)) << error;
    EXPECT_FALSE(m.newItemPopup->activeSelf());
    EXPECT_FALSE(m.isPause);
    m.ShowLootBox();
    EXPECT_TRUE(m.isPause);
    ASSERT_TRUE(engine::PressButton(*harness.world, "BattlePopups/LootBox/Window/Close", error)) << error;
    EXPECT_FALSE(m.isPause);
}

}  // namespace
}  // namespace battle_harness
