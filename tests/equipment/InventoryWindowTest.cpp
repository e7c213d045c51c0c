/*
 * Drives the inventory window in a running lobby and compares three things that must agree: the
 * rows in the save, the window's own copies such as equips and countText, and what the views show.
 * Most tests store catalogue items, open the window, act through taps or direct calls on
 * InventoryManager and InventoryPopup, and read the save back through BoxManager. The hero starts
 * with a sword in hand 0, and many expected numbers include it.
 */
#include "tests/equipment/InventoryTestSupport.h"

#include "core/AlertPopup.h"
#include "core/records/Goods.h"
#include "engine/render/SpriteRenderer.h"
#include "equipment/EqiupManager.h"

namespace {

AlertPopup* Alert(GameHarness& harness) {
    engine::GameObject* object = harness.world->FindByPath("Popups/Alert", true);
    return object ? object->GetComponent<AlertPopup>() : nullptr;
}

}  // namespace

TEST_F(InventoryWindowTest, TappingAnItemOpensItsPopup) {
    Store(Catalogue(2, 3));
    Open();
    TapView(ListView(0));
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->equip.ID, 3);
    EXPECT_FALSE(popup->isEquipslot);
}

// Items summoned while the window is closed reach it at the next opening, notice and all.
TEST_F(InventoryWindowTest, TheEmptyNoticeLeavesWhenItemsArriveWhileTheWindowIsClosed) {
    Open();
    ASSERT_TRUE(inventory->emptyNotice->activeInHierarchy());
    // Deactivating the object hides the window without going through Close, so the second Open has
    // to refresh the list by itself. With three items, view 2 is the last one filled.
    inventory->gameObject()->SetActive(false);
    StoreMany(3);
    Open();
    EXPECT_FALSE(inventory->emptyNotice->activeSelf());
    EXPECT_TRUE(ListView(2).gameObject()->activeInHierarchy());
}

// The item is stored with plain catalogue stats, and Open writes the grown ones back to the save.
// At level 1 that is one increment: 30 plus the value for code 1 in DEF, 100 plus the value for
// code 2 in HP. The level text stays hidden at that level.
TEST_F(InventoryWindowTest, ANewItemShowsPlusZeroAndGetsItsGrowingStatsAtTheOpening) {
    const EquipStat armour = Catalogue(2, 0);  // DEF 30, HP 100, growing codes 1 and 2
    Store(armour);
    Open();
    const auto stored = box->GetItemWithInvenID(0);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Level, 1);
    EXPECT_FLOAT_EQ(stored->DEF, armour.DEF + data->GetUpIncrement(2, 0, 1, 0));
    EXPECT_FLOAT_EQ(stored->HP, armour.HP + data->GetUpIncrement(2, 0, 2, 0));
    EXPECT_FALSE(ListView(0).levelText->gameObject()->activeSelf());
}

TEST_F(InventoryWindowTest, AFullInventoryReadsRedAndATakenOffItemGetsA101stView) {
    StoreMany(100);
    Open();
    EXPECT_EQ(inventory->countText->text, "100/100");
    EXPECT_NE(inventory->countText->color, engine::Color::White());
    ASSERT_FALSE(EquipRules::IsEmpty(inventory->equips[0]));  // the starting sword
    // Taking an item off is allowed past the limit of 100, so the sword is appended at index 100
    // and needs one more view than a full list does.
    inventory->UnEquip(0, false, false);
    harness.Frames(1);
    EXPECT_EQ(StoredCount(), 101);
    EXPECT_GE(inventory->slotLength, 101);
    EXPECT_TRUE(ListView(100).gameObject()->activeSelf());
    EXPECT_EQ(ListView(100).equipItem.ID, 0);
    EXPECT_EQ(inventory->countText->text, "101/100");
}

// Follows the helmet out of the middle of the list and back. Kinds 2, 3, 4 become 2, 4, with kind
// 4 moving from InvenIdx 2 to 1, so positions stay without gaps. Taken off, the helmet goes to the
// end at position 2, not back to 1, and popup->id must follow it there because the popup still
// shows that item.
TEST_F(InventoryWindowTest, EquippingFromThePopupClosesTheGapAndUnequippingAppends) {
    Store(Catalogue(2, 0));
    Store(Catalogue(3, 0));
    Store(Catalogue(4, 0));
    Open();
    TapView(ListView(1));
    popup->Equip();  // the helmet
    harness.Frames(1);
    const auto list = box->GetInvenList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Slot, 2);
    EXPECT_EQ(list[1].Slot, 4);
    EXPECT_EQ(list[1].InvenIdx, 1);
    EXPECT_EQ(Worn()[3].ID, 0);
    EXPECT_EQ(Worn()[3].Slot, 3);
    EXPECT_TRUE(popup->isEquipslot);
    popup->Equip();  // off again: the last position
    const auto after = box->GetInvenList();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[2].Slot, 3);
    EXPECT_TRUE(EquipRules::IsEmpty(Worn()[3]));
    EXPECT_EQ(popup->id, 2);
}

TEST_F(InventoryWindowTest, AHandItemGoesToTheChosenHandAndTheOldOneReturns) {
    Store(Catalogue(0, 6));
    Open();
    TapView(ListView(0));
    // Without an argument a hand item is not placed yet, since either hand could take it; the
    // chooser opens and the call with 0 names the hand.
    popup->Equip();
    EXPECT_TRUE(popup->handChooser->activeSelf());
    popup->Equip(0);
    EXPECT_EQ(Worn()[0].ID, 6);
    const auto list = box->GetInvenList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].ID, 0);  // the starting sword came back
    EXPECT_FALSE(popup->handChooser->activeSelf());
}

TEST_F(InventoryWindowTest, TheFigureWearsTheHelmetAndOnlyHelmet11KeepsTheHair) {
    Store(Catalogue(3, 0));
    Store(Catalogue(3, 11));
    Open();
    EqiupManager* figure = inventory->Figure();
    ASSERT_NE(figure, nullptr);
    inventory->Equip(3, box->GetInvenList()[0], false, true, false);
    EXPECT_FALSE(figure->Hair->activeSelf());
    EXPECT_EQ(figure->equipParts.helmet_1->sprite, "items/slot3/item_0");
    // Reads position 1, so it relies on the list still holding both helmets after the first Equip.
    inventory->Equip(3, box->GetInvenList()[1], false, true, false);
    EXPECT_TRUE(figure->Hair->activeSelf());
    EXPECT_EQ(figure->equipParts.helmet_1->sprite, "items/slot3/item_11");
}

// The bonus must come from the catalogue's base attack, not from the stored total. With a base of
// 30 it gives 36 before the sword however often it runs; applied to its own result it would reach
// 43.2 at the second pass.
TEST_F(InventoryWindowTest, TheStandingAttackBonusDoesNotGrowWithRecalculation) {
    Open();
    inventory->CalculateStat();
    const float first = box->GetStat(Global::selectedCharId)->ATK;
    for (int i = 0; i < 5; ++i) inventory->CalculateStat();
    EXPECT_FLOAT_EQ(box->GetStat(Global::selectedCharId)->ATK, first);
    const auto base = data->GetCharData(Global::selectedCharId);
    EXPECT_FLOAT_EQ(first, base->ATK * 1.2f + Worn()[0].ATK);
}

TEST_F(InventoryWindowTest, TheRiddenMountAddsItsValueToSpeed) {
    Open();
    const float onFoot = box->GetStat(Global::selectedCharId)->SPD;
    auto mount = data->GetPet(0);
    ASSERT_TRUE(mount);
    mount->Grade = 0;
    box->AddPet(*mount);
    // Marks the mount as ridden straight in the database. That does not touch the hero's stored
    // speed, so CalculateStat has to run before the check.
    box->Db().Execute("UPDATE PetInven SET Accom = 1 WHERE Idx = 0");
    inventory->CalculateStat();
    const auto ridden = box->AccomPet(0, 1);
    ASSERT_TRUE(ridden);
    EXPECT_FLOAT_EQ(box->GetStat(Global::selectedCharId)->SPD, onFoot + ridden->Value);
}

TEST_F(InventoryWindowTest, EquipmentEvadeRaisesTheStoredEvade) {
    Store(Catalogue(3, 0));
    Open();
    const float before = box->GetStat(Global::selectedCharId)->EvadeProb;
    // Copied before equipping, because the helmet then leaves the list. The last check keeps the
    // comparison meaningful: with an evade of 0 it would pass even if evade were ignored.
    const EquipStat helmet = box->GetInvenList()[0];
    inventory->Equip(3, helmet, true, true, false);
    EXPECT_FLOAT_EQ(box->GetStat(Global::selectedCharId)->EvadeProb, before + helmet.EvadeProb);
    EXPECT_GT(helmet.EvadeProb, 0.0f);
}

// The hook is set before the first opening and counts one call for each of the two openings.
// Switching tabs in between must not add to it.
TEST_F(InventoryWindowTest, TheMountTabShowsTheMountListAndCallsTheHookAtEachOpening) {
    int refreshed = 0;
    inventory->refreshMounts = [&refreshed] { ++refreshed; };
    Open();
    inventory->SwitchTap(InventoryManager::kMountTab);
    EXPECT_TRUE(inventory->MountList->activeSelf());
    EXPECT_FALSE(inventory->itemList->activeSelf());
    EXPECT_FALSE(inventory->itemButtons->activeSelf());
    inventory->SwitchTap(InventoryManager::kAllTab);
    EXPECT_FALSE(inventory->MountList->activeSelf());
    inventory->Close();
    Open();
    EXPECT_EQ(refreshed, 2);
}

// All three items are stored, but the bow is of the same kind as the sword and still has to go, so
// the filter looks beyond the kind. The one match fills view 0 and the later views are switched
// off.
TEST_F(InventoryWindowTest, TheHandTabShowsOnlyTheHerosWeaponFamily) {
    Store(Catalogue(0, 1));   // a sword
    Store(Catalogue(0, 4));   // a bow
    Store(Catalogue(2, 0));   // armour
    Open();
    inventory->SwitchTap(0);
    EXPECT_TRUE(ListView(0).gameObject()->activeSelf());
    EXPECT_FALSE(ListView(1).gameObject()->activeSelf());
    EXPECT_FALSE(ListView(2).gameObject()->activeSelf());
}

TEST_F(InventoryWindowTest, TheHeroSwitchOutsideTestModeOnlyAnnouncesMoreHeroes) {
    Open();
    const int before = Global::selectedCharId;
    inventory->SwitchChar();
    EXPECT_EQ(Global::selectedCharId, before);
    AlertPopup* alert = Alert(harness);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle->text, "업데이트 예정");
}

TEST_F(InventoryWindowTest, InTestModeTwoSwitchesReturnToTheFirstHeroWithItsOwnEquipment) {
    Global::isTestPlay = true;
    Open();
    const float firstAtk = box->GetStat(0)->ATK;
    inventory->SwitchChar();
    EXPECT_EQ(Global::selectedCharId, 1);
    EXPECT_EQ(inventory->statTexts[5]->text, box->GetStat(1)->Name);
    // The second hero may own nothing for that hand, so an empty slot is accepted too; what must
    // not appear is the first hero's sword.
    EXPECT_TRUE(EquipRules::IsEmpty(inventory->equips[0]) || inventory->equips[0].CharIdx == 1);
    inventory->SwitchChar();
    EXPECT_EQ(Global::selectedCharId, 0);
    EXPECT_EQ(inventory->equips[0].ID, 0);
    EXPECT_FLOAT_EQ(box->GetStat(0)->ATK, firstAtk);
}

// The new weapon, ATK 27, takes hand 0 and the sword with 15 moves to hand 1 instead of returning
// to the list, which ends empty. Quest 3 counts the two items taken from the inventory, not the
// moved sword. Quest 4 counts the run once, and a run that finds nothing better leaves it at 1.
TEST_F(InventoryWindowTest, AutoEquipMovesTheOldWeaponToTheOtherHandAndTakesOnlyTheNewOne) {
    Store(Catalogue(0, 6));  // ATK 27 against the starting sword's 15
    Store(Catalogue(2, 0));
    Open();
    inventory->AutoEquip();
    inventory->StartAutoEquip();
    const auto worn = Worn();
    EXPECT_EQ(worn[0].ID, 6);
    EXPECT_EQ(worn[1].ID, 0);
    EXPECT_EQ(worn[2].Slot, 2);
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(box->GetQuest(0, 3)->Count, 2);
    EXPECT_EQ(box->GetQuest(0, 4)->Count, 1);
    inventory->StartAutoEquip();  // nothing better left
    EXPECT_TRUE(inventory->bestItemNotice->activeSelf());
    EXPECT_EQ(box->GetQuest(0, 4)->Count, 1);
}

TEST_F(InventoryWindowTest, AutoEquipFillsBothRingSlotsFromTheTwoBestRings) {
    Store(Catalogue(5, 0));  // CritDMG 10
    Store(Catalogue(5, 1));  // CritDMG 12
    Store(Catalogue(5, 2));
    Open();
    // Read before equipping, while all three rings are still stored; the order of this result
    // decides which ring goes to slot 5 and which to slot 6.
    const auto rings = box->GetBestItem("CritDMG", 5);
    ASSERT_GE(rings.size(), 2u);
    inventory->StartAutoEquip();
    EXPECT_EQ(Worn()[5].ID, rings[0].ID);
    EXPECT_EQ(Worn()[6].ID, rings[1].ID);
    EXPECT_EQ(StoredCount(), 1);
}

// A statement failing inside an equip (here a trigger refusing the slot's row) leaves
// both the inventory and the slots as they were, and the window shows what is stored.
TEST_F(InventoryWindowTest, AnEquipThatFailsHalfwayKeepsTheItemInTheInventory) {
    Store(Catalogue(3, 0));
    Store(Catalogue(4, 0));
    Open();
    // The trigger aborts updates of EquipData alone, so the change to Inventory has to be undone
    // by the equip itself. Without that the helmet would be in neither place.
    box->Db().Execute("CREATE TRIGGER refuse_slot BEFORE UPDATE ON EquipData BEGIN SELECT RAISE(ABORT, 'no'); END");
    TapView(ListView(0));
    popup->Equip();
    box->Db().Execute("DROP TRIGGER refuse_slot");
    const auto list = box->GetInvenList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Slot, 3);
    EXPECT_TRUE(EquipRules::IsEmpty(Worn()[3]));
    EXPECT_TRUE(EquipRules::IsEmpty(inventory->equips[3]));
    EXPECT_EQ(inventory->countText->text, "2/100");
}

// Open is not called here: the stats must already be right after SetUp, with the window still
// inactive. Expected attack speed is the base plus the standing 0.2 plus the sword's own.
TEST_F(InventoryWindowTest, TheLobbyStartBringsTheStoredStatsUpToTheEquipmentBeforeAnyOpening) {
    const auto base = data->GetCharData(Global::selectedCharId);
    const auto stored = box->GetStat(Global::selectedCharId);
    ASSERT_TRUE(base && stored);
    EXPECT_FLOAT_EQ(stored->ATK, base->ATK * 1.2f + Worn()[0].ATK);
    EXPECT_FLOAT_EQ(stored->ATKSPD, base->ATKSPD + 0.2f + Worn()[0].ATKSPD);
    EXPECT_FALSE(inventory->gameObject()->activeSelf());
}
