/*
 * Follows sales and dismantling from selecting items to the paid-out coins or stones, through both
 * the window's multiple selection and the popup of a single item. After the check window or popup
 * is confirmed, the alert leads through its stages: a warning for enhanced items, one for high
 * grades, then the result. The same action button drives them all, so the number of presses is
 * part of what the tests check, as are the quest counts and the compacted list.
 */
#include "core/AlertPopup.h"
#include "tests/equipment/InventoryTestSupport.h"

namespace {

class SellAndDismantleTest : public InventoryWindowTest {
protected:
    void SetUp() override {
        InventoryWindowTest::SetUp();
        alert = FindComponent<AlertPopup>("Popups/Alert");
        ASSERT_NE(alert, nullptr);
    }

    // Presses the confirmation alert's action button and returns what it says next.
    std::string PressAlertAction() {
        // Invokes the handler directly and runs a frame, so the returned text belongs to the stage
        // that follows the press.
        alert->eventButton->onClick.Invoke();
        harness.Frames(1);
        return alert->alertText->text;
    }

    int Coins() { return box->GetGoods()->Coin; }
    int Stones() { return box->GetGoods()->EnhanceStone; }
    int QuestCount(int idx) { return box->GetQuest(0, idx)->Count; }

    // The hold on the first position switches selection on; from then on a tap adds an item
    // instead of opening its popup. A tap on a selected item would remove it, so positions must
    // not repeat.
    void SelectByHoldingThenTapping(std::initializer_list<int> positions) {
        bool first = true;
        for (const int position : positions) {
            if (first) {
                HoldView(ListView(position));
                first = false;
            } else {
                TapView(ListView(position));
            }
        }
    }

    AlertPopup* alert = nullptr;
};

// One item triggers the first warning, another the second, and the third neither. All four rows
// are still stored after two presses; the third press sells three and pays 50 + 2500 + 50 = 2600.
// The remaining item moves from position 3 to 0, and quest 11 rises by the three items, not by one
// sale.
TEST_F(SellAndDismantleTest, SellingThreeWithBothKindsOfItemsTakesThreePressesAndPaysTheirCosts) {
    Store(Catalogue(2, 0, 3));   // enhanced (level 3), Cost 50
    Store(Catalogue(2, 12));     // epic, Cost 2500
    Store(Catalogue(2, 1));      // plain, Cost 50
    Store(Catalogue(4, 0));      // stays
    Open();
    const int coins = Coins();
    SelectByHoldingThenTapping({0, 1, 2});
    ASSERT_TRUE(inventory->isMultieSelecting);
    ASSERT_EQ(inventory->selectInvenID.size(), 3u);
    inventory->SellPopup();
    EXPECT_EQ(inventory->checkDescription->text,
              "장비 3종을 판매 하시겠습니까?\n판매 후에는 장비를 복구할 수 없습니다.");
    inventory->ConfirmCheckWindow();
    EXPECT_EQ(PressAlertAction(), "판매하려는 장비 중 <b>강화된 장비</b>가 포함되어있습니다.\n\n정말 판매하시겠습니까?");
    EXPECT_EQ(PressAlertAction(), "판매하려는 장비 중 <b>높은 등급의 장비</b>가 포함되어있습니다.\n\n정말 판매하시겠습니까?");
    EXPECT_EQ(StoredCount(), 4);
    EXPECT_EQ(PressAlertAction(), "장비를 성공적으로 판매하였습니다.");
    EXPECT_EQ(Coins(), coins + 50 + 2500 + 50);
    const auto left = box->GetInvenList();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Slot, 4);
    EXPECT_EQ(left[0].InvenIdx, 0);  // compacted
    EXPECT_FALSE(inventory->isMultieSelecting);
    EXPECT_EQ(inventory->countText->text, "1/100");
    EXPECT_EQ(QuestCount(11), 3);
}

TEST_F(SellAndDismantleTest, TwoPlainItemsSellAtTheFirstPressAndALaterConfirmationForgetsEarlierWarnings) {
    Store(Catalogue(2, 12));
    Store(Catalogue(2, 0));
    Store(Catalogue(2, 1));
    Open();
    SelectByHoldingThenTapping({0});
    inventory->SellPopup();
    inventory->ConfirmCheckWindow();
    EXPECT_EQ(PressAlertAction(), "판매하려는 장비 중 <b>높은 등급의 장비</b>가 포함되어있습니다.\n\n정말 판매하시겠습니까?");
    // Alert, check window and selection are all closed before the second attempt, so it starts as
    // a new confirmation. The epic item stays behind as the one left in the list.
    alert->Close();
    ASSERT_TRUE(Press(harness, "Inventory/CheckWindow/Window/Close"));
    inventory->CancelMultieSelect();
    SelectByHoldingThenTapping({1, 2});
    inventory->SellPopup();
    inventory->ConfirmCheckWindow();
    EXPECT_EQ(PressAlertAction(), "장비를 성공적으로 판매하였습니다.");
    EXPECT_EQ(StoredCount(), 1);
}

TEST_F(SellAndDismantleTest, DeselectingTheLastItemEndsTheSelection) {
    Store(Catalogue(2, 0));
    Store(Catalogue(2, 1));
    Open();
    SelectByHoldingThenTapping({0, 1});
    // Tapping a selected item takes it out again. Selection lasts while one item remains and ends
    // with the last, and neither tap may open the item popup.
    TapView(ListView(1));
    EXPECT_TRUE(inventory->isMultieSelecting);
    TapView(ListView(0));
    EXPECT_FALSE(inventory->isMultieSelecting);
    EXPECT_FALSE(inventory->cancelMultiButton->activeSelf());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(SellAndDismantleTest, NothingSelectedOnlyShowsTheHint) {
    Store(Catalogue(2, 0));
    Open();
    inventory->DismantlePopup();
    EXPECT_EQ(alert->alertText->text, "분해할 장비를 꾹 누르고 있으면\n다중 선택이 가능합니다.");
    EXPECT_FALSE(inventory->checkWindow->activeSelf());
    EXPECT_EQ(StoredCount(), 1);
}

// Matches the rule for grade 5 at level 95, which pays 350. The enhanced warning comes before the
// one for high grade, and the popup shows the amount before anything is confirmed.
TEST_F(SellAndDismantleTest, DismantlingALegendAtLevel95FromThePopupPays350StonesAfterBothWarnings) {
    Store(Catalogue(2, 15, 95));
    Open();
    const int stones = Stones();
    TapView(ListView(0));
    popup->DismantlePopup();
    EXPECT_EQ(popup->costText->text, "+ 350");
    popup->CheckPopup();
    EXPECT_EQ(PressAlertAction(), "분해하려는 장비 중 <b>강화된 장비</b>가 포함되어있습니다.\n\n정말 분해하시겠습니까?");
    EXPECT_EQ(PressAlertAction(), "분해하려는 장비 중 <b>높은 등급의 장비</b>가 포함되어있습니다.\n\n정말 분해하시겠습니까?");
    EXPECT_EQ(PressAlertAction(), "장비를 성공적으로 분해하였습니다.");
    EXPECT_EQ(Stones(), stones + 350);
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(QuestCount(12), 1);
}

TEST_F(SellAndDismantleTest, SellingTheWornItemEmptiesItsSlotAndTheHeroStatsFollow) {
    Open();
    const float atk = box->GetStat(Global::selectedCharId)->ATK;
    const int coins = Coins();
    // Copied while still worn, since the sale empties the slot. Attack drops by the sword's ATK
    // alone because the standing bonus depends on the hero's base.
    const EquipStat sword = inventory->equips[0];
    TapView(*inventory->equipSlot[0]);
    ASSERT_TRUE(popup->isEquipslot);
    popup->Sell();
    popup->CheckPopup();
    EXPECT_EQ(PressAlertAction(), "장비를 성공적으로 판매하였습니다.");
    EXPECT_EQ(Coins(), coins + sword.Cost);
    EXPECT_TRUE(EquipRules::IsEmpty(Worn()[0]));
    EXPECT_FLOAT_EQ(box->GetStat(Global::selectedCharId)->ATK, atk - sword.ATK);
    EXPECT_EQ(StoredCount(), 0);
}

// A statement failing inside the sale (here a trigger refusing the removal) undoes the
// whole sale: the coins, the quest count and every row stay as they were.
TEST_F(SellAndDismantleTest, ASaleThatFailsHalfwayLeavesTheSaveAsItWas) {
    Store(Catalogue(2, 0));
    Store(Catalogue(2, 1));
    Store(Catalogue(2, 2));
    Open();
    const int coins = Coins();
    const auto before = box->GetInvenList();
    // Refuses the removal of rows, so coins or quest counts already changed in the same sale must
    // be rolled back. Selecting positions 0 and 2 would also expose a half-done compaction, as
    // InvenIdx must still run 0, 1, 2 with the same ids.
    box->Db().Execute("CREATE TRIGGER refuse_removal BEFORE DELETE ON Inventory BEGIN SELECT RAISE(ABORT, 'no'); END");
    SelectByHoldingThenTapping({0, 2});
    inventory->SellPopup();
    inventory->ConfirmCheckWindow();
    PressAlertAction();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(QuestCount(11), 0);
    const auto after = box->GetInvenList();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].InvenIdx, static_cast<int>(i));
        EXPECT_EQ(after[i].ID, before[i].ID);
    }
    EXPECT_EQ(inventory->countText->text, "3/100");
    EXPECT_EQ(inventory->length, 3);
    box->Db().Execute("DROP TRIGGER refuse_removal");
}

}  // namespace
