/*
 * Tests item enhancement at two levels: the pure rule in InventoryPopup::Decide, and the popup's
 * whole path through prices, toggles, alerts and the stored inventory. Window tests store an item
 * and goods, open the inventory, tap the item, then call Upgrade() to show the window and
 * TryUpgrade() to make an attempt. Attempts and the automatic mode take many frames, so helpers
 * step the harness until the popup's flags change. Results are compared in the popup's copy of the
 * item and in the stored one.
 */
#include "core/AlertPopup.h"
#include "core/records/Goods.h"
#include "engine/core/Random.h"
#include "tests/equipment/InventoryTestSupport.h"

namespace {

// Chances are percentages, and the table uses just 0 and 100, so no row depends on luck.
struct DecideCase {
    const char* name;
    int level;
    int amount;
    float prob;
    float dropProb;
    bool holyWater;
    int newLevel;
    bool dropped;
};

class Decide : public ::testing::TestWithParam<DecideCase> {};

TEST_P(Decide, ChanceDropHolyWaterAndFairyDust) {
    const DecideCase& c = GetParam();
    const auto attempt = InventoryPopup::Decide(c.level, c.amount, c.prob, c.dropProb, c.holyWater);
    EXPECT_EQ(attempt.newLevel, c.newLevel);
    EXPECT_EQ(attempt.dropped, c.dropped);
    // Success is read from the level: it is reported exactly when the new level is higher.
    EXPECT_EQ(attempt.success, c.newLevel > c.level);
}

// 101 is the top, so a double step from 100 gives 101 and not 102. A failure at 60 with a certain
// drop gives 59, holy water holds it at 60, and level 1 never goes lower.
INSTANTIATE_TEST_SUITE_P(
    Attempts, Decide,
    ::testing::Values(DecideCase{"Success", 10, 1, 100, 0, false, 11, false},
                      DecideCase{"FairyDustDoubleStep", 10, 2, 100, 0, false, 12, false},
                      DecideCase{"SuccessAtTheTopStopsAt101", 100, 1, 100, 0, false, 101, false},
                      DecideCase{"FairyDustNeverPassesTheTop", 100, 2, 100, 0, false, 101, false},
                      DecideCase{"FailureWithDrop", 60, 1, 0, 100, false, 59, true},
                      DecideCase{"HolyWaterKeepsTheLevel", 60, 1, 0, 100, true, 60, false},
                      DecideCase{"FailureWithoutDrop", 60, 1, 0, 0, false, 60, false},
                      DecideCase{"NoDropBelowLevelOne", 1, 1, 0, 100, false, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

class EnhancementTest : public InventoryWindowTest {
protected:
    void SetUp() override {
        // The base class sets up the scene that the alert is then looked up in, so it has to run
        // first.
        InventoryWindowTest::SetUp();
        alert = FindComponent<AlertPopup>("Popups/Alert");
        ASSERT_NE(alert, nullptr);
    }

    void SetGoods(int coin, int stones, int holy, int fairy) {
        box->SetCoin(coin);
        box->SetEnhanceStone(stones);
        box->SetHolyWater(holy);
        box->SetFairyDust(fairy);
    }

    void UntilAttemptDone() {
        // The limit turns an attempt that never finishes into a failure instead of a hang.
        for (int i = 0; i < 600 && !popup->upgradeComplete; ++i) harness.Frames(1);
        ASSERT_TRUE(popup->upgradeComplete);
    }

    void UntilAutoDone() {
        // This flag works the other way round: it is set while the automatic mode runs and cleared
        // when it ends. Many attempts may pass before that, hence the larger limit.
        for (int i = 0; i < 20000 && popup->checkAutoupgradeAlert; ++i) harness.Frames(1);
        ASSERT_FALSE(popup->checkAutoupgradeAlert);
    }

    void StartAutoTo(int target) {
        popup->AutoUpgrade();
        // The target is chosen after AutoUpgrade() and before TryAutoUpgrade(), which brings up
        // the warning that has to be confirmed.
        popup->targetSlider->SetValue(static_cast<float>(target));
        popup->TryAutoUpgrade();
        EXPECT_EQ(alert->alertText->text, "재화가 부족할 시 자동강화를 중단합니다.");
        alert->basicButton->onClick.Invoke();  // OK starts the loop
    }

    AlertPopup* alert = nullptr;
};

TEST_F(EnhancementTest, AWornItemsEnhancementWritesItsSlotAndTheHeroAtOnce) {
    SetGoods(10000, 0, 0, 0);
    Open();
    const float heroAtk = box->GetStat(Global::selectedCharId)->ATK;
    const float increment = data->GetUpIncrement(0, 0, 0, 0);
    TapView(*inventory->equipSlot[0]);
    popup->Upgrade();
    EXPECT_EQ(popup->chanceText->text, "(성공확률 : 100%)");
    popup->TryUpgrade();
    UntilAttemptDone();
    const EquipStat worn = Worn()[0];
    EXPECT_EQ(worn.Level, 2);
    // At level 2 the item holds its base of 15 plus two increments, while the hero gains only one,
    // for the step from level 1.
    EXPECT_FLOAT_EQ(worn.ATK, 15 + increment * 2);
    EXPECT_FLOAT_EQ(box->GetStat(Global::selectedCharId)->ATK, heroAtk + increment);
    EXPECT_EQ(popup->nameText->text, "강화 성공!");
    // The label shows the level less one, so level 2 reads "+1".
    EXPECT_EQ(popup->levelText->text, "+1");
    EXPECT_EQ(box->GetGoods()->Coin, 10000 - 50);
    EXPECT_EQ(box->GetQuest(0, 9)->Count, 1);
}

TEST_F(EnhancementTest, HolyWaterAndFairyDustAreBothPaidAndTheLevelNeverDrops) {
    Store(Catalogue(2, 0, 51));
    SetGoods(100000, 100, 10, 10);
    Open();
    TapView(ListView(0));
    popup->Upgrade();
    popup->holyToggle->SetIsOn(true);
    popup->fairyToggle->SetIsOn(true);
    // Fairy dust makes a success count for two levels.
    EXPECT_EQ(popup->upgradeAmount, 2);
    // These attempts can fail, so each round accepts both outcomes: the same level, or two more. A
    // drop would be neither.
    for (int attempt = 0; attempt < 6; ++attempt) {
        // Level and goods are noted before the attempt, since the price is looked up by the old
        // level.
        const int level = popup->equip.Level;
        const Goods before = *box->GetGoods();
        popup->holyToggle->SetIsOn(true);
        popup->fairyToggle->SetIsOn(true);
        popup->Upgrade();
        const auto price = data->GetUpgradeInfo(level);
        popup->TryUpgrade();
        UntilAttemptDone();
        // A success leaves its own window open, which is closed before the next round calls
        // Upgrade().
        if (popup->openWindowIndex == InventoryPopup::kSucceed) popup->CancelSucceedUpgrade();
        const Goods after = *box->GetGoods();
        EXPECT_EQ(after.Coin, before.Coin - price->NormalCost);
        EXPECT_EQ(after.EnhanceStone, before.EnhanceStone - price->NeedEnhanceStone);
        EXPECT_EQ(after.HolyWater, before.HolyWater - price->NeedHolyWater);
        EXPECT_EQ(after.FairyDust, before.FairyDust - price->NeedFairyDust);
        EXPECT_TRUE(popup->equip.Level == level || popup->equip.Level == level + 2) << level;
        // The stored item has to agree with the popup's copy after success and failure alike.
        EXPECT_EQ(box->GetItemWithInvenID(0)->Level, popup->equip.Level);
        // Stops once the holy water or fairy dust left would not cover the same price again.
        if (after.HolyWater < price->NeedHolyWater || after.FairyDust < price->NeedFairyDust) break;
    }
}

TEST_F(EnhancementTest, FairyDustCannotBeUsedFromLevel99) {
    Store(Catalogue(2, 0, 99));
    SetGoods(100000, 100, 10, 10);
    Open();
    TapView(ListView(0));
    popup->Upgrade();
    // Level 99 is below the top, so the window still opens; fairy dust alone is barred and holy
    // water stays available.
    EXPECT_FALSE(popup->fairyToggle->interactable);
    EXPECT_TRUE(popup->holyToggle->interactable);
}

TEST_F(EnhancementTest, AtTheTopLevelTheWindowRefusesToOpen) {
    Store(Catalogue(2, 0, 101));
    Open();
    TapView(ListView(0));
    popup->Upgrade();
    EXPECT_EQ(alert->alertTitle->text, "장비 최대 레벨");
    // The popup stays on the item's info page, with the alert as the only reaction.
    EXPECT_EQ(popup->openWindowIndex, InventoryPopup::kInfo);
}

TEST_F(EnhancementTest, MissingCoinsRefuseBeforeAnythingIsPaid) {
    Store(Catalogue(2, 0, 1));
    SetGoods(10, 0, 0, 0);
    Open();
    TapView(ListView(0));
    popup->Upgrade();
    EXPECT_FALSE(popup->enhanceButton->interactable);
    // Called directly although the button is disabled, to show that the method makes its own check
    // of the price.
    popup->TryUpgrade();
    EXPECT_EQ(alert->alertText->text, "코인이 부족합니다.");
    EXPECT_EQ(box->GetGoods()->Coin, 10);
    EXPECT_EQ(box->GetItemWithInvenID(0)->Level, 1);
}

TEST_F(EnhancementTest, AutomaticModeStopsAtTheTargetLevel) {
    Store(Catalogue(2, 0, 11));
    // There is plenty of everything needed, so reaching the target is what ends the run.
    SetGoods(100000, 100, 0, 0);
    Open();
    TapView(ListView(0));
    popup->Upgrade();
    StartAutoTo(15);
    UntilAutoDone();
    EXPECT_EQ(popup->equip.Level, 15);
    EXPECT_EQ(box->GetItemWithInvenID(0)->Level, 15);
    EXPECT_EQ(alert->alertText->text, "목표 레벨에 도달하여 자동강화를 중단합니다.");
    EXPECT_FALSE(popup->stopButton->activeSelf());
}

TEST_F(EnhancementTest, AutomaticModeWithCoinsForTwoAttemptsEndsAtTheThirdPress) {
    Store(Catalogue(2, 0, 1));
    // Exactly the price of the steps from level 1 and from level 2. Both succeed, which leaves
    // level 3 and no coins.
    SetGoods(50 + 60, 0, 0, 0);
    Open();
    TapView(ListView(0));
    popup->Upgrade();
    StartAutoTo(10);
    UntilAutoDone();
    EXPECT_EQ(popup->equip.Level, 3);
    EXPECT_EQ(box->GetGoods()->Coin, 0);
    EXPECT_EQ(alert->alertText->text, "코인이 부족하여 자동강화를 중단합니다.");
    // The third press is refused for lack of coins, yet it counts for the quest as well.
    EXPECT_EQ(box->GetQuest(0, 9)->Count, 3);
}

TEST_F(EnhancementTest, StoppingAutomaticModeAsksFirstThenStops) {
    Store(Catalogue(2, 0, 1));
    SetGoods(1000000, 1000, 0, 0);
    Open();
    TapView(ListView(0));
    popup->Upgrade();
    // A distant target and ample goods keep the loop busy, so it is still running when the stop is
    // requested three frames later.
    StartAutoTo(90);
    harness.Frames(3);
    popup->StopAutoUpgrade();
    EXPECT_EQ(alert->alertText->text, "자동 강화를 중단하시겠습니까?");
    // The alert's button now carries the answer to the stop question; pressing it ends the mode at
    // once, with no frame in between.
    alert->basicButton->onClick.Invoke();
    EXPECT_FALSE(popup->checkAutoupgradeAlert);
    EXPECT_EQ(alert->alertText->text, "자동 강화를 중단하였습니다.");
    // Noted after the stop; a loop that was still alive would have 120 frames to change the stored
    // level.
    const int level = popup->equip.Level;
    harness.Frames(120);
    EXPECT_EQ(box->GetItemWithInvenID(0)->Level, level);
    EXPECT_LT(level, 90);
}

}  // namespace

namespace {

// The costs and the new level are one write: when the level cannot be stored, no coin is spent.
TEST_F(EnhancementTest, AnAttemptWhoseLevelCannotBeStoredCostsNothing) {
    Store(Catalogue(2, 0, 1));
    SetGoods(1000, 0, 0, 0);
    Open();
    TapView(ListView(0));
    popup->Upgrade();
    // The trigger makes SQLite abort any update of the Level column, which stands in for a write
    // that fails halfway through an attempt.
    box->Db().Execute("CREATE TRIGGER refuse_level BEFORE UPDATE OF Level ON Inventory BEGIN SELECT RAISE(ABORT, 'no'); END");
    popup->TryUpgrade();
    // Removed before the checks, so later writes to the level work again.
    box->Db().Execute("DROP TRIGGER refuse_level");
    EXPECT_EQ(box->GetGoods()->Coin, 1000);
    EXPECT_EQ(box->GetItemWithInvenID(0)->Level, 1);
    // The popup's own copy must not run ahead of the database either.
    EXPECT_EQ(popup->equip.Level, 1);
}

}  // namespace

namespace {

TEST_F(EnhancementTest, AutomaticModeStopsWhenTheStonesRunOut) {
    Store(Catalogue(2, 0, 51));
    // Coins are plentiful and stones are at zero, so the stones are the one thing that can run
    // out.
    SetGoods(1000000, 0, 0, 0);
    Open();
    TapView(ListView(0));
    popup->Upgrade();
    // Makes sure that this level costs stones at all; otherwise the test would prove nothing about
    // them.
    ASSERT_GT(popup->upgradeEnhaCost, 0);
    StartAutoTo(60);
    UntilAutoDone();
    EXPECT_EQ(alert->alertText->text, "강화석이 부족하여 자동강화를 중단합니다.");
    // The attempt is refused before payment, so not even its coins are taken.
    EXPECT_EQ(box->GetGoods()->Coin, 1000000);
    EXPECT_EQ(box->GetItemWithInvenID(0)->Level, 51);
}

}  // namespace
