// The incubators' stored rules: an egg goes in and hatches exactly once, each step in
// one transaction, the ready moment from the game clock.
#include "pets/Hatchery.h"

#include <gtest/gtest.h>

#include <string>

#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "engine/time/DateTime.h"
#include "engine/db/Database.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid date and time.
engine::DateTime At(const char* text) { return *engine::DateTime::Parse(text); }

// A failed assertion leaves this helper but not its caller, which goes on with whatever was
// created.
void CreateDatabase(const std::string& path, std::initializer_list<std::string_view> statements) {
    engine::Database database;
    std::string error;
    ASSERT_TRUE(database.Open(path, engine::OpenMode::ReadWriteCreate, error)) << error;
    for (const std::string_view sql : statements) ASSERT_EQ(database.ExecuteWithError(sql), "") << sql;
}

// A pet table with one accompanying pet, so that every hatch gives the same pet.
class HatcheryTest : public ::testing::Test {
protected:
    // The test gets its own pet file with one row of type 1, so a hatch has a single candidate;
    // the type 0 row is there to be passed over. The values rise with the grade, from 1 at grade 0
    // to 7.5 at grade 5.
    void SetUp() override {
        ASSERT_TRUE(LaunchIntoLobby(harness));
        CreateDatabase(PetData(),
                       {"CREATE TABLE Pet (Idx INTEGER, Type INTEGER, Name TEXT, Grade INTEGER, Stat INTEGER, "
                        "Value NUMERIC, NormalValue NUMERIC, RareValue NUMERIC, HeroValue NUMERIC, "
                        "UniqueValue NUMERIC, EpicValue NUMERIC, LegendValue NUMERIC)",
                        "INSERT INTO Pet VALUES (0, 0, '갈색 말', 0, 4, 1.5, 0, 0, 0, 0, 0, 0)",
                        "INSERT INTO Pet VALUES (4, 1, '불꽃 여우', 0, 1, 0, 1, 2, 3, 4, 5, 7.5)"});
        // This second DBManager reads the test's file and is handed to the hatchery explicitly;
        // saved data still goes through the game's own BoxManager.
        data = harness.world->CreateObject("PetData")->AddComponent<DBManager>();
        std::string error;
        ASSERT_TRUE(data->Db().Open(PetData(), engine::OpenMode::ReadOnly, error)) << error;
        // The stock every test starts from: two eggs of grade 5 and one of grade 2.
        Box().Db().Execute("UPDATE EggInven SET Quantity = 2 WHERE Grade = 5");
        Box().Db().Execute("UPDATE EggInven SET Quantity = 1 WHERE Grade = 2");
    }

    BoxManager& Box() { return *BoxManager::Instance(); }
    // Each call builds a new Hatchery, so whatever one step leaves for the next has to come from
    // the database.
    Hatchery Store() { return Hatchery(Box(), *data); }
    int Eggs(int grade) { return Box().GetEgg(grade)->Quantity; }

    GameHarness harness;
    std::string PetData() { return harness.saveDir.path() + "/pets.db"; }

    DBManager* data = nullptr;
};

TEST_F(HatcheryTest, PuttingAnEggInTakesItAndStoresTheReadyMoment) {
    const auto ready = Store().PutOnEgg(1, 5, At("2026-12-23 10:00:00"));
    ASSERT_TRUE(ready);
    // The wait is thirty minutes from the moment passed in.
    EXPECT_EQ(*ready, "2026-12-23 10:30:00");
    EXPECT_EQ(Eggs(5), 1);
    const auto stored = Box().GetIncubator(1);
    EXPECT_EQ(stored->PutOn, 1);
    EXPECT_EQ(stored->Grade, 5);
    EXPECT_EQ(stored->Time, "2026-12-23 10:30:00");
}

TEST_F(HatcheryTest, AnIncubatorInUseOrAMissingEggRefuses) {
    ASSERT_TRUE(Store().PutOnEgg(0, 2, At("2026-12-23 10:00:00")));
    // Incubator 0 is already warming an egg, and the refusal must not cost a grade 5 egg.
    EXPECT_FALSE(Store().PutOnEgg(0, 5, At("2026-12-23 10:00:00")));
    EXPECT_EQ(Eggs(5), 2);
    // The single grade 2 egg went into incubator 0, so the free incubator 1 has nothing to take.
    EXPECT_FALSE(Store().PutOnEgg(1, 2, At("2026-12-23 10:00:00")));
    // Index 3 is refused although grade 5 eggs are left.
    EXPECT_FALSE(Store().PutOnEgg(3, 5, At("2026-12-23 10:00:00")));
    EXPECT_EQ(Eggs(5), 2);
}

TEST_F(HatcheryTest, HatchingTheSamePetTwiceStacksAndEmptiesTheIncubator) {
    for (int index : {0, 1}) ASSERT_TRUE(Store().PutOnEgg(index, 5, At("2026-12-23 10:00:00")));
    const auto first = Store().Hatch(0);
    const auto second = Store().Hatch(1);
    ASSERT_TRUE(first && second);
    // Both eggs give the same pet in the same grade, so the second hatch raises the quantity to 2
    // and the list keeps one entry.
    EXPECT_EQ(second->Quantity, 2);
    EXPECT_EQ(Box().GetPetListType(1).size(), 1u);
    EXPECT_EQ(Box().GetIncubator(0)->PutOn, 0);
    EXPECT_EQ(Box().GetIncubator(0)->Grade, -1);
    // The incubator was emptied by the first hatch, with PutOn 0 and Grade -1, so hatching it
    // again must give no pet.
    EXPECT_FALSE(Store().Hatch(0));
}

TEST_F(HatcheryTest, ALegendaryEggGivesTheLegendaryValue) {
    ASSERT_TRUE(Store().PutOnEgg(2, 5, At("2026-12-23 10:00:00")));
    const auto pet = Store().Hatch(2);
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->Grade, 5);
    // Grade 5 picks the LegendValue column, 7.5; the row's plain Value column is 0.
    EXPECT_FLOAT_EQ(pet->Value, 7.5f);
    EXPECT_EQ(pet->Level, 1);
    EXPECT_EQ(pet->Accom, 0);
}

// An empty time must not fail to parse or leave the egg waiting for good; the moment it yields is
// not later than the given clock.
TEST_F(HatcheryTest, AnEmptyStoredTimeIsReadyAtOnce) {
    Incubator incubator{.Grade = 3, .Time = "", .PutOn = 1};
    EXPECT_LE(Hatchery::ReadyMoment(incubator), At("2026-12-23 10:00:00"));
}

TEST_F(HatcheryTest, AFailedHatchKeepsTheEgg) {
    ASSERT_TRUE(Store().PutOnEgg(0, 5, At("2026-12-23 10:00:00")));
    // The trigger aborts the insert of the hatched pet, failing the hatch partway. The incubator
    // must then still hold its egg, which needs both changes to be in one transaction.
    ASSERT_EQ(Box().Db().ExecuteWithError("CREATE TRIGGER fail BEFORE INSERT ON PetInven "
                                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
              "");
    EXPECT_FALSE(Store().Hatch(0));
    EXPECT_EQ(Box().GetIncubator(0)->PutOn, 1);
    EXPECT_EQ(Box().GetIncubator(0)->Grade, 5);
    EXPECT_TRUE(Box().GetPetListType(1).empty());
}

TEST_F(HatcheryTest, AFailedPutOnKeepsTheEggInTheStore) {
    // Here the incubator's update fails, so the egg count must be back at 2 and the incubator
    // still empty.
    ASSERT_EQ(Box().Db().ExecuteWithError("CREATE TRIGGER fail BEFORE UPDATE ON Incubator "
                                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
              "");
    EXPECT_FALSE(Store().PutOnEgg(0, 5, At("2026-12-23 10:00:00")));
    EXPECT_EQ(Eggs(5), 2);
    EXPECT_EQ(Box().GetIncubator(0)->PutOn, 0);
}

}  // namespace
