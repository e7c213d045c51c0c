#include <gtest/gtest.h>

#include "battle/BattleRewards.h"
#include "battle/GameOver.h"
#include "engine/time/Clock.h"
#include "engine/ui/PressButton.h"
#include "tests/battle/BattleHarness.h"

namespace battle_harness {
namespace {

// ---- Rewards without a battle -----------------------------------------------------

struct CoinCase {
    int coin;
    int difficult;
    float addCoin;
    int expected;
};

class BattleRewardCoinsTest : public ::testing::TestWithParam<CoinCase> {};

TEST_P(BattleRewardCoinsTest, DifficultyThenBonusEachDroppingItsFraction) {
    const CoinCase c = GetParam();
    EXPECT_EQ(BattleRewards::CoinsWithBonus(c.coin, c.difficult, c.addCoin), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleRewardCoinsTest,
    ::testing::Values(CoinCase{10, 0, 0.0f, 10}, CoinCase{10, 1, 0.0f, 12}, CoinCase{10, 2, 0.0f, 15},
                      CoinCase{10, 3, 0.0f, 30}, CoinCase{11, 1, 0.0f, 13},  // 2.2 -> 2
                      CoinCase{11, 2, 0.0f, 16},                              // 5.5 -> 5
                      CoinCase{7, 2, 0.1f, 11},                               // 7 + 3, then + 1.0
                      CoinCase{15, 1, 0.5f, 27},                              // 15 + 3, then + 9
                      CoinCase{19, 0, 0.05f, 19},                             // 0.95 -> 0
                      CoinCase{0, 3, 1.0f, 0},
                      CoinCase{1'000'000'000, 3, 0.0f, 2'147'483'647}));     // held in 32 bits

class BattleRewardStoreTest : public BattleTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.Launch()) << harness.error;
        harness.Frames(3);
    }

    void FillInventory(int count) {
        EquipStat item = *DBManager::Instance()->GetEquipItemSlot(2, 0);
        while (static_cast<int>(Box().GetInvenList().size()) < count) Box().AddItem(item);
    }
};

TEST_F(BattleRewardStoreTest, WonEquipmentFillsTheInventoryUpToAHundredAsFreshCopies) {
    FillInventory(95);
    std::vector<EquipStat> won;
    for (int i = 0; i < 10; ++i) {
        EquipStat item = *DBManager::Instance()->GetEquipItemSlot(0, i);
        item.Level = 7;  // a won record is stored as the catalogue has it
        won.push_back(item);
    }
    EXPECT_EQ(BattleRewards::StoreEquipment(Box(), *DBManager::Instance(), won), 5);
    const std::vector<EquipStat> inventory = Box().GetInvenList();
    ASSERT_EQ(inventory.size(), 100u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(inventory[static_cast<size_t>(95 + i)].ID, i);
        EXPECT_EQ(inventory[static_cast<size_t>(95 + i)].Level, 1);
    }
    EXPECT_EQ(BattleRewards::StoreEquipment(Box(), *DBManager::Instance(), won), 0);
}

TEST_F(BattleRewardStoreTest, TodaysKillsStartOverOnAnotherDayOfTheMonth) {
    Box().GetBestScore(1);  // the first stage's row carries the kill counters
    Box().SyncLastLoginDay(31);
    Box().RecordTodayKillEnemy(500);
    Box().SetgetNormalReward(std::vector<int>(
        DBManager::Instance()->GetBattlePassDataCategory(0).size(), 1), 0);
    BattleRewards::RecordDailyKills(Box(), *DBManager::Instance(), 40, 1);
    EXPECT_EQ(Box().GetBestScore()->TodayKillEnemy, 40);
    EXPECT_EQ(Box().GetLastLoginData()->LastLoginDay, 1);
    const std::string zeros = Box().GetBattlePassData(0)->GetNormalReward;
    EXPECT_EQ(zeros.find('1'), std::string::npos) << zeros;
    EXPECT_EQ(Box().GetBattlePassData(1)->GetNormalReward.find('1'), std::string::npos)
        << "only category 0 is daily";
    BattleRewards::RecordDailyKills(Box(), *DBManager::Instance(), 25, 1);
    EXPECT_EQ(Box().GetBestScore()->TodayKillEnemy, 65) << "a second battle the same day only adds";
}

// ---- The end of a battle ----------------------------------------------------------

class BattleResultTest : public BattleTest {
protected:
    void Start(int difficult = 0) {
        StartBattle(difficult);
        Manager().spawnCount = 1'000'000;
        Hero().AddEvadeProb = -1000.0f;
    }

    void Fall() { Hero().TakeDamage(1e9f); }

    bool Showing(const engine::ObjectHandle& panel) { return panel && panel->activeSelf(); }
    bool ContinueShowing() { return Manager().gameOver->gameObject()->activeSelf(); }

    bool Press(const std::string& path) {
        std::string error;
        const bool pressed = engine::PressButton(*harness.world, path, error);
        EXPECT_TRUE(pressed) << error;
        return pressed;
    }
};

TEST_F(BattleResultTest, TheFirstFallOffersOneContinueAndTheSecondEndsTheBattle) {
    Start();
    GameSceneManager& m = Manager();
    Fall();
    EXPECT_TRUE(ContinueShowing());
    EXPECT_TRUE(m.isPause);
    EXPECT_FALSE(m.isResultShown());
    Press("BattlePopups/GameOver/Window/Continue");
    EXPECT_FALSE(ContinueShowing());
    EXPECT_FLOAT_EQ(Hero().HP, Hero().stat.MaxHP);
    Seconds(2.9f);
    EXPECT_TRUE(m.isPause) << "three seconds of count-down";
    Seconds(0.3f);
    EXPECT_FALSE(m.isPause);
    EXPECT_TRUE(Hero().isresurrection);
    Seconds(5.2f);
    Fall();
    EXPECT_FALSE(ContinueShowing());
    EXPECT_TRUE(m.isResultShown());
    EXPECT_EQ(m.resultTitle->text, "GameOver");
}

TEST_F(BattleResultTest, NoContinueOnceTheFinalBossHasComeUp) {
    Start();
    Manager().appearBoss = true;
    Fall();
    EXPECT_FALSE(ContinueShowing());
    EXPECT_TRUE(Manager().isResultShown());
}

TEST_F(BattleResultTest, TheContinueWaitsTenSecondsThenTheResultShows) {
    Start();
    Fall();
    Seconds(9.8f);
    EXPECT_FALSE(Manager().isResultShown());
    EXPECT_EQ(Manager().gameOver->countText->text, "1");
    Seconds(1.3f);
    EXPECT_TRUE(Manager().isResultShown());
    EXPECT_FALSE(ContinueShowing());
}

TEST_F(BattleResultTest, BlowsAfterTheEndBookNothingTwice) {
    Start();
    GameSceneManager& m = Manager();
    m.coin = 40;
    m.enemyCount = 5;
    m.appearBoss = true;
    Fall();
    Fall();
    m.ShowResultWin();
    EXPECT_EQ(Global::TempCoin, 40);
    EXPECT_EQ(Box().GetBestScore()->KillEnemy, 5);
}

TEST_F(BattleResultTest, AClearUnlocksTheNextDifficultyAndBooksTheTakings) {
    Start(1);
    GameSceneManager& m = Manager();
    m.coin = 100;
    m.jewel = 3;
    m.holyWater = 2;
    m.level = 12;
    m.enemyCount = 1234;
    m.Min = 4;
    m.Sec = 7.2f;
    Hero().AddCoin = 0.1f;
    m.killBoss = true;
    m.ShowResultWin();
    const BestScore record = *Box().GetBestScore(m.StageID);
    EXPECT_EQ(record.Clear, 2);
    EXPECT_EQ(record.HardTime, "04:07");
    EXPECT_EQ(record.HardLevel, 12);
    EXPECT_EQ(Box().GetBestScore()->KillEnemy, 1234);
    EXPECT_EQ(m.coin, 132) << "100 + 20 for Hard, then + 12 for the bonus";
    EXPECT_EQ(Global::TempCoin, 132);
    EXPECT_EQ(Global::TempJewel, 3);
    EXPECT_EQ(Global::TempHolyWater, 2);
    EXPECT_EQ(m.resultTitle->text, "Clear!");
    EXPECT_EQ(m.Mode->text, "Hard");
    EXPECT_EQ(m.killEnemyText->text, "1,234");
    EXPECT_EQ(m.playTimeText->text, "04:07");
    EXPECT_TRUE(Showing(m.Fanfare));
    EXPECT_TRUE(Showing(m.adButton));
}

TEST_F(BattleResultTest, ALowerClearKeepsTheUnlockAndTheRecordKeepsTheLastResult) {
    Start(0);
    GameSceneManager& m = Manager();
    Box().GetBestScore(m.StageID);
    Box().RecordClear(m.StageID, 2);
    Box().NewRecordStage(m.StageID, 0, "25:00", 40, 0);
    m.level = 3;
    m.killBoss = true;
    m.ShowResultWin();
    const BestScore record = *Box().GetBestScore(m.StageID);
    EXPECT_EQ(record.Clear, 3);
    EXPECT_EQ(record.BasicLevel, 3) << "the last result, not the best";
    EXPECT_EQ(record.BasicTime, "00:00");
}

TEST_F(BattleResultTest, DoublingDoublesTheShownAndTheCommittedCoinsOnce) {
    Start();
    GameSceneManager& m = Manager();
    m.coin = 30;
    const int stored = Box().GetGoods()->Coin;
    m.ShowResultWin();
    Press("BattlePopups/Result/Window/DoubleCoin");
    EXPECT_EQ(m.coin, 60);
    EXPECT_EQ(m.getCoinText->text, "60");
    EXPECT_FALSE(Showing(m.adButton));
    m.DoubleCoinAdView();
    EXPECT_EQ(m.coin, 60);
    Press("BattlePopups/Result/Window/Lobby");
    harness.Frames(1);
    EXPECT_EQ(Box().GetGoods()->Coin, stored + 60);
    EXPECT_EQ(Global::TempCoin, 0);
    EXPECT_EQ(harness.world->activeSceneIndex(), ScenesManager::kLobbyScene);
}

TEST_F(BattleResultTest, RetryStartsAFreshBattle) {
    Start();
    Manager().coin = 20;
    Manager().ShowResultWin();
    Press("BattlePopups/Result/Window/Retry");
    harness.Frames(1);
    ASSERT_EQ(harness.world->activeSceneIndex(), ScenesManager::kBattleScene);
    for (int i = 0; i < 30 && Manager().isPause; ++i) harness.Frames(1);
    EXPECT_FALSE(Manager().isPause);
    EXPECT_FALSE(Manager().isResultShown());
    EXPECT_EQ(Manager().coin, 0);
    EXPECT_FALSE(GameSceneManager::middleBoss);
}

}  // namespace
}  // namespace battle_harness
