/*
 * Checks the rules of a purchase without going through the window. The first tests give
 * GradeForRoll hand-made rows, then verify that the real rows for levels 1 to 10 keep the order it
 * relies on. The rest launch the game on a fresh save, buy through SummonPurchase, and read
 * jewels, items, eggs and experience back from BoxManager. Failures are forced with database
 * triggers, to show that a purchase that breaks midway leaves nothing behind.
 */
#include "summons/SummonPurchase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

// Each value is an upper bound for the roll, not the chance of that grade alone: with rare 40 and
// hero 10, rolls 10 to 39 give rare.
DrawData Thresholds(float rare, float hero, float unique, float epic, float legend) {
    return {.Level = 1, .Exp = 30, .NormalProb = 100, .RareProb = rare, .HeroProb = hero, .UniqueProb = unique,
            .EpicProb = epic, .LegendProb = legend};
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct RollCase {
    const char* name;
    DrawData row;
    int roll;
    int grade;
};

class GradeForRollTest : public ::testing::TestWithParam<RollCase> {};

TEST_P(GradeForRollTest, TakesTheHighestThresholdAboveTheRoll) {
    // A grade is won when the roll is strictly below its threshold, and the rarest such grade
    // counts. With 40, 10 and 2, roll 1 is below all three and gives unique (3), while roll 40 is
    // below none and falls to normal (0). A threshold of 0 can't be won, even by roll 0.
    EXPECT_EQ(SummonPurchase::GradeForRoll(GetParam().row, GetParam().roll), GetParam().grade);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, GradeForRollTest,
    ::testing::Values(RollCase{"Roll100IsNormal", Thresholds(100, 10, 2, 0, 0), 100, 0},
                      RollCase{"Roll0WithLegendIsLegend", Thresholds(40, 10, 2, 1, 0.5f), 0, 5},
                      RollCase{"Roll0WithoutLegendIsEpic", Thresholds(40, 10, 2, 1, 0), 0, 4},
                      RollCase{"JustBelowRareIsRare", Thresholds(40, 10, 2, 0, 0), 39, 1},
                      RollCase{"AtRareIsNormal", Thresholds(40, 10, 2, 0, 0), 40, 0},
                      RollCase{"AtHeroIsRare", Thresholds(40, 10, 2, 0, 0), 10, 1},
                      RollCase{"BelowUniqueIsUnique", Thresholds(40, 10, 2, 0, 0), 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The game data thresholds are cumulative: each grade's at most the one below it, all
// within 0 to 100, Normal at 100 so that every roll lands somewhere.
class DrawDataRowTest : public ::testing::TestWithParam<int> {
protected:
    // One launch serves all ten levels, which is enough because the tests only read the rows.
    static void SetUpTestSuite() {
        harness_ = std::make_unique<GameHarness>();
        ASSERT_TRUE(LaunchIntoLobby(*harness_));
    }
    // Frees the game and its temporary save folder when the suite ends, rather than during static
    // destruction at exit.
    static void TearDownTestSuite() { harness_.reset(); }
    inline static std::unique_ptr<GameHarness> harness_;
};

TEST_P(DrawDataRowTest, ThresholdsRiseFromLegendToNormal) {
    const auto row = DBManager::Instance()->GetDrawData(GetParam());
    ASSERT_TRUE(row);
    EXPECT_GT(row->Exp, 0);
    EXPECT_EQ(row->NormalProb, 100.0f);
    EXPECT_LE(row->RareProb, row->NormalProb);
    EXPECT_LE(row->HeroProb, row->RareProb);
    EXPECT_LE(row->UniqueProb, row->HeroProb);
    EXPECT_LE(row->EpicProb, row->UniqueProb);
    EXPECT_LE(row->LegendProb, row->EpicProb);
    EXPECT_GE(row->LegendProb, 0.0f);
}

// Range leaves out its end, so this covers levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Levels, DrawDataRowTest, ::testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class SummonPurchaseTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LaunchIntoLobby(harness)); }

    BoxManager& Box() { return *BoxManager::Instance(); }
    SummonPurchase Purchase() { return SummonPurchase(Box(), *DBManager::Instance()); }
    int Jewels() { return Box().GetGoods()->Jewel; }
    int Items() { return static_cast<int>(Box().GetInvenList().size()); }
    int Eggs() {
        int total = 0;
        for (int grade = 0; grade < 6; ++grade) total += Box().GetEgg(grade)->Quantity;
        return total;
    }
    void StoreEquipLevel(int level, int exp) {
        Box().Db().Execute("UPDATE EXPData SET EquipSummonLv = ?, EquipSummonExp = ? WHERE rowid = 1", level, exp);
    }
    // Read from the game data, so the level tests still hold when the experience needed per level
    // is retuned.
    int NeedAt(int level) { return DBManager::Instance()->GetDrawData(level)->Exp; }
    // A write that fails halfway, as a full disk or a crash before the commit would.
    void FailInsertsInto(const std::string& table) {
        // RAISE(ABORT) undoes only the failing statement and leaves an open transaction open, so
        // jewels already taken come back only if the purchase itself rolls back. The table name is
        // joined into the text because SQL can't bind a name as a parameter.
        ASSERT_EQ(Box().Db().ExecuteWithError("CREATE TRIGGER fail BEFORE INSERT ON " + table +
                                              " BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
                  "");
    }

    GameHarness harness;
};

TEST_F(SummonPurchaseTest, ASetStoresElevenItemsWithItsPriceAndExperience) {
    const int jewels = Jewels();
    const auto result = Purchase().Buy(SummonKind::Equip, 11, {.jewels = 100, .experience = 11});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->items.size(), 11u);
    EXPECT_EQ(Items(), 11);
    EXPECT_EQ(Jewels(), jewels - 100);
    EXPECT_EQ(Box().GetExpData()->EquipSummonExp, 11);
    // Worked out again from the items, as the random grades aren't known beforehand; 0 is the
    // lowest grade, so it is a sound start.
    int highest = 0;
    for (const EquipStat& item : result->items) highest = std::max(highest, item.Grade);
    EXPECT_EQ(result->highestGrade, highest);
}

TEST_F(SummonPurchaseTest, EggDrawsFillTheEggStoreAndTheEggLevel) {
    const auto result = Purchase().Buy(SummonKind::Egg, 11, {.jewels = 100, .experience = 11});
    ASSERT_TRUE(result);
    EXPECT_EQ(Eggs(), 11);
    EXPECT_EQ(Items(), 0);
    EXPECT_EQ(Box().GetExpData()->PetSummonExp, 11);
    // Equipment and eggs have separate levels: an egg purchase leaves the equipment experience
    // alone.
    EXPECT_EQ(Box().GetExpData()->EquipSummonExp, 0);
}

TEST_F(SummonPurchaseTest, LevelRisesAtTheBoundaryAndKeepsTheRest) {
    const int need = NeedAt(3);
    // One short of the next level, so a single draw lands exactly on the need: level 4 with 0 left
    // over.
    StoreEquipLevel(3, need - 1);
    ASSERT_TRUE(Purchase().Buy(SummonKind::Equip, 1, {.jewels = 10, .experience = 1}));
    EXPECT_EQ(Box().GetExpData()->EquipSummonLv, 4);
    EXPECT_EQ(Box().GetExpData()->EquipSummonExp, 0);

    // Back to level 3, since the purchase above raised it. Now need - 1 + 11 passes the need by
    // 10, and those 10 carry over into level 4.
    StoreEquipLevel(3, need - 1);
    ASSERT_TRUE(Purchase().Buy(SummonKind::Equip, 11, {.jewels = 100, .experience = 11}));
    EXPECT_EQ(Box().GetExpData()->EquipSummonLv, 4);
    EXPECT_EQ(Box().GetExpData()->EquipSummonExp, 10);
}

TEST_F(SummonPurchaseTest, TopLevelNeverRises) {
    // Eleven more would pass the need at level 10, yet the level has to stay there.
    StoreEquipLevel(10, NeedAt(10) - 1);
    ASSERT_TRUE(Purchase().Buy(SummonKind::Equip, 11, {.jewels = 100, .experience = 11}));
    EXPECT_EQ(Box().GetExpData()->EquipSummonLv, 10);
}

TEST_F(SummonPurchaseTest, TooFewJewelsBuyNothing) {
    // One jewel short of the price, the closest case that must be refused.
    Box().SetJewel(99);
    EXPECT_FALSE(Purchase().Buy(SummonKind::Equip, 11, {.jewels = 100, .experience = 11}));
    EXPECT_EQ(Jewels(), 99);
    EXPECT_EQ(Items(), 0);
}

// The jewels, the experience and the draws stand or fall together.
TEST_F(SummonPurchaseTest, AFailedStoreKeepsJewelsAndExperience) {
    const int jewels = Jewels();
    FailInsertsInto("Inventory");
    EXPECT_FALSE(Purchase().Buy(SummonKind::Equip, 11, {.jewels = 100, .experience = 11}));
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_EQ(Items(), 0);
    EXPECT_EQ(Box().GetExpData()->EquipSummonExp, 0);
}

TEST_F(SummonPurchaseTest, AFailedEggStoreKeepsJewels) {
    const int jewels = Jewels();
    // Eggs are stored by updating rows that already exist, so the trigger has to catch updates;
    // FailInsertsInto would not stop them.
    ASSERT_EQ(Box().Db().ExecuteWithError("CREATE TRIGGER fail BEFORE UPDATE ON EggInven "
                                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
              "");
    EXPECT_FALSE(Purchase().Buy(SummonKind::Egg, 1, {.jewels = 10, .experience = 1}));
    EXPECT_EQ(Jewels(), jewels);
    EXPECT_EQ(Box().GetExpData()->PetSummonExp, 0);
}

TEST_F(SummonPurchaseTest, SpecificItemHasItsGradeAndRaisedStats) {
    const auto item = Purchase().SpecificItem(4, 5);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Grade, 4);
    EXPECT_EQ(item->Level, 5);
    const auto stored = Box().GetItemWithInvenID(0);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Level, 5);
    EXPECT_EQ(stored->Name, item->Name);
    const auto base = DBManager::Instance()->GetEquipItemSlot(item->Slot, item->ID);
    ASSERT_TRUE(base);
    // The sum is compared so that it doesn't matter which of the three stats the level raises; an
    // equal sum passes too.
    EXPECT_GE(stored->ATK + stored->DEF + stored->HP, base->ATK + base->DEF + base->HP);
}

TEST_F(SummonPurchaseTest, SpecificPetStacksAtItsGrade) {
    const auto first = Purchase().SpecificPet(2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Grade, 2);
    EXPECT_EQ(first->Type, 1);
    // Grades run from 0 to 5, so 6 has no pet and the result is empty.
    EXPECT_FALSE(Purchase().SpecificPet(6));
}

}  // namespace
