/*
 * Feeds coins, currencies and equipment into the battle's list of collected loot and checks the
 * entries that result. The list exists twice, as lootSlots and resultLootSlots, and both must show
 * the same texts. Entry 0 belongs to the coins from the start; other loot takes the next free
 * entry on first arrival, and repeats update that entry. Where an entry stands on screen is
 * separate from its index, so order is checked through positions.
 */
#include "skills/LootPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "skills/LootBoxSettings.h"
#include "skills/NewitemPopup.h"
#include "tests/battle/BattleHarness.h"

namespace battle_harness {
namespace {

namespace L = lootbox_settings::Loot;

class LootPopupTest : public BattleTest {
protected:
    void SetUp() override {
        StartBattle();
        // No waves, as in the loot box tests.
        Manager().spawnCount = 1'000'000;
    }

    LootPopup& Collected() { return *Manager().lootsPopup; }

    // The count texts of one list, entry by entry; "-" for an entry not in use.
    static std::vector<std::string> Texts(const std::vector<engine::Ref<LootSlot>>& slots) {
        std::vector<std::string> texts;
        for (const auto& slot : slots) texts.push_back(slot->gameObject()->activeSelf() ? slot->eaText->text : "-");
        return texts;
    }

    // Entries in use, left to right.
    std::vector<int> ShownOrder() {
        std::vector<std::pair<float, int>> placed;
        for (int entry = 0; entry < static_cast<int>(Collected().lootSlots.size()); ++entry) {
            LootSlot& slot = *Collected().lootSlots[static_cast<size_t>(entry)];
            if (slot.gameObject()->activeSelf()) {
                // The position comes first in the pair, so sorting goes by x and falls back to the
                // entry index on a tie.
                placed.push_back({engine::RectTransform::Of(*slot.gameObject()).anchoredPosition().x, entry});
            }
        }
        std::sort(placed.begin(), placed.end());
        std::vector<int> order;
        for (const auto& [x, entry] : placed) order.push_back(entry);
        return order;
    }

    // Sets just the fields the list is tested on; the rest keep their defaults.
    static EquipStat Item(int slot, int id, int grade = 0) {
        EquipStat item;
        item.Slot = slot;
        item.ID = id;
        item.Grade = grade;
        return item;
    }

    void ExpectListsInStep() { EXPECT_EQ(Texts(Collected().lootSlots), Texts(Collected().resultLootSlots)); }
};

TEST_F(LootPopupTest, TheCoinEntryShowsTheTotalAndXAloneForZero) {
    EXPECT_EQ(Collected().lootSlots[0]->eaText->text, "X");
    // Just short of the point where the battle completes a minute: 0.1 seconds more bring that
    // minute's 10 coins.
    Manager().Sec = 58.99f;
    Seconds(0.1f);
    EXPECT_EQ(Manager().coin, 10);
    EXPECT_EQ(Collected().lootSlots[0]->eaText->text, "X10") << "each battle minute refreshes the coin entry";
    NewitemPopup::GrantCoins(10);
    EXPECT_EQ(Collected().lootSlots[0]->eaText->text, "X20") << "the level-up coin card refreshes it too";
    Manager().coin = 1234567;
    // AddCoin takes no amount. It shows the total already in the manager, so the total has to be
    // set first.
    Collected().AddCoin();
    EXPECT_EQ(Collected().resultLootSlots[0]->eaText->text, "X1,234,567");
    ExpectListsInStep();
}

TEST_F(LootPopupTest, ACurrencyKeepsItsFirstEntryAndMovesToItsKindsPlace) {
    Collected().AddItem(3, "ui/currency_4_fairy_dust", 2);
    Collected().AddItem(0, "ui/currency_1_jewel", 5);
    // The last argument is a new total and not an addition: 2 followed by 7 shows X7, not X9.
    Collected().AddItem(3, "ui/currency_4_fairy_dust", 7);
    // itemSlot maps a currency kind to its entry. Fairy dust came first and got entry 1, jewels
    // got entry 2, yet on screen the jewels stand left of the coins.
    EXPECT_EQ(Collected().itemSlot[3], 1);
    EXPECT_EQ(Collected().itemSlot[0], 2);
    EXPECT_EQ(Collected().slotCount, 3);
    EXPECT_EQ(Texts(Collected().lootSlots), (std::vector<std::string>{"X", "X7", "X5", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(ShownOrder(), (std::vector<int>{2, 0, 1})) << "jewels (kind 0) first, fairy dust (kind 3) last";
    EXPECT_EQ(Collected().lootSlots[2]->itemSprite[0]->rectTransform().sizeDelta(), L::kJewelIconSize);
    ExpectListsInStep();
}

TEST_F(LootPopupTest, EqualItemsShareAnEntryBySlotAndId) {
    // Added twice, so its entry shows X2; the other two differ in kind or id and get entries of
    // their own.
    Collected().AddEquip(Item(0, 6, 1));
    Collected().AddEquip(Item(0, 6, 1));
    Collected().AddEquip(Item(0, 7, 1));  // same kind, another item
    Collected().AddEquip(Item(3, 6, 2));  // same id, another kind
    EXPECT_EQ(Collected().slotCount, 4);
    EXPECT_EQ(Texts(Collected().lootSlots), (std::vector<std::string>{"X", "X2", "X1", "X1", "-", "-", "-", "-"}));
    EXPECT_EQ(Collected().lootSlots[3]->gradeRound->sprite, "ui/frame_grade_2");
    ExpectListsInStep();
}

TEST_F(LootPopupTest, AFullListStopsListingButKeepsCountingWhatItShows) {
    // The coins hold one entry already, so one item fewer than kEntryCount fills the list.
    for (int id = 0; id < L::kEntryCount - 1; ++id) Collected().AddEquip(Item(2, id));
    ASSERT_EQ(Collected().slotCount, L::kEntryCount);
    Collected().AddEquip(Item(2, 50));
    Collected().AddItem(1, "ui/currency_2_enhance_stone", 3);
    // Item 0 already has entry 1, so it still rises to X2 although the list is full.
    Collected().AddEquip(Item(2, 0));
    // Zero means not listed, which is unambiguous because entry 0 is taken by the coins.
    EXPECT_EQ(Collected().itemSlot[1], 0) << "no entry left for the stones";
    EXPECT_EQ(Texts(Collected().lootSlots), (std::vector<std::string>{"X", "X2", "X1", "X1", "X1", "X1", "X1", "X1"}));
    for (const auto& slot : Collected().lootSlots) EXPECT_FALSE(slot->Shows(Item(2, 50)));
    ExpectListsInStep();
}

}  // namespace
}  // namespace battle_harness
