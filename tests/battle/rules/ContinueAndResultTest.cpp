// The hero's fall, the one continue, and what the result books: coins, won equipment,
// the stage record, and the Temp goods that reach the save only through Retry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleRewards.h"
#include "engine/ui/PressButton.h"
#include "tests/battle/rules/RulesFixture.h"

namespace battle_rules {
namespace {

// Falls are made with real damage, and time is then run with Seconds(), which also moves the
// continue's own timers while the battle is paused.
class ContinueTest : public RulesTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        // Both parts of the evasion chance are cleared, or a blow could miss and the hero would
        // not fall.
        Hero().stat.EvadeProb = 0.0f;
        Hero().AddEvadeProb = 0.0f;
    }
    // A blow the hero cannot survive, taken the way enemies deal it.
    void Fall() { Hero().TakeDamage(1e9f); }
    bool ContinueShown() { return Manager().gameOver->gameObject()->activeSelf(); }
    // The ASSERT leaves only this helper; the calling test runs on after a failed press, with the
    // failure recorded.
    void PressContinue() {
        std::string error;
        ASSERT_TRUE(engine::PressButton(*harness.world, "BattlePopups/GameOver/Window/Continue", error)) << error;
    }
};

TEST_F(ContinueTest, TheFirstFallOffersOneContinueAndTheSecondEndsTheBattle) {
    GameSceneManager& m = Manager();
    Fall();
    ASSERT_TRUE(ContinueShown());
    EXPECT_TRUE(m.isPause);
    EXPECT_FALSE(m.isResultShown());
    PressContinue();
    EXPECT_FALSE(ContinueShown());
    EXPECT_TRUE(m.viewContinueAD);
    EXPECT_FLOAT_EQ(Hero().HP, Hero().MaxHp) << "the continue refills the hero";
    // 2.5 s is still inside the count-down of three; the next second brings it to 3.5 s and the
    // battle runs again.
    Seconds(2.5f);
    EXPECT_TRUE(m.isPause) << "three seconds of count-down first";
    Seconds(1.0f);
    EXPECT_FALSE(m.isPause);
    EXPECT_EQ(m.restartCount, 3);
    // A blow during the grace would not count as the second fall, so the test waits it out first.
    Seconds(6.0f);  // past the resurrection's grace
    ASSERT_FALSE(m.isResultShown());
    Fall();
    EXPECT_FALSE(ContinueShown()) << "no second continue";
    EXPECT_TRUE(m.isResultShown());
    EXPECT_EQ(m.resultTitle->text, "GameOver");
}

TEST_F(ContinueTest, NoContinueOnceTheFinalBossIsUp) {
    // Only the flag is set, no boss is spawned: the fall reads the flag to decide whether a
    // continue is offered. killBoss stays false, so the result is a lost battle.
    Manager().appearBoss = true;
    Fall();
    EXPECT_FALSE(ContinueShown());
    EXPECT_TRUE(Manager().isResultShown());
    EXPECT_FALSE(Manager().killBoss);
}

TEST_F(ContinueTest, UntakenTheContinueRunsOutAfterTenSecondsEvenThoughTheBattleIsPaused) {
    Fall();
    // Half a second before the limit the offer still stands; at 10.5 s it has turned into the
    // result.
    Seconds(9.5f);
    EXPECT_TRUE(ContinueShown());
    EXPECT_FALSE(Manager().isResultShown());
    Seconds(1.0f);
    EXPECT_TRUE(Manager().isResultShown());
    EXPECT_FALSE(ContinueShown());
}

TEST_F(ContinueTest, AFallDuringTheLevelUpOfferClosesItAndTheContinueResumesTheBattle) {
    GameSceneManager& m = Manager();
    // A gem worth the whole bar, enough to open the offer with one pickup.
    m.exps.front().exp.at(0) = m.maxExp;
    m.GetExp(0);
    ASSERT_TRUE(m.newItemPopup->activeSelf());
    // The battle is already paused by the offer, yet the blow still lands and the fall is handled.
    Fall();
    EXPECT_FALSE(m.newItemPopup->activeSelf());
    ASSERT_TRUE(ContinueShown());
    PressContinue();
    // The three seconds of count-down and a margin. The pause taken for the level-up must be gone
    // too, although nobody chose a skill.
    Seconds(3.5f);
    EXPECT_FALSE(m.isPause);
}

// ---- Coins ----------------------------------------------------------------------------------

struct CoinCase {
    int coin;
    int difficult;
    float addCoin;
    int paid;
};

class CoinMultiplierTest : public ::testing::TestWithParam<CoinCase> {};

// The difficulty multiplies by 1, 1.2, 1.5 or 3 and the fraction is cut, then the bonus is taken
// of that whole number and cut again. For 20 coins on Basic with 0.33 the bonus is 6.6, so 6 are
// added and 26 paid.
TEST_P(CoinMultiplierTest, DifficultyThenBonusEachDroppingItsFraction) {
    const CoinCase c = GetParam();
    EXPECT_EQ(BattleRewards::CoinsWithBonus(c.coin, c.difficult, c.addCoin), c.paid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoinMultiplierTest,
    ::testing::Values(CoinCase{100, 0, 0.0f, 100}, CoinCase{100, 1, 0.0f, 120}, CoinCase{100, 2, 0.0f, 150},
                      CoinCase{100, 3, 0.0f, 300}, CoinCase{7, 1, 0.0f, 8},     // 8.4
                      CoinCase{3, 1, 0.5f, 4},      // 3 + 0, then 3 + 1; in one step it would be 5
                      CoinCase{9, 2, 0.5f, 19},     // 9 + 4, then 13 + 6; in one step 20
                      CoinCase{11, 3, 0.25f, 41},   // 33, then 33 + 8
                      CoinCase{0, 3, 1.0f, 0}, CoinCase{20, 0, 0.33f, 26}),
    [](const ::testing::TestParamInfo<CoinCase>& info) {
        const CoinCase& c = info.param;
        // Rounded because 0.33f times 100 need not be exactly 33, and given as a whole percent
        // because a test name cannot hold a point.
        const std::string bonus = c.addCoin == 0.0f ? "" : "_Bonus" + std::to_string(std::lround(c.addCoin * 100.0f));
        return "Coin" + std::to_string(c.coin) + "_" + DifficultyName(c.difficult) + bonus;
    });

class ResultTest : public RulesTest {
protected:
    // Order matters: the battle must run before its manager and hero can be changed, and the coins
    // and bonus must be set before the result, which applies them. The difficulty reaches the
    // payout through the battle that was started.
    void Finish(int difficult, int coin, float addCoin) {
        StartQuietBattle(difficult);
        Manager().coin = coin;
        Hero().AddCoin = addCoin;
        // A copy of the goods taken before the result, the base for telling whether anything was
        // saved.
        stored = *Box().GetGoods();
        Manager().ShowResultWin();
    }
    void Press(const std::string& button) {
        std::string error;
        ASSERT_TRUE(engine::PressButton(*harness.world, "BattlePopups/Result/Window/" + button, error)) << error;
    }
    Goods stored;
};

TEST_F(ResultTest, TheTakingsReachTheSaveOnlyThroughRetryAndTheDoubleCountsInBoth) {
    // 9 coins on difficulty 2 become 13 (13.5 cut), and the bonus of half adds 6, so 19 are shown.
    // The double then gives 38.
    Finish(2, 9, 0.5f);
    GameSceneManager& m = Manager();
    EXPECT_EQ(m.coin, 19);
    EXPECT_EQ(Global::TempCoin, 19);
    EXPECT_EQ(m.getCoinText->text, "19");
    EXPECT_EQ(Box().GetGoods()->Coin, stored.Coin) << "nothing stored before leaving";
    ASSERT_TRUE(m.adButton->activeSelf());
    Press("DoubleCoin");
    EXPECT_EQ(m.coin, 38);
    EXPECT_EQ(Global::TempCoin, 38);
    EXPECT_EQ(m.getCoinText->text, "38");
    EXPECT_FALSE(m.adButton->activeSelf());
    // Called directly because the button is hidden by now; the method itself has to refuse a
    // second double.
    m.DoubleCoinAdView();
    EXPECT_EQ(m.coin, 38) << "the double works once";
    // Leaving for the lobby is what commits the Temp counter. From here the test reads only the
    // save and the globals, no longer the manager.
    Press("Lobby");
    EXPECT_EQ(Box().GetGoods()->Coin, stored.Coin + 38);
    EXPECT_EQ(Global::TempCoin, 0);
}

TEST_F(ResultTest, EveryKindOfLootIsCommittedByRetry) {
    // Basic with no coin bonus multiplies by 1, so the coins must arrive unchanged like the other
    // goods. The five amounts differ, so a mix-up between two kinds would show.
    StartQuietBattle(0);
    GameSceneManager& m = Manager();
    m.coin = 30;
    m.jewel = 4;
    m.enhanceStone = 5;
    m.holyWater = 6;
    m.fairyDust = 7;
    Hero().AddCoin = 0.0f;
    const Goods before = *Box().GetGoods();
    m.ShowResultWin();
    EXPECT_EQ(Global::TempJewel, 4);
    EXPECT_EQ(Global::TempFairyDust, 7);
    // Retry is called without going through a button. The expected values compare the save before
    // the result with the save after this call.
    m.Retry(1);
    const Goods after = *Box().GetGoods();
    EXPECT_EQ(after.Coin, before.Coin + 30);
    EXPECT_EQ(after.Jewel, before.Jewel + 4);
    EXPECT_EQ(after.EnhanceStone, before.EnhanceStone + 5);
    EXPECT_EQ(after.HolyWater, before.HolyWater + 6);
    EXPECT_EQ(after.FairyDust, before.FairyDust + 7);
}

TEST_F(ResultTest, ARunWithoutCoinsOffersNoDouble) {
    // Even with the highest multiplier and a full bonus, zero coins stay zero, and there is
    // nothing to double.
    Finish(3, 0, 1.0f);
    EXPECT_FALSE(Manager().adButton->activeSelf());
    EXPECT_EQ(Global::TempCoin, 0);
}

// ---- Won equipment --------------------------------------------------------------------------

struct InventoryCase {
    int held;
    int won;
    int stored;
};

class InventoryLimitTest : public ResultTest, public ::testing::WithParamInterface<InventoryCase> {};

TEST_P(InventoryLimitTest, WonItemsFillTheInventoryUpToAHundredInTheirOrder) {
    const InventoryCase c = GetParam();
    StartQuietBattle(0);
    DBManager& gameData = *DBManager::Instance();
    // Copied out of the catalogue so the same item can be added again and again; its identity does
    // not matter, only the place it takes.
    EquipStat filler = *gameData.GetEquipItemSlot(0, 0);
    // The save may already hold items, so only the missing ones are added. The ASSERT below
    // catches a save that starts with more than the case wants.
    const int already = static_cast<int>(Box().GetInvenList().size());
    for (int i = already; i < c.held; ++i) Box().AddItem(filler);
    ASSERT_EQ(static_cast<int>(Box().GetInvenList().size()), c.held);
    for (int i = 0; i < c.won; ++i) {
        // Slots 1, 2, 3 and so on give each won item its own ID, which lets the check below tell
        // their order.
        EquipStat won = *gameData.GetEquipItemSlot(0, i + 1);
        won.ATK = 9999.0f;  // what the battle holds is looked up again in the catalogue
        won.Level = 7;
        Manager().getEquips.push_back(won);
    }
    Manager().ShowResultWin();
    const std::vector<EquipStat> inventory = Box().GetInvenList();
    ASSERT_EQ(static_cast<int>(inventory.size()), c.held + c.stored);
    for (int i = 0; i < c.stored; ++i) {
        // Won items are appended, so the first one sits right behind those already held.
        const EquipStat& item = inventory[static_cast<size_t>(c.held + i)];
        // Looked up again because the copy handed to the battle had its ATK and Level changed.
        const EquipStat fresh = *gameData.GetEquipItemSlot(0, i + 1);
        EXPECT_EQ(item.ID, i + 1) << "won order";
        EXPECT_FLOAT_EQ(item.ATK, fresh.ATK);
        EXPECT_EQ(item.Level, 1) << "a fresh copy, level 0 stored as 1";
    }
}

// With 95 held and 8 won, 5 fit and the last 3 are dropped. At 100 held none fit, and the
// inventory keeps its size.
INSTANTIATE_TEST_SUITE_P(Counts, InventoryLimitTest,
                         ::testing::Values(InventoryCase{95, 8, 5}, InventoryCase{99, 2, 1}, InventoryCase{100, 3, 0},
                                           InventoryCase{0, 4, 4}),
                         [](const ::testing::TestParamInfo<InventoryCase>& info) {
                             return "Held" + std::to_string(info.param.held) + "_Won" + std::to_string(info.param.won);
                         });

// ---- The stage record -----------------------------------------------------------------------

struct RecordCase {
    int difficult;
    int storedClear;
    bool cleared;
    int clearAfter;
};

class StageRecordTest : public ResultTest, public ::testing::WithParamInterface<RecordCase> {};

// The fields are set by hand before the result instead of through Finish, because the result reads
// time, level, kills and killBoss as it is shown.
TEST_P(StageRecordTest, KeepsTheLastResultAndUnlocksOnlyPastTheHighestClear) {
    const RecordCase c = GetParam();
    StartQuietBattle(c.difficult);
    GameSceneManager& m = Manager();
    // Reads the stage's record before anything is written to it. The call without a stage, checked
    // next, returns the totals over all battles.
    Box().GetBestScore(m.StageID);
    ASSERT_TRUE(Box().GetBestScore());
    // RecordClear takes the difficulty that was cleared and stores one more, hence the minus one:
    // to start from 3 it is given 2, and to start from 0 it is given -1.
    Box().RecordClear(m.StageID, c.storedClear - 1);
    // A longer time and a higher level than this battle reaches, so that keeping the better result
    // would be noticed.
    Box().NewRecordStage(m.StageID, c.difficult, "25:10", 40, 0);
    // Taken after the preparations, so the difference is the kills of this battle alone.
    const int killsBefore = Box().GetBestScore()->KillEnemy;
    m.Min = 3;
    m.Sec = 7.2f;
    m.level = 6;
    m.enemyCount = 12;
    // Decides between a clear and a game over. ShowResultWin is called in both cases, and only
    // this flag makes it unlock.
    m.killBoss = c.cleared;
    m.ShowResultWin();
    const BestScore record = *Box().GetBestScore(m.StageID);
    EXPECT_EQ(record.Clear, c.clearAfter);
    // Listed in order of difficulty, so the case's difficulty serves as the index.
    const std::string times[] = {record.BasicTime, record.HardTime, record.ExtremeTime, record.HellTime};
    const int levels[] = {record.BasicLevel, record.HardLevel, record.ExtremeLevel, record.HellLevel};
    EXPECT_EQ(times[c.difficult], "03:07") << "the last result, though worse";
    EXPECT_EQ(levels[c.difficult], 6);
    EXPECT_EQ(Box().GetBestScore()->KillEnemy, killsBefore + 12);
    EXPECT_EQ(m.Mode->text, GameSceneManager::ChangeDifficultStr(c.difficult));
    EXPECT_EQ(m.playTimeText->text, "03:07");
}

INSTANTIATE_TEST_SUITE_P(Cases, StageRecordTest,
                         ::testing::Values(RecordCase{0, 3, true, 3},   // below the highest unlocked: unchanged
                                           RecordCase{1, 1, true, 2},   // at it: the next one opens
                                           RecordCase{3, 0, true, 4},   // Hell records under Hell
                                           RecordCase{1, 1, false, 1}),  // a game over unlocks nothing
                         [](const ::testing::TestParamInfo<RecordCase>& info) {
                             const RecordCase& c = info.param;
                             return DifficultyName(c.difficult) + "_Clear" + std::to_string(c.storedClear) +
                                    (c.cleared ? "_Won" : "_GameOver");
                         });

}  // namespace
}  // namespace battle_rules
