/*
 * Drives the shop window through free claims, jewel purchases, horses and the inventory check. The
 * lobby clock stands at noon, and tests set the stored claims or move the clock to reach a wait or
 * a new day. A paid purchase goes from a slot's button through the confirmation window to the
 * save, while a free claim or an owned horse acts on the first press. After each step the tests
 * compare the save, the shared Global values and the labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DBManager.h"
#include "core/Global.h"
#include "engine/text/NumberFormat.h"
#include "shop/ShopPopup.h"
#include "tests/shop/ShopTestSupport.h"

namespace {

// Slot numbers are row numbers of the shop data and run on across the tabs, so the first coin slot
// is 1 and not 0.
constexpr const char* kJewelSlot = "Popups/Shop/Window/List1/Strip/Slot0";
constexpr const char* kCoinSlot = "Popups/Shop/Window/List2/Strip/Slot1";
constexpr int kJewelShop = 1;
constexpr int kCoinShop = 2;

class ShopPopupTest : public ShopLobbyTest {
protected:
    void OpenShop() {
        ASSERT_TRUE(Tap(kShopButton));
        harness.Frames(4);
        ASSERT_TRUE(Shown("Popups/Shop"));
    }
    void ShowTab(int type) {
        ASSERT_TRUE(Tap("Popups/Shop/Window/Tab" + std::to_string(type)));
        harness.Frames(3);
    }
    ShopPopup& Shop() { return *harness.world->FindObjectOfType<ShopPopup>(true); }
    // The horse rows begin at 11, so pet 0 is Slot11 and pet 2 is Slot13.
    std::string HorseSlot(int pet) { return "Popups/Shop/Window/List4/Strip/Slot" + std::to_string(11 + pet); }
    void BuyConfirmed(const std::string& slot) {
        ASSERT_TRUE(Tap(slot + "/Buy"));
        ASSERT_TRUE(Shown("Popups/ShopBuy"));
        ASSERT_TRUE(Tap("Popups/ShopBuy/Window/OK"));
    }
    int AdsCount(int type) { return Box().GetAdsData(type)->AdsCount; }
    // Claims used earlier today: no new-day restore is due.
    void ClaimsLeftToday(int left) {
        Box().ChangeAdsCount(kJewelShop, left);
        // The free time is kept both in the save and in Global, so both are set to the same value.
        // 11:00 is already past at noon, which makes the offer claimable at once.
        Box().SyncAdsDate(kJewelShop, "2026-12-23 11:00:00");
        Global::JewelAdsTime = "2026-12-23 11:00:00";
    }
    std::string AdsDate(int type) { return Box().GetAdsData(type)->AdsDate; }
    // Adds the horse straight to the save, so riding can be tested without paying for it.
    void OwnHorse(int pet) { Box().AddPet(*DBManager::Instance()->GetPet(pet)); }
    int Riding(int pet) { return Box().GetPet(pet)->Accom; }
    float HeroSpeed() { return Box().GetSelectedChar()->SPD; }
};

TEST_F(ShopPopupTest, AFreeClaimCountsTheDayAndSetsTheNextFreeTime) {
    struct Case {
        int left;
        int leftAfter;
        const char* nextFree;
        const char* counter;
    };
    // The clock stands at 2026-12-23 12:00:00.
    const Case cases[] = {{5, 4, "2026-12-23 12:10:00", "4 / 5"}, {1, 0, "2026-12-24 00:00:00", "횟수 소진"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " left");
        ClaimsLeftToday(c.left);
        OpenShop();
        ASSERT_TRUE(Interactable(std::string(kJewelSlot) + "/Buy"));
        EXPECT_EQ(Text(std::string(kJewelSlot) + "/Buy/Label"), "Free");
        // Read anew in each round, because the jewels from the earlier round stay in the save.
        const int jewels = Jewels();

        ASSERT_TRUE(Tap(std::string(kJewelSlot) + "/Buy"));
        harness.Frames(2);

        EXPECT_EQ(AdsCount(kJewelShop), c.leftAfter);
        EXPECT_EQ(AdsDate(kJewelShop), c.nextFree);
        EXPECT_EQ(Global::JewelAdsTime, c.nextFree);
        EXPECT_EQ(Jewels(), jewels + 10);
        EXPECT_EQ(Text(std::string(kJewelSlot) + "/Count"), c.counter);
        EXPECT_FALSE(Interactable(std::string(kJewelSlot) + "/Buy"));
        EXPECT_EQ(InfoMessage(), "보상을 획득했습니다.");
        // Both rounds share one lobby, so the message and the shop must be closed before the next
        // round can open the shop again.
        ASSERT_TRUE(Tap("Popups/Info/Window/OK"));
        ASSERT_TRUE(Tap("Popups/Shop/Window/Close"));
    }
}

TEST_F(ShopPopupTest, ClaimingTheFreeJewelsAdvancesTheShopQuestByTwo) {
    OpenShop();
    const int before = QuestCount(14);
    ASSERT_TRUE(Tap(std::string(kJewelSlot) + "/Buy"));
    // Two counts for one claim match the NeedCount of quest 14.
    EXPECT_EQ(QuestCount(14), before + 2);
}

TEST_F(ShopPopupTest, TheFreeCoinsPayCoinsAndLeaveTheShopQuestAlone) {
    OpenShop();
    ShowTab(kCoinShop);
    const int coins = Coins();
    const int quest = QuestCount(14);
    ASSERT_TRUE(Tap(std::string(kCoinSlot) + "/Buy"));
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_EQ(QuestCount(14), quest);
    EXPECT_EQ(AdsCount(kCoinShop), 4);
    EXPECT_EQ(Global::CoinAdsTime, "2026-12-23 12:10:00");
    // Jewel and coin offers have separate counters and times, so a coin claim must not use up a
    // jewel claim.
    EXPECT_EQ(AdsCount(kJewelShop), 5);
}

TEST_F(ShopPopupTest, TheWaitEndsAfterTenMinutesAndANewDayRestoresTheClaims) {
    ClaimsLeftToday(2);
    OpenShop();
    ASSERT_TRUE(Tap(std::string(kJewelSlot) + "/Buy"));
    ASSERT_TRUE(Tap("Popups/Info/Window/OK"));
    EXPECT_EQ(Text(std::string(kJewelSlot) + "/Buy/Label"), "10:00");

    // 599 seconds leave one second of the wait, and the next second ends it. The pair pins the
    // limit at exactly 600 seconds.
    AdvanceClock(599);
    EXPECT_FALSE(Interactable(std::string(kJewelSlot) + "/Buy"));
    AdvanceClock(1);
    EXPECT_TRUE(Interactable(std::string(kJewelSlot) + "/Buy"));
    ASSERT_TRUE(Tap(std::string(kJewelSlot) + "/Buy"));
    ASSERT_TRUE(Tap("Popups/Info/Window/OK"));
    EXPECT_EQ(AdsCount(kJewelShop), 0);
    EXPECT_EQ(Text(std::string(kJewelSlot) + "/Count"), "횟수 소진");
    // The last claim is made at 12:10:00, so 11 hours and 50 minutes remain until midnight.
    EXPECT_EQ(Text(std::string(kJewelSlot) + "/Buy/Label"), "11:50:00");

    // Pressing the exhausted offer pays nothing.
    const int jewels = Jewels();
    // Called directly because the button is disabled, so the refusal has to come from the shop
    // itself.
    Shop().ShowBuyPopup(*Shop().slots.front());
    EXPECT_EQ(Jewels(), jewels);

    // Stops at 23:59:59, where the count must still be 0. One more second starts the new day and
    // restores all five claims.
    AdvanceClock(11 * 3600 + 49 * 60 + 59);
    EXPECT_EQ(AdsCount(kJewelShop), 0);
    AdvanceClock(1);
    EXPECT_EQ(AdsCount(kJewelShop), 5);
    EXPECT_EQ(Text(std::string(kJewelSlot) + "/Count"), "5 / 5");
    EXPECT_EQ(Text(std::string(kJewelSlot) + "/Buy/Label"), "Free");
    EXPECT_TRUE(Interactable(std::string(kJewelSlot) + "/Buy"));
}

TEST_F(ShopPopupTest, EveryJewelRowOfTheDataGrantsWhatItsTitleSays) {
    // The global qualifier is needed because the fixture's Shop() method hides the data type of
    // the same name.
    for (const ::Shop& row : DBManager::Instance()->GetShopList()) {
        if (row.CostType != "J") continue;
        SCOPED_TRACE(row.Title);
        // A horse is delivered by looking up the pet with the row's title, so it needs no entry in
        // the grant table.
        const bool horse = row.Type == Global::HorseShopID && DBManager::Instance()->GetPetByName(row.Title);
        EXPECT_TRUE(horse || ShopPopup::GrantOf(row.Title)) << "no grant";
        if (const ShopLayout::Grant* grant = ShopPopup::GrantOf(row.Title)) {
            // Amounts appear in titles with thousands separators, so 2000 is searched for as
            // "2,000". A price row whose title and grant drift apart fails here.
            EXPECT_NE(row.Title.find(engine::CsFormat("{0:#,0}", grant->amount)), std::string::npos);
        }
    }
}

TEST_F(ShopPopupTest, APurchaseTakesTheJewelsTogetherWithTheGoods) {
    struct Case {
        int type;
        int idx;
        int price;
        // A pointer to member lets one loop check whichever goods column a row pays into.
        int Goods::*column;
        int amount;
    };
    const Case cases[] = {{2, 2, 20, &Goods::Coin, 2000},          {2, 4, 500, &Goods::Coin, 60000},
                          {3, 6, 250, &Goods::EnhanceStone, 300}, {3, 7, 50, &Goods::HolyWater, 5},
                          {3, 10, 400, &Goods::FairyDust, 30}};
    OpenShop();
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.idx));
        // Refilled in each round, so that the prices of the earlier rows cannot make a later one
        // unaffordable.
        Box().SetJewel(1000);
        const Goods before = *Box().GetGoods();
        ShowTab(c.type);
        BuyConfirmed("Popups/Shop/Window/List" + std::to_string(c.type) + "/Strip/Slot" + std::to_string(c.idx));
        const Goods after = *Box().GetGoods();
        EXPECT_EQ(after.Jewel, 1000 - c.price);
        EXPECT_EQ(after.*c.column, before.*c.column + c.amount);
        EXPECT_FALSE(Shown("Popups/ShopBuy"));
        EXPECT_EQ(Text("Popups/Info/Window/Ribbon/Title"), "구매 성공");
        ASSERT_TRUE(Tap("Popups/Info/Window/OK"));
    }
    EXPECT_EQ(events.back(), "UseJewel");
}

TEST_F(ShopPopupTest, TooFewJewelsBuyNothingAndOfferTheJewelTab) {
    // 799 jewels do not cover horse 1. The refusal comes after the confirmation, and it must take
    // no jewels and store no pet.
    Box().SetJewel(799);
    OpenShop();
    ShowTab(Global::HorseShopID);
    BuyConfirmed(HorseSlot(1));

    EXPECT_EQ(AlertMessage(), "보석이 부족합니다.\n상점으로 이동하시겠습니까?");
    EXPECT_EQ(Jewels(), 799);
    EXPECT_FALSE(Box().GetPet(1));
    ASSERT_TRUE(Tap("Popups/Alert/Window/OK"));
    EXPECT_EQ(Shop().tabs->lastTap, kJewelShop);
    EXPECT_TRUE(Shown(kJewelSlot));
    EXPECT_FALSE(Shown("Popups/ShopBuy"));
}

TEST_F(ShopPopupTest, ABoughtHorseIsOwnedAndRiddenFromTheSameButton) {
    // The balance equals the price, so having exactly enough must count as enough and leave 0.
    Box().SetJewel(300);
    OpenShop();
    ShowTab(Global::HorseShopID);
    BuyConfirmed(HorseSlot(0));

    EXPECT_EQ(Jewels(), 0);
    ASSERT_TRUE(Box().GetPet(0));
    EXPECT_EQ(InfoMessage(), "갈색 말을 성공적으로 구매했습니다.");
    // The same button now offers riding in place of a price, so the jewel icon beside the label
    // has to disappear.
    EXPECT_EQ(Text(HorseSlot(0) + "/Buy/Label"), "탑승하기");
    EXPECT_FALSE(Shown(HorseSlot(0) + "/Buy/Jewel"));
    EXPECT_EQ(events.back(), "Get_Horse_Brown");
}

TEST_F(ShopPopupTest, PressingAnotherHorseSwitchesTheMountInOneStep) {
    OwnHorse(0);
    OwnHorse(1);
    // Taken before mounting, so the speeds below can be compared as base plus bonus.
    const float baseSpeed = HeroSpeed();
    OpenShop();
    ShowTab(Global::HorseShopID);

    ASSERT_TRUE(Tap(HorseSlot(0) + "/Buy"));
    EXPECT_EQ(Global::selectedVehicleID, 0);
    EXPECT_EQ(Text(HorseSlot(0) + "/Buy/Label"), "내리기");
    EXPECT_FLOAT_EQ(HeroSpeed(), baseSpeed + 0.8f);

    ASSERT_TRUE(Tap(HorseSlot(1) + "/Buy"));
    EXPECT_EQ(Global::selectedVehicleID, 1);
    EXPECT_EQ(Riding(0), 0);
    EXPECT_EQ(Riding(1), 1);
    EXPECT_EQ(Text(HorseSlot(0) + "/Buy/Label"), "탑승하기");
    EXPECT_EQ(Text(HorseSlot(1) + "/Buy/Label"), "내리기");
    // The bonus of the first horse must be taken off before the second is added: base + 1.2, not
    // base + 2.0.
    EXPECT_FLOAT_EQ(HeroSpeed(), baseSpeed + 1.2f);

    ASSERT_TRUE(Tap(HorseSlot(1) + "/Buy"));
    // -1 stands for no horse. Pressing the ridden horse dismounts, and the hero's speed returns to
    // its base.
    EXPECT_EQ(Global::selectedVehicleID, -1);
    EXPECT_EQ(Riding(1), 0);
    EXPECT_EQ(Text(HorseSlot(1) + "/Buy/Label"), "탑승하기");
    EXPECT_FLOAT_EQ(HeroSpeed(), baseSpeed);
}

TEST_F(ShopPopupTest, TheRiddenHorseIsFoundAgainWhenTheShopOpens) {
    OwnHorse(2);
    // The rider state lives in the pet row and in Global, so both are set here to match what an
    // earlier ride would leave behind.
    ASSERT_TRUE(Box().SetAccomPet(2, 1));
    Global::selectedVehicleID = 2;
    OpenShop();
    ShowTab(Global::HorseShopID);
    EXPECT_EQ(Text(HorseSlot(2) + "/Buy/Label"), "내리기");
    ASSERT_TRUE(Tap(HorseSlot(2) + "/Buy"));
    EXPECT_EQ(Global::selectedVehicleID, -1);
}

TEST_F(ShopPopupTest, TheInventoryCheckWarnsOfAFullAndANearlyFullInventory) {
    struct Case {
        int items;
        bool first;
        bool second;
        const char* alert;
    };
    // From 90 items the first check stops the player with a warning and the second lets them pass.
    // At 100 both checks refuse, since there is no room left.
    const Case cases[] = {
        {89, true, true, ""},
        {90, false, true, "인벤토리가 거의 다 찼습니다.\n100개 이 후 아이템은 소멸 됩니다.\n현재 아이템 갯수:90"},
        {100, false, false, "인벤토리가 가득 찼습니다."},
    };
    // Items stay in the inventory between cases, so the item counts in the table must rise from
    // case to case.
    int held = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items");
        for (; held < c.items; ++held) {
            EquipStat item;
            Box().AddItem(item);
        }
        // The flag remembers that the warning was given. Clearing it makes the first check of each
        // case behave like a new one.
        Shop().checkInventory = false;
        EXPECT_EQ(Shop().InvenCheck(), c.first);
        EXPECT_EQ(AlertMessage(), c.alert);
        if (Shown(kAlert)) ASSERT_TRUE(Tap("Popups/Alert/Window/OK"));
        EXPECT_EQ(Shop().InvenCheck(), c.second);
        if (Shown(kAlert)) ASSERT_TRUE(Tap("Popups/Alert/Window/OK"));
    }
}

}  // namespace
