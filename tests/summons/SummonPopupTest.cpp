// The summon window driven through its buttons in a launched lobby.
#include <gtest/gtest.h>

#include <string>

#include "core/BoxManager.h"
#include "core/Global.h"
#include "engine/ui/Text.h"
#include "summons/DrawBox.h"
#include "summons/SummonPopup.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

constexpr const char* kDockButton = "Lobby/SafeArea/Dock/Summon";
constexpr const char* kWindow = "Popups/Summon/Popup/Window/";
constexpr const char* kBox = "Popups/Summon/Popup/DrawBox";
constexpr const char* kAlertText = "Popups/Alert/Window/Message";

class SummonPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp also skips the test body, so the bodies can use box and the
        // lobby without checking them again.
        ASSERT_TRUE(LaunchIntoLobby(harness));
        ASSERT_TRUE(Press(harness, kDockButton));
        harness.Frames(2);
        // Finds the box while it is still hidden; looking up kBox by path gives null until a draw
        // opens it, as the refusal tests show.
        box = harness.world->FindObjectOfType<DrawBox>(true);
        ASSERT_NE(box, nullptr);
    }

    BoxManager& Box() { return *BoxManager::Instance(); }
    int Jewels() { return Box().GetGoods()->Jewel; }
    int Items() { return static_cast<int>(Box().GetInvenList().size()); }
    // Adds items straight to the store, so filling costs no jewels and raises no alert.
    void FillInventory(int items) {
        for (int i = 0; i < items; ++i) {
            EquipStat item;
            item.Name = "item" + std::to_string(i);
            Box().AddItem(item);
        }
    }
    // Doubles as the visibility check: the tests count on FindByPath giving null for an object
    // that is not on show.
    bool Shown(const std::string& path) { return harness.world->FindByPath(path) != nullptr; }
    std::string AlertText() {
        engine::GameObject* text = harness.world->FindByPath(kAlertText);
        return text ? text->GetComponent<engine::Text>()->text : std::string("(no alert)");
    }
    // Sixty frames make a second because the harness steps by 1/60 s; 5.0f runs 300 frames, and a
    // fraction of a frame is dropped.
    void WaitSeconds(float seconds) { harness.Frames(static_cast<int>(seconds * 60.0f)); }
    ::testing::AssertionResult Buy(const std::string& card, const std::string& button) {
        // Card and button complete the path: "Equip" and "Set" press
        // Popups/Summon/Popup/Window/Equip/Set.
        return Press(harness, std::string(kWindow) + card + "/" + button);
    }

    GameHarness harness;
    DrawBox* box = nullptr;
};

TEST_F(SummonPopupTest, ASetRevealsElevenTilesThenOffersToDrawAgain) {
    const int jewels = Jewels();
    ASSERT_TRUE(Buy("Equip", "Set"));
    // Price and items are checked before the reveal has played: the purchase is settled first, and
    // the box only shows its result.
    EXPECT_EQ(Jewels(), jewels - 100);
    EXPECT_EQ(Items(), 11);
    EXPECT_TRUE(Shown(kBox));
    EXPECT_FALSE(Shown(std::string(kBox) + "/AgainSet"));
    WaitSeconds(5.0f);
    for (int i = 0; i < DrawBox::kSetSize; ++i) EXPECT_TRUE(Shown(std::string(kBox) + "/Tiles/Tile" + std::to_string(i)));
    EXPECT_TRUE(Shown(std::string(kBox) + "/AgainSet"));
    EXPECT_TRUE(Shown(std::string(kBox) + "/AgainSingle"));
    EXPECT_TRUE(Shown(std::string(kBox) + "/OK"));
    EXPECT_EQ(box->invenCount, 11);
}

TEST_F(SummonPopupTest, SkippedEffectShowsTheSingleResultAtOnce) {
    // A static setting, which would outlast this test if the GameHarness constructor did not reset
    // Global for the next one.
    Global::SkipDrawEffect = 1;
    ASSERT_TRUE(Buy("Equip", "Single"));
    harness.Frames(3);
    EXPECT_TRUE(Shown(std::string(kBox) + "/Reveal/Single"));
    EXPECT_FALSE(Shown(std::string(kBox) + "/Stage/Shaker/Wooden"));
    harness.Frames(30);
    EXPECT_TRUE(Shown(std::string(kBox) + "/AgainSingle"));
}

TEST_F(SummonPopupTest, AFullInventoryRefusesAndSpendsNothing) {
    FillInventory(100);
    const int jewels = Jewels();
    ASSERT_TRUE(Buy("Equip", "Single"));
    // The alert says that the inventory is full. At 100 items even a single draw is refused,
    // before any jewels are taken.
    EXPECT_EQ(AlertText(), "인벤토리가 가득 찼습니다.");
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_EQ(Items(), 100);
    EXPECT_FALSE(Shown(kBox));
}

TEST_F(SummonPopupTest, NearlyFullWarnsOnceThenTheSetEndsOnTheFullAlert) {
    FillInventory(95);
    const int jewels = Jewels();
    ASSERT_TRUE(Buy("Equip", "Set"));
    // The alert says that the inventory is nearly full, that items past 100 will be lost, and that
    // it now holds 95. This first press only warns, so the jewels stay as they were.
    EXPECT_EQ(AlertText(),
              "인벤토리가 거의 다 찼습니다.\n100개 이 후 아이템은 소멸 됩니다.\n현재 아이템 갯수:95");
    EXPECT_EQ(Jewels(), jewels);
    ASSERT_TRUE(Press(harness, "Popups/Alert/Window/OK"));
    // The same press after the warning goes through.
    ASSERT_TRUE(Buy("Equip", "Set"));
    EXPECT_EQ(Jewels(), jewels - 100);
    // The set is stored whole: 95 + 11 = 106, not cut off at 100.
    EXPECT_EQ(Items(), 106);
    WaitSeconds(5.0f);
    // Once the reveal is over, the full alert comes up and only OK is offered, since another draw
    // would be refused.
    EXPECT_EQ(AlertText(), "인벤토리가 가득 찼습니다.");
    EXPECT_TRUE(Shown(std::string(kBox) + "/OK"));
    EXPECT_FALSE(Shown(std::string(kBox) + "/AgainSet"));
}

TEST_F(SummonPopupTest, ASingleReachingTheCapacityCoversTheDrawAgainButtons) {
    FillInventory(99);
    // Set by hand so that the single press below buys at once instead of stopping at the
    // nearly-full alert, as the set at 95 items does.
    box->summonPopup->checkInventory = true;
    ASSERT_TRUE(Buy("Equip", "Single"));
    EXPECT_EQ(Items(), 100);
    EXPECT_TRUE(Shown(std::string(kBox) + "/Cover"));
}

TEST_F(SummonPopupTest, TooFewJewelsOfferTheShopAndSpendNothing) {
    Box().SetJewel(50);
    ASSERT_TRUE(Buy("Egg", "Set"));
    // The alert says that there are too few jewels and asks whether to go to the shop; 50 is below
    // the 100 a set costs.
    EXPECT_EQ(AlertText(), "보석이 부족합니다.\n상점으로 이동하시겠습니까?");
    EXPECT_EQ(Jewels(), 50);
    EXPECT_FALSE(Shown(kBox));
}

TEST_F(SummonPopupTest, EggSingleAddsOneEggAndRaisesTheEggLevelDisplay) {
    ASSERT_TRUE(Buy("Egg", "Single"));
    int eggs = 0;
    // The grade drawn is random, so the eggs are summed over all six grades.
    for (int grade = 0; grade < 6; ++grade) eggs += Box().GetEgg(grade)->Quantity;
    EXPECT_EQ(eggs, 1);
    auto* exp = harness.world->FindByPath(std::string(kWindow) + "Egg/Exp/ExpText");
    ASSERT_NE(exp, nullptr);
    EXPECT_EQ(exp->GetComponent<engine::Text>()->text, "1/30");
    // This quest counts draws, not purchases: one here, eleven after the tutorial set.
    EXPECT_EQ(Box().GetQuest(0, 2)->Count, 1);
}

TEST_F(SummonPopupTest, DrawAgainTakesThePriceAgain) {
    ASSERT_TRUE(Buy("Egg", "Single"));
    WaitSeconds(4.0f);
    // Read after the first draw has been paid for, so the difference below is the price of the
    // second alone.
    const int jewels = Jewels();
    ASSERT_TRUE(Press(harness, std::string(kBox) + "/AgainSet"));
    EXPECT_EQ(Jewels(), jewels - 100);
    // One from the single and eleven from the set.
    EXPECT_EQ(Box().GetExpData()->PetSummonExp, 12);
}

TEST_F(SummonPopupTest, TopLevelShowsMax) {
    // Writes the level behind the window's back, so LevelupEquip has to be called for the text to
    // catch up.
    Box().Db().Execute("UPDATE EXPData SET EquipSummonLv = 10 WHERE rowid = 1");
    box->summonPopup->LevelupEquip();
    auto* exp = harness.world->FindByPath(std::string(kWindow) + "Equip/Exp/ExpText");
    ASSERT_NE(exp, nullptr);
    EXPECT_EQ(exp->GetComponent<engine::Text>()->text, "MAX");
}

TEST_F(SummonPopupTest, ChancePagesWrapAroundTheLevels) {
    ASSERT_TRUE(Press(harness, std::string(kWindow) + "Equip/Chance"));
    SummonPopup& popup = *box->summonPopup;
    EXPECT_EQ(popup.curPage, 1);
    // Going back from page 1 wraps to the last level, 10; the second of waiting lets the scroll
    // finish before the page is read.
    ASSERT_TRUE(Press(harness, std::string(kWindow) + "Chances/Previous"));
    WaitSeconds(1.0f);
    EXPECT_EQ(popup.curPage, 10);
    EXPECT_EQ(popup.pageLevels[static_cast<std::size_t>(popup.curindex)]->text, "Lv.10");
    EXPECT_FALSE(popup.isScrolling);
}

TEST_F(SummonPopupTest, TutorialSetIsFreeAndOfferedOnce) {
    const int jewels = Jewels();
    ASSERT_TRUE(Shown(std::string(kWindow) + "Tutorial"));
    ASSERT_TRUE(Press(harness, std::string(kWindow) + "Tutorial"));
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_EQ(Items(), 11);
    // The free set gives no summon experience, though its eleven draws still count for the quest.
    EXPECT_EQ(Box().GetExpData()->EquipSummonExp, 0);
    EXPECT_EQ(Box().GetQuest(0, 2)->Count, 11);
    EXPECT_FALSE(Shown(std::string(kWindow) + "Tutorial"));
}

TEST(DrawBoxText, ListsStatsOfAtLeastATenth) {
    EquipStat item;
    item.ATK = 15.0f;
    item.ATKSPD = 0.05f;
    item.CritProb = 3.0f;
    // Attack and critical chance are listed, the latter with a percent sign; the attack speed of
    // 0.05 is below 0.1 and gets no line.
    EXPECT_EQ(DrawBox::ItemResultText(item), "공격력              15\n치명타 확률       3%");
}

}  // namespace

namespace {

TEST(SpecificDrawTest, OpensTheBoxFromAnyWindowAndEndsOnOk) {
    GameHarness harness;
    ASSERT_TRUE(LaunchIntoLobby(harness));
    DrawBox* box = harness.world->FindObjectOfType<DrawBox>(true);
    ASSERT_NE(box, nullptr);
    const int jewels = BoxManager::Instance()->GetGoods()->Jewel;
    // Called straight from the lobby, without pressing the dock button first as the fixture above
    // does.
    box->SpecificDrawPet(5);
    harness.Frames(240);
    EXPECT_NE(harness.world->FindByPath("Popups/Summon/Popup/DrawBox/Reveal/Single"), nullptr);
    EXPECT_NE(harness.world->FindByPath("Popups/Summon/Popup/DrawBox/OK"), nullptr);
    EXPECT_EQ(harness.world->FindByPath("Popups/Summon/Popup/DrawBox/AgainSet"), nullptr);
    EXPECT_EQ(BoxManager::Instance()->GetPetListType(1).front().Grade, 5);
    // The second argument is the item's level; inventory ID 0 is the first item stored in this
    // fresh save.
    box->SpecificDraw(3, 4);
    EXPECT_EQ(BoxManager::Instance()->GetItemWithInvenID(0)->Level, 4);
    EXPECT_EQ(BoxManager::Instance()->GetGoods()->Jewel, jewels);
}

}  // namespace
