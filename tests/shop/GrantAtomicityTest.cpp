/*
 * Makes the save refuse writes to one table during a grant and checks that nothing of the grant
 * remains. Each test installs an SQLite trigger, starts the grant through the screen or a direct
 * call, drops the trigger and then reads back the goods, the records and the controls. In some
 * tests the refused write is the payout, in others it is the thing bought or opened, so both sides
 * of a grant are seen to roll back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DBManager.h"
#include "core/Global.h"
#include "core/QuestCounter.h"
#include "shop/PassPopup.h"
#include "shop/QuestManager.h"
#include "shop/ShopPopup.h"
#include "tests/shop/ShopTestSupport.h"

namespace {

// A write the save refuses halfway through a grant must leave nothing of the grant
// behind: neither the goods nor what pays for them or records them.
class GrantAtomicityTest : public ShopLobbyTest {
protected:
    // The trigger aborts the statement with an SQL error, so the grant meets a real failed write.
    // Its name is built from the table alone, so a table can hold one refusal at a time, and
    // AllowWrites has to drop it before another is made.
    void RefuseWritesTo(const std::string& table, const char* event) {
        Box().Db().Execute("CREATE TRIGGER refuse_" + table + " BEFORE " + event + " ON " + table +
                           " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    void AllowWrites(const std::string& table) { Box().Db().Execute("DROP TRIGGER refuse_" + table); }
    ShopPopup& Shop() { return *harness.world->FindObjectOfType<ShopPopup>(true); }
    PassPopup& Pass() { return *harness.world->FindObjectOfType<PassPopup>(true); }
    void OpenShop() {
        ASSERT_TRUE(Tap(kShopButton));
        harness.Frames(4);
    }
};

TEST_F(GrantAtomicityTest, AFreeClaimWithoutItsGoodsIsNotCounted) {
    OpenShop();
    RefuseWritesTo("Goods", "UPDATE");
    const int quest = QuestCount(14);
    ASSERT_TRUE(Tap("Popups/Shop/Window/List1/Strip/Slot0/Buy"));
    AllowWrites("Goods");
    EXPECT_EQ(Box().GetAdsData(1)->AdsCount, 5);
    EXPECT_EQ(Box().GetAdsData(1)->AdsDate, Global::JewelAdsTime);
    EXPECT_EQ(QuestCount(14), quest);
    EXPECT_EQ(Jewels(), 300);
    EXPECT_TRUE(Interactable("Popups/Shop/Window/List1/Strip/Slot0/Buy"));
}

TEST_F(GrantAtomicityTest, AHorseThatCannotBeStoredCostsNoJewels) {
    OpenShop();
    ASSERT_TRUE(Tap("Popups/Shop/Window/Tab4"));
    RefuseWritesTo("PetInven", "INSERT");
    // Slot 11 is pet 0. Its price of 300 equals the balance, so the purchase is affordable and
    // fails only at the insert.
    ASSERT_TRUE(Tap("Popups/Shop/Window/List4/Strip/Slot11/Buy"));
    ASSERT_TRUE(Tap("Popups/ShopBuy/Window/OK"));
    AllowWrites("PetInven");
    EXPECT_EQ(Jewels(), 300);
    EXPECT_FALSE(Box().GetPet(0));
    EXPECT_EQ(Text("Popups/Shop/Window/List4/Strip/Slot11/Buy/Label"), "300");
}

TEST_F(GrantAtomicityTest, APassRewardThatCannotBePaidKeepsItsFlagClear) {
    // Pass = 1 opens the first step, so the claim below is stopped by the refused write and not by
    // a lock.
    Box().Db().Execute("UPDATE BattlePassData SET Pass = 1 WHERE Category = 1");
    ASSERT_TRUE(Tap(kPassButton));
    harness.Frames(45);
    PassSlot& slot = *Pass().categories[1].NormalPassSlot[0];
    RefuseWritesTo("Goods", "UPDATE");
    EXPECT_FALSE(Pass().Claim(slot));
    AllowWrites("Goods");
    EXPECT_EQ(Box().GetBattlePassData(1)->GetNormalReward.substr(0, 1), "0");
    EXPECT_EQ(slot.state(), PassSlot::Open);
    // With writes allowed again the same slot pays its 200 coins, which shows that the failed
    // attempt did not use it up.
    const int coins = Coins();
    EXPECT_TRUE(Pass().Claim(slot));
    EXPECT_EQ(Coins(), coins + 200);
}

TEST_F(GrantAtomicityTest, AQuestRewardThatCannotBePaidKeepsTheQuestCurrent) {
    // One count finishes quest 0. GetReward 1 marks the reward as waiting and has to survive the
    // failed claim, or the player could not collect it later.
    QuestCounter::countQuest(0, 1);
    RefuseWritesTo("Goods", "UPDATE");
    ASSERT_TRUE(Tap("Lobby/SafeArea/Quest/Window/Complete"));
    AllowWrites("Goods");
    EXPECT_EQ(Box().GetQuest(0, 0)->Progress, 0);
    EXPECT_EQ(Box().GetQuest(0, 0)->GetReward, 1);
    EXPECT_EQ(Global::QuestProgress, 0);
    EXPECT_EQ(Jewels(), 300);
}

TEST_F(GrantAtomicityTest, AnInstantOpenThatCannotBeStoredCostsNoJewels) {
    ASSERT_TRUE(Tap(kPassButton));
    harness.Frames(45);
    RefuseWritesTo("BattlePassData", "UPDATE");
    EXPECT_FALSE(Pass().InstantOpen(*Pass().pages[3].instant));
    AllowWrites("BattlePassData");
    EXPECT_EQ(Jewels(), 300);
    EXPECT_EQ(Box().GetBattlePassData(3)->Pass, -1);
}

}  // namespace
