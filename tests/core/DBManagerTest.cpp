/*
 * Checks DBManager's lookups on a small game database that each test builds anew in a temporary
 * directory. The rows are inserted out of order and include near misses, such as another platform
 * or spawn position, so a query that forgets a filter or its sorting returns a visibly different
 * result. Lookups that find nothing must give 0, an empty optional or an empty list.
 */
#include "core/DBManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Global.h"
#include "tests/engine/db/TempDatabase.h"

namespace {

class DBManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Global::ResetToDefaults();
        // Shop repeats Idx 1 and one title across the two platforms, and EnemiesChar is filled out
        // of Idx order; the tests below depend on both.
        CreateDatabase(dir.File("gamedata.db"), {
            "CREATE TABLE SpawnTime (Min INTEGER, Basic NUMERIC, Hard NUMERIC, Extreme NUMERIC, "
            "Hell NUMERIC)",
            "INSERT INTO SpawnTime VALUES (0, 3, 2.5, 2, 1.5), (1, 2.8, 2.2, 1.8, 1.2)",
            "CREATE TABLE UpgradeIncrement (Slot INTEGER, Type INTEGER, Stat INTEGER, "
            "NormalIncre NUMERIC, RareIncre NUMERIC, HeroIncre NUMERIC, UniqueIncre NUMERIC, "
            "EpicIncre NUMERIC, LegendIncre NUMERIC)",
            "INSERT INTO UpgradeIncrement VALUES (0, 1, 0, 1, 1.5, 2, 2.5, 3, 3.5)",
            "CREATE TABLE Shop (Idx INTEGER, Extent TEXT, Type INTEGER, Title TEXT, Detail TEXT, "
            "CostType TEXT, Cost INTEGER, DisCount TEXT, WideSlot INTEGER)",
            "INSERT INTO Shop (Idx, Extent, Type, Title) VALUES (3, 'Android', 1, '보석 상자'), "
            "(1, 'iOS', 1, '보석 상자'), (2, 'Android', 4, '갈색 말'), (1, 'Android', 2, '무료 코인')",
            "CREATE TABLE EnemiesChar (Idx INTEGER, Name TEXT, AttackType INTEGER, MaxHP INTEGER, "
            "EvadeProb NUMERIC, ATK NUMERIC, ATKSPD NUMERIC, DEF NUMERIC, SPD NUMERIC, Range NUMERIC, "
            "SpawnDiff INTEGER, Grade INTEGER, AppearTime NUMERIC, StopAppearTime INTEGER, "
            "SpawnPos INTEGER)",
            "INSERT INTO EnemiesChar (Idx, Name, AppearTime, SpawnPos, MaxHP) VALUES "
            "(7, 'late', 3, 0, 70), (2, 'early', 3, 0, 20), (4, 'boss', 3, 1, 40), "
            "(5, 'other minute', 3.5, 0, 50), (1, 'first', 0, 0, 10)",
        });
        std::string error;
        ASSERT_TRUE(gameData.Open(dir.File("gamedata.db"), error)) << error;
    }

    // Declared before the database so that the directory is removed only after the connection has
    // closed.
    TempDir dir;
    DBManager gameData;
};

TEST_F(DBManagerTest, SpawnTimeByDifficultyAndZeroOtherwise) {
    const struct {
        int min, difficult;
        float expected;
    } cases[] = {
        {0, 0, 3.0f}, {0, 1, 2.5f}, {1, 2, 1.8f}, {1, 3, 1.2f},
        {1, 4, 0.0f}, {1, -1, 0.0f}, {9, 0, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gameData.GetSpawnTimes(c.min, c.difficult), c.expected)
            << c.min << " " << c.difficult;
    }
}

TEST_F(DBManagerTest, UpgradeIncrementByGradeAndZeroOtherwise) {
    for (int grade = 0; grade <= 5; ++grade) {
        // The six columns rise in steps of 0.5, so grade 3 reads 1 + 1.5 = 2.5. These values are
        // exact in binary, which allows a plain equality check.
        EXPECT_EQ(gameData.GetUpIncrement(0, 1, 0, grade), 1.0f + 0.5f * grade) << grade;
    }
    EXPECT_EQ(gameData.GetUpIncrement(0, 1, 0, 6), 0.0f);
    EXPECT_EQ(gameData.GetUpIncrement(0, 1, 0, -1), 0.0f);
    EXPECT_EQ(gameData.GetUpIncrement(0, 2, 0, 0), 0.0f);
}

TEST_F(DBManagerTest, ShopQueriesSeeOnlyThisPlatform) {
    std::vector<int> order;
    for (const auto& offer : gameData.GetShopList()) {
        EXPECT_EQ(offer.Extent, "Android");
        order.push_back(offer.Idx);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // Idx 1 also exists for iOS under another title, so the filter applies to single lookups too.
    EXPECT_EQ(gameData.GetShopItemIdx(1)->Title, "무료 코인");
    // Despite its name, GetShopItemID searches by title; the iOS row with this title would give 1.
    EXPECT_EQ(gameData.GetShopItemID("보석 상자")->Idx, 3);
    EXPECT_FALSE(gameData.GetShopItemIdx(9));
}

TEST_F(DBManagerTest, AppearTimeEnemiesOfThatMinuteAndWaveSpawnInIdxOrder) {
    std::vector<std::string> names;
    for (const auto& enemy : gameData.GetAppearTimeEnemy(3.0f)) names.push_back(enemy.Name);
    // The boss appears at the same time but has SpawnPos 1, so it is excluded; the others come
    // back as Idx 2, then 7.
    EXPECT_EQ(names, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(gameData.GetAppearTimeEnemy(3.5f).size(), 1u);
    EXPECT_TRUE(gameData.GetAppearTimeEnemy(30.0f).empty());
    EXPECT_EQ(gameData.GetEnemiesList().front().MaxHP, 10);
}

TEST_F(DBManagerTest, GameDataIsNeverWritten) {
    // The error text must be non-empty because the write is refused, and the three Android offers
    // are still there.
    EXPECT_NE(gameData.Db().ExecuteWithError("DELETE FROM Shop"), "");
    EXPECT_EQ(gameData.GetShopList().size(), 3u);
}

}  // namespace
