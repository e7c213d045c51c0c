/*
 * Launches the whole game on saves that were changed beforehand and checks that start-up completes
 * its seeding or leaves none of it, and that it ignores stored selections it cannot use. A save
 * comes from the template or from a first launch, is edited with SQL while the game is not
 * running, and is then launched. Results are counted over a separate connection to the file. Tests
 * that launch twice reset Global in between, because its statics outlive the harness's shutdown.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>

#include "core/AppManager.h"
#include "engine/db/Database.h"
#include "tests/support/GameHarness.h"

namespace {

// Queries read through this type must name their result "n".
struct CountRow {
    int n = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field{"n", &CountRow::n}}; }
};

// Counts are never negative, so a sum of 0 proves that all three tables are empty.
constexpr const char* kSeededRows =
    "SELECT (SELECT count(*) FROM InGameCharStat) + (SELECT count(*) FROM SkillCollection) + "
    "(SELECT count(*) FROM BattlePassData) AS n";

class SeedingRepairTest : public ::testing::Test {
protected:
    // A save as the template gives it, changed by `statements` before the launch.
    void CraftSave(std::initializer_list<const char*> statements) {
        // copy_file throws if the target exists, so this has to run before a launch has made a
        // save.
        std::filesystem::copy_file(harness.files.TemplatePath(), harness.files.SavePath());
        engine::Database db;
        std::string error;
        ASSERT_TRUE(db.Open(harness.files.SavePath(), engine::OpenMode::ReadWrite, error)) << error;
        for (const char* sql : statements) ASSERT_EQ(db.ExecuteWithError(sql), "") << sql;
    }
    // Initialisation must finish even when seeding fails, since the trigger test launches through
    // here too.
    void LaunchAndSettle() {
        ASSERT_TRUE(harness.Launch()) << harness.error;
        harness.Frames(3);
        ASSERT_TRUE(AppManager::Instance()->isInitialized());
    }
    // Opens its own read-only connection, so it sees what has reached the file and not what the
    // game holds in memory. Without a row it returns -1, which no real count can equal.
    int Count(const char* sql, const std::string& path) {
        engine::Database db;
        std::string error;
        EXPECT_TRUE(db.Open(path, engine::OpenMode::ReadOnly, error)) << error;
        const auto row = db.QueryFirst<CountRow>(sql);
        return row ? row->n : -1;
    }
    int SaveCount(const char* sql) { return Count(sql, harness.files.SavePath()); }
    // The expected number comes from the game data, so the tests follow the catalogue when skills
    // are added.
    int CatalogueSkills() { return Count("SELECT count(*) AS n FROM Skills", harness.files.GameDataPath()); }

    GameHarness harness;
};

// What an interrupted first launch of older builds left: row 0 only, which the
// old check took for a finished seeding.
TEST_F(SeedingRepairTest, APartialSkillCollectionIsCompleted) {
    CraftSave({"INSERT INTO SkillCollection (Idx, SkillName, Have, BestLevel) VALUES (0, 'kept', 1, 4)"});
    LaunchAndSettle();
    EXPECT_EQ(SaveCount("SELECT count(*) AS n FROM SkillCollection"), CatalogueSkills());
    // Have 1 and BestLevel 4 mark the row that was there before: the repair has to add the others
    // without overwriting it.
    EXPECT_EQ(SaveCount("SELECT count(*) AS n FROM SkillCollection WHERE Idx = 0 AND Have = 1 AND BestLevel = 4"), 1);
}

TEST_F(SeedingRepairTest, SeedingThatCannotFinishLeavesNoneOfItsRowsAndTheNextLaunchSeedsThemAll) {
    // The trigger refuses each insert into BattlePassData. ABORT undoes only the failing
    // statement, so hero and skill rows written earlier disappear only if the seeding runs in one
    // transaction that is rolled back.
    CraftSave(
        {"CREATE TRIGGER RefusePass BEFORE INSERT ON BattlePassData BEGIN SELECT RAISE(ABORT, 'disk full'); END"});
    LaunchAndSettle();
    EXPECT_EQ(SaveCount(kSeededRows), 0);
    harness.Shutdown();
    {
        engine::Database db;
        std::string error;
        ASSERT_TRUE(db.Open(harness.files.SavePath(), engine::OpenMode::ReadWrite, error)) << error;
        ASSERT_EQ(db.ExecuteWithError("DROP TRIGGER RefusePass"), "");
    }
    Global::ResetToDefaults();
    LaunchAndSettle();
    EXPECT_EQ(SaveCount("SELECT count(*) AS n FROM SkillCollection"), CatalogueSkills());
    EXPECT_EQ(SaveCount("SELECT count(*) AS n FROM BattlePassData"), AppManager::kPassCategories);
    EXPECT_EQ(SaveCount("SELECT count(*) AS n FROM InGameCharStat WHERE Selected = 1"), 1);
}

}  // namespace

namespace {

// Selections stored in a hand-edited save that the start-up must not follow.
struct HostileSelection {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* sql;
};

// Failures read with the case's name, not its bytes.
void PrintTo(const HostileSelection& value, std::ostream* out) { *out << value.name; }

// The base is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class HostileSelectionTest : public SeedingRepairTest, public ::testing::WithParamInterface<HostileSelection> {};

// The first launch makes a complete save, so the edit is the only thing wrong with it at the
// second. Without a usable selection the hero falls back to 0, while the mount and both pets
// become -1.
TEST_P(HostileSelectionTest, CountsAsNoSelection) {
    LaunchAndSettle();
    harness.Shutdown();
    {
        engine::Database db;
        std::string error;
        ASSERT_TRUE(db.Open(harness.files.SavePath(), engine::OpenMode::ReadWrite, error)) << error;
        ASSERT_EQ(db.ExecuteWithError(GetParam().sql), "");
    }
    Global::ResetToDefaults();
    LaunchAndSettle();
    EXPECT_EQ(Global::selectedCharId, 0);
    EXPECT_EQ(Global::selectedVehicleID, -1);
    EXPECT_EQ(Global::selectedPet, (std::array<int, 2>{-1, -1}));
}

// Each row spoils one selection. A selected hero with Idx 0, for example, becomes 77. Idx 5
// appears twice, once with Type 0 and once with Type 1 and a Grade of 9.
INSTANTIATE_TEST_SUITE_P(
    Rows, HostileSelectionTest,
    ::testing::Values(
        HostileSelection{"HeroBeyondTheCatalogue", "UPDATE InGameCharStat SET Idx = Idx + 77 WHERE Selected = 1"},
        HostileSelection{"UnknownMount", "INSERT INTO PetInven (Idx, Type, Grade, Accom) VALUES (999, 0, 1, 1)"},
        HostileSelection{"PetRiddenAsMount", "INSERT INTO PetInven (Idx, Type, Grade, Accom) VALUES (5, 0, 1, 1)"},
        HostileSelection{"PetOfGradeNine", "INSERT INTO PetInven (Idx, Type, Grade, Accom) VALUES (5, 1, 9, 1)"},
        HostileSelection{"NegativePet", "INSERT INTO PetInven (Idx, Type, Grade, Accom) VALUES (-4, 1, 0, 1)"}),
    [](const ::testing::TestParamInfo<HostileSelection>& info) { return std::string(info.param.name); });

}  // namespace
