/*
 * Ends a battle by defeat or victory and checks that the result is booked once and that a retry
 * begins from a clean state.
 */
#include <gtest/gtest.h>

#include "engine/ui/PressButton.h"
#include "tests/battle/BattleHarness.h"

namespace battle_harness {
namespace {

class BattleResultTest : public BattleTest {
protected:
    void Start(int difficult = 0) {
        StartBattle(difficult);
        Manager().spawnCount = 1'000'000;
        // An evade bonus this low keeps the hero from dodging, so the blow in Fall lands on every
        // run.
        Hero().AddEvadeProb = -1000.0f;
    }

    void Fall() { Hero().TakeDamage(1e9f); }

    bool Press(const std::string& path) {
        std::string error;
        const bool pressed = engine::PressButton(*harness.world, path, error);
        EXPECT_TRUE(pressed) << error;
        return pressed;
    }
};

TEST_F(BattleResultTest, BlowsLandingAfterTheEndBookNothingTwice) {
    Start();
    GameSceneManager& m = Manager();
    m.coin = 40;
    m.enemyCount = 5;
    m.appearBoss = true;
    Fall();
    Fall();
    m.ShowResultWin();
    // Three endings follow one another here, yet the 40 coins are booked once rather than adding
    // up to 80 or 120.
    EXPECT_EQ(Global::TempCoin, 40);
    EXPECT_EQ(Box().GetBestScore()->KillEnemy, 5);
}

TEST_F(BattleResultTest, RetryStartsAFreshBattle) {
    Start();
    Manager().coin = 20;
    Manager().ShowResultWin();
    Press("BattlePopups/Result/Window/Retry");
    harness.Frames(1);
    ASSERT_EQ(harness.world->activeSceneIndex(), ScenesManager::kBattleScene);
    // The new battle starts paused until the hero is set up, so this waits up to 30 frames.
    // Manager() is called anew each time because the scene load replaces the old manager.
    for (int i = 0; i < 30 && Manager().isPause; ++i) harness.Frames(1);
    EXPECT_FALSE(Manager().isPause);
    EXPECT_FALSE(Manager().isResultShown());
    EXPECT_EQ(Manager().coin, 0);
    // This flag is static, so loading the scene does not reset it by itself.
    EXPECT_FALSE(GameSceneManager::middleBoss);
}

}  // namespace
}  // namespace battle_harness
