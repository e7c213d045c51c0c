/*
 * Checks the battle manager's pause handling, its level-up and loot box panels, and the captions
 * of the battle display. Each test starts a real battle with enemy waves held off, then calls the
 * manager directly or presses buttons by their path in the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/NumberFormat.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/UiDrawList.h"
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

    // Hides the panel without going through its button, so the battle stays paused until the test
    // calls Pause(false) itself.
    void CloseLevelUp() { Manager().newItemPopup->SetActive(false); }
};

TEST_F(BattleManagerTest, PausingHidesAndRecentresTheStickAndFreezesTheHero) {
    GameSceneManager& m = Manager();
    // The stick is pushed to the right first, so that the zero vector after the pause shows a real
    // reset. No frame runs in between, so Pause has to do all of this within the call.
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
    // One gem is made worth exactly the first level's requirement, so a single pickup raises the
    // level and opens the panel.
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

// The clock and level captions are drawn once each, their shadows included, and
// never with the texts they started with.
TEST_F(BattleManagerTest, TheHudDrawsOnlyTheCurrentClockAndLevel) {
    SetGemValue(0, static_cast<float>(Manager().needLvUp[0]));
    Manager().GetExp(0);
    CloseLevelUp();
    Manager().Pause(false);
    // Three seconds move the clock off its starting text "00:00", which the last checks require to
    // be gone.
    Seconds(3.0f);
    ASSERT_EQ(Manager().Level->text, "Lv.1");
    std::vector<std::string> texts;
    for (const engine::UiDrawItem& item : engine::BuildUiDrawList(*harness.world).items) {
        if (const auto* run = std::get_if<engine::UiTextRun>(&item)) texts.push_back(run->desc.text);
    }
    for (const engine::Text* caption : {Manager().Timer.get(), Manager().Level.get()}) {
        // A count of 1 also shows that the shadow belongs to the caption's own text run and is not
        // a second run with the same text.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), caption->text), 1) << caption->text;
        EXPECT_TRUE(caption->shadow.has_value());
    }
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "00:00"), 0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Lv.0"), 0);
}

}  // namespace
}  // namespace battle_harness
