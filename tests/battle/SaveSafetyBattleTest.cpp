/*
 * Runs battles on saves that hold impossible values or refuse to be written, and checks that
 * nothing is lost, doubled or half stored. The tests damage the save with SQL on the game's own
 * database connection, end the battle with the result window and mostly leave through its Lobby
 * button. The stored rows and the active scene then tell whether the write went through. Damage
 * that the battle must meet while loading is done in the callback of StartBattle, the rest after
 * it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <tuple>

#include "core/StorageAlert.h"
#include "engine/db/Transaction.h"
#include "engine/ui/PressButton.h"
#include "tests/battle/BattleHarness.h"

namespace battle_harness {
namespace {

// Receives a single number. The field is bound to the column name n, so each query passed to Count
// has to name its result that way.
struct CountRow {
    int n = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field{"n", &CountRow::n}}; }
};

// A write the disk refuses, made by a trigger in the save, stops the statement the
// way a full disk would.
std::string RefuseUpdatesOf(const std::string& table, const std::string& column) {
    // The trigger fires only for updates that name the column, and its own name is built from it,
    // which the later DROP TRIGGER relies on. ABORT undoes just the failing statement and leaves
    // an open transaction open, so earlier statements go away only if the game rolls them back.
    return "CREATE TRIGGER Refuse" + column + " BEFORE UPDATE OF " + column + " ON " + table +
           " BEGIN SELECT RAISE(ABORT, 'disk full'); END";
}

class SaveSafetyBattleTest : public BattleTest {
protected:
    int Count(const std::string& sql) {
        const auto row = Box().Db().QueryFirst<CountRow>(sql);
        // A missing row gives -1, which keeps it apart from a real count of zero.
        return row ? row->n : -1;
    }
    // A failed ASSERT leaves only this helper, so the calling test carries on after the failure is
    // recorded.
    void Sql(const std::string& sql) { ASSERT_EQ(Box().Db().ExecuteWithError(sql), "") << sql; }
    bool Press(const std::string& path) {
        std::string error;
        const bool pressed = engine::PressButton(*harness.world, path, error);
        EXPECT_TRUE(pressed) << error;
        return pressed;
    }
};

// Rows of EquipData as a hand-edited save may hold them for hero 0.
struct EquipRows {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* sql;
};

// Failures read with the case's name, not its bytes.
void PrintTo(const EquipRows& value, std::ostream* out) { *out << value.name; }

class HostileEquipmentTest : public SaveSafetyBattleTest, public ::testing::WithParamInterface<EquipRows> {};

TEST_P(HostileEquipmentTest, TheHeroIsDressedWithoutTheBadRows) {
    StartBattle(0, [&] { Sql(GetParam().sql); });
    Seconds(1.0f);
    EXPECT_GT(Hero().HP, 0.0f);
    // Leaving for the lobby as well shows that the end of the battle also copes with the rows that
    // were bad at its start.
    Manager().ShowResultWin();
    Press("BattlePopups/Result/Window/Lobby");
    harness.Frames(2);
    EXPECT_EQ(harness.world->activeSceneIndex(), ScenesManager::kLobbyScene);
}

// HugeSlot does not fit 32 bits and would wrap to 410065408 if simply cut down. SlotsSwapped
// mirrors the slots, so 0 becomes 7 and 5 becomes 2, which puts items into slots they were not
// stored for.
INSTANTIATE_TEST_SUITE_P(
    Rows, HostileEquipmentTest,
    ::testing::Values(
        EquipRows{"SlotFarAbove",
                  "UPDATE EquipData SET EquipSlot = 900, ID = 1, Slot = 0 WHERE CharIdx = 0 AND EquipSlot = 0"},
        EquipRows{"NegativeSlot",
                  "UPDATE EquipData SET EquipSlot = -3, ID = 1, Slot = 1 WHERE CharIdx = 0 AND EquipSlot = 1"},
        EquipRows{"HugeSlot",
                  "UPDATE EquipData SET EquipSlot = 9000000000, ID = 2 WHERE CharIdx = 0 AND EquipSlot = 2"},
        EquipRows{"SlotsSwapped", "UPDATE EquipData SET EquipSlot = 7 - EquipSlot, ID = 1 WHERE CharIdx = 0"},
        EquipRows{"RowsMissing", "DELETE FROM EquipData WHERE CharIdx = 0 AND EquipSlot < 3"}),
    [](const ::testing::TestParamInfo<EquipRows>& info) { return std::string(info.param.name); });

TEST_F(SaveSafetyBattleTest, GoodsBeyond32BitsSaturateAndAreNotWrittenBackWrapped) {
    StartBattle(0, [&] { Sql("UPDATE Goods SET Coin = 5000000000, Jewel = -5000000000"); });
    EXPECT_EQ(Box().GetGoods()->Coin, INT_MAX);
    EXPECT_EQ(Box().GetGoods()->Jewel, INT_MIN);
    // Credited on top of a balance already at INT_MAX: a wrapped sum would be negative, which the
    // query for Coin > 0 would reveal.
    Manager().coin = 30;
    Manager().ShowResultWin();
    Press("BattlePopups/Result/Window/Lobby");
    harness.Frames(2);
    EXPECT_EQ(Count("SELECT Coin > 0 AS n FROM Goods"), 1);
    EXPECT_EQ(Count("SELECT Jewel < 0 AS n FROM Goods"), 1);
}

// The takings go in whole: a refused write of the last currency leaves the coins
// uncredited and the takings counted, and the next press writes them all.
TEST_F(SaveSafetyBattleTest, TheTakingsCommitIsAllOrNothingAndCatchesUp) {
    StartBattle();
    // A copy, so it keeps the old balance while the box changes its own.
    const Goods before = *Box().GetGoods();
    Sql(RefuseUpdatesOf("Goods", "FairyDust"));
    Global::TempCoin = 0;
    Manager().coin = 50;
    Manager().fairyDust = 3;
    Manager().ShowResultWin();
    Press("BattlePopups/Result/Window/Lobby");
    harness.Frames(2);
    EXPECT_EQ(harness.world->activeSceneIndex(), ScenesManager::kBattleScene) << "the result window stays";
    EXPECT_EQ(Box().GetGoods()->Coin, before.Coin);
    EXPECT_EQ(Global::TempCoin, 50);
    EXPECT_EQ(Global::TempFairyDust, 3);

    Sql("DROP TRIGGER RefuseFairyDust");
    Press("BattlePopups/Result/Window/Lobby");
    harness.Frames(2);
    EXPECT_EQ(harness.world->activeSceneIndex(), ScenesManager::kLobbyScene);
    // The coins were counted at the first press and again offered at the second, so 50 and not 100
    // shows that the retry adds nothing twice.
    EXPECT_EQ(Box().GetGoods()->Coin, before.Coin + 50);
    EXPECT_EQ(Box().GetGoods()->FairyDust, before.FairyDust + 3);
    EXPECT_EQ(Global::TempCoin + Global::TempFairyDust, 0);
}

// Kills without the day would count them twice on the next day's reset.
TEST_F(SaveSafetyBattleTest, TheResultsRecordsAreAllOrNothing) {
    StartBattle();
    Sql(RefuseUpdatesOf("Login", "LastLoginDay"));
    Manager().enemyCount = 12;
    Manager().killBoss = true;
    // Showing the result is enough to write the records; no button is pressed here.
    Manager().ShowResultWin();
    EXPECT_EQ(Count("SELECT count(*) AS n FROM BestScore WHERE KillEnemy > 0 OR Clear > 0 OR TodayKillEnemy > 0"), 0);
    EXPECT_EQ(Count("SELECT ifnull(LastLoginDay, 0) AS n FROM Login"), 0);
}

// A folder turned read-only mid-game: the write is refused, the player told, and
// what was stored stays.
TEST_F(SaveSafetyBattleTest, AReadOnlySaveFolderShowsTheAlertAndKeepsWhatIsStored) {
    StartBattle();
    // Compared as a difference, since the counter is static and may already hold failures from
    // earlier tests.
    const int failuresBefore = StorageAlert::failures();
    const Goods before = *Box().GetGoods();
    // SQLite now refuses writes on this connection while reads still work, so the balance can be
    // checked in between.
    Sql("PRAGMA query_only = 1");
    Manager().coin = 40;
    Manager().ShowResultWin();
    Press("BattlePopups/Result/Window/Lobby");
    harness.Frames(2);
    EXPECT_GT(StorageAlert::failures(), failuresBefore);
    engine::GameObject* shown = harness.world->FindByPath("[Storage Alert]/Alert");
    ASSERT_NE(shown, nullptr) << "the battle has no popup of its own";
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_EQ(Box().GetGoods()->Coin, before.Coin);

    Sql("PRAGMA query_only = 0");
    Press("[Storage Alert]/Alert/Window/OK");
    harness.Frames(1);
    EXPECT_EQ(harness.world->FindByPath("[Storage Alert]/Alert"), nullptr) << "gone once confirmed";
    // The same button again, now with writes allowed: the 40 coins were kept through the refusal
    // and are credited once.
    Press("BattlePopups/Result/Window/Lobby");
    harness.Frames(2);
    EXPECT_EQ(Box().GetGoods()->Coin, before.Coin + 40);
}

}  // namespace
}  // namespace battle_harness
