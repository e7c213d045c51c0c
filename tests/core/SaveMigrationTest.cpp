/*
 * Opens save databases with old or empty schemas through BoxManager and checks that its
 * TryCreateTable operations create what is missing without losing stored rows. OpenSave has to
 * come first, because the other helpers work on the opened database. CreateAll then runs each
 * listed operation and reports the tables created, while Columns reads the resulting layout from
 * SQLite itself. Running the operations a second time must change nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/BoxManager.h"
#include "tests/engine/db/TempDatabase.h"

namespace {

// Row type for Columns(). The field name has to match the alias in the query, "AS Names".
struct ColumnList {
    std::string Names;
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"Names", &ColumnList::Names}};
    }
};

// Reads back the CREATE statement that SQLite keeps for a table in sqlite_master.
struct TableSql {
    std::string sql;
    static constexpr auto Fields() { return std::tuple{engine::Field{"sql", &TableSql::sql}}; }
};

using CreateOperation = bool (BoxManager::*)();

// CreateAll reports in this order, and the expected list for the old save follows it. The names
// are only labels for the report; a table missing from this list is not covered by the checks on
// CreateAll.
const std::vector<std::pair<const char*, CreateOperation>> kCreations{
    {"GameSetting", &BoxManager::TryCreateTable_GameSetting},
    {"InGameCharStat", &BoxManager::TryCreateTable_Char},
    {"Inventory", &BoxManager::TryCreateTable_Inventory},
    {"SkillCollection", &BoxManager::TryCreateTable_SkillCollection},
    {"Goods", &BoxManager::TryCreateTable_Goods},
    {"BestScore", &BoxManager::TryCreateTable_BestScore},
    {"PetInven", &BoxManager::TryCreateTable_PetInven},
    {"AdsData", &BoxManager::TryCreateTable_AdsData},
    {"Login", &BoxManager::TryCreateTable_Login},
    {"BattlePassData", &BoxManager::TryCreateTable_BattlePassData},
    {"EXPData", &BoxManager::TryCreateTable_EXPData},
    {"EggInven", &BoxManager::TryCreateTable_EggInven},
    {"Incubator", &BoxManager::TryCreateTable_Incubator},
};

class SaveMigrationTest : public ::testing::Test {
protected:
    // Writes the old schema into a new file first and only then lets BoxManager open it, so
    // BoxManager meets it as an existing save.
    void OpenSave(std::initializer_list<std::string_view> oldSchema) {
        CreateDatabase(dir.File("save.db"), oldSchema);
        std::string error;
        ASSERT_TRUE(box.Open(dir.File("save.db"), error)) << error;
    }

    // Names of the tables whose creation operation reported "created now".
    std::vector<std::string> CreateAll() {
        // An operation returns true only for a table it has just created. For a table that was
        // already there it returns false, even if it added columns to it.
        std::vector<std::string> created;
        for (const auto& [table, create] : kCreations) {
            if ((box.*create)()) created.emplace_back(table);
        }
        return created;
    }

    // Gives the column names in one comma-separated string, so one comparison checks both presence
    // and order. An aggregate query yields one row, which is why the result is dereferenced
    // directly.
    std::string Columns(const std::string& table) {
        return box.Db()
            .QueryFirst<ColumnList>("SELECT group_concat(name, ',') AS Names FROM pragma_table_info(?)",
                                    table)
            ->Names;
    }

    // Declared before `box` and therefore destroyed after it, so BoxManager is gone before the
    // directory that holds its file.
    TempDir dir;
    BoxManager box;
};

TEST_F(SaveMigrationTest, FreshSaveGetsEveryTableOnce) {
    OpenSave({});
    EXPECT_EQ(CreateAll().size(), kCreations.size());
    // The second run finds all 13 tables in place and must report none of them.
    EXPECT_TRUE(CreateAll().empty());
    // The save template writes this table with the same text.
    EXPECT_EQ(box.Db()
                  .QueryFirst<TableSql>("SELECT sql FROM sqlite_master WHERE name = 'BattlePassData'")
                  ->sql,
              "CREATE TABLE 'BattlePassData' ('Category' INTEGER, 'Pass' INTEGER, "
              "'GetNormalReward' TEXT, 'GetExtraReward' TEXT, 'CompletePass' INTEGER)");
    EXPECT_EQ(Columns("InGameCharStat"),
              "Idx,Name,Level,Exp,ATK,ATKSPD,DEF,SPD,MaxHP,EvadeProb,CritProb,CritDMG,"
              "DecrCoolDown,Range,Selected,StatPoint");
}

// The four old tables each lack columns of today: InGameCharStat has no Exp or StatPoint,
// BestScore no TodayKillEnemy, Login no LastLoginDay, and GameSetting stops at Vibrate. Their rows
// hold distinctive values, so a table rebuilt empty would be noticed.
TEST_F(SaveMigrationTest, OldSaveGetsMissingColumnsAndKeepsItsValues) {
    OpenSave({
        "CREATE TABLE GameSetting (BGM INTEGER, SFX INTEGER, JoyStickPos INTEGER, "
        "JoyStickSize INTEGER, Vibrate INTEGER)",
        "INSERT INTO GameSetting VALUES (1, 0, 1, 2, 1)",
        "CREATE TABLE InGameCharStat (Idx INTEGER, Name TEXT, Level INTEGER, ATK NUMERIC, "
        "ATKSPD NUMERIC, DEF NUMERIC, SPD NUMERIC, MaxHP NUMERIC, EvadeProb NUMERIC, "
        "CritProb NUMERIC, CritDMG NUMERIC, DecrCoolDown NUMERIC, Range NUMERIC, "
        "Selected INTEGER, PRIMARY KEY(Idx))",
        "INSERT INTO InGameCharStat VALUES (0, '검사', 4, 12.5, 1, 3, 2, 100, 5, 0, 0, 0, 1.5, 1)",
        "CREATE TABLE BestScore (Stage INTEGER, BasicTime TEXT, HardTime TEXT, ExtremeTime TEXT, "
        "HellTime TEXT, BasicLevel INTEGER, HardLevel INTEGER, ExtremeLevel INTEGER, "
        "HellLevel INTEGER, Clear INTEGER, LastClear INTEGER, KillEnemy INTEGER)",
        "INSERT INTO BestScore VALUES (1, '12:34', '00:00', '00:00', '00:00', 20, 0, 0, 0, 1, 1, 345)",
        "CREATE TABLE Login (LastLoginTime TEXT, LastInvenCount INTEGER, LastSkillCount INTEGER, "
        "FirstLogin INTEGER)",
        "INSERT INTO Login VALUES ('2024-03-05 23:59:59', 7, 3, 1)",
    });

    // Of the 13 tables 4 exist already, so 9 are reported. The 4 gain columns but do not count as
    // created.
    EXPECT_EQ(CreateAll(), (std::vector<std::string>{"Inventory", "SkillCollection", "Goods",
                                                     "PetInven", "AdsData", "BattlePassData",
                                                     "EXPData", "EggInven", "Incubator"}));

    const auto setting = box.GetSetting();
    ASSERT_TRUE(setting);
    // The last 0 is SkipDrawEffect, which the old row never had: an added column reads as zero.
    EXPECT_EQ(std::tie(setting->BGM, setting->SFX, setting->JoyStickPos, setting->JoyStickSize,
                       setting->Vibrate, setting->SkipDrawEffect),
              std::make_tuple(1, 0, 1, 2, 1, 0));
    const auto hero = box.GetStat(0);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Name, "검사");
    EXPECT_EQ(hero->Level, 4);
    // 12.5 and 1.5 are exact in binary, so comparing floats for equality is sound here.
    EXPECT_EQ(hero->ATK, 12.5f);
    EXPECT_EQ(hero->Range, 1.5f);
    EXPECT_EQ(hero->Selected, 1);
    EXPECT_EQ(hero->Exp, 0);
    EXPECT_EQ(hero->StatPoint, 0);
    const auto score = box.GetBestScore();
    ASSERT_TRUE(score);
    EXPECT_EQ(score->BasicTime, "12:34");
    EXPECT_EQ(score->KillEnemy, 345);
    EXPECT_EQ(score->TodayKillEnemy, 0);
    const auto login = box.GetLastLoginData();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->LastLoginTime, "2024-03-05 23:59:59");
    EXPECT_EQ(login->LastInvenCount, 7);
    EXPECT_EQ(login->LastLoginDay, 0);

    // The layouts are recorded after the first run and compared after a second one. SQLite refuses
    // to add a column that exists, so each operation has to look before it adds.
    const std::vector<std::string> migrated{"GameSetting", "InGameCharStat", "BestScore", "Login"};
    std::vector<std::string> before;
    for (const auto& table : migrated) before.push_back(Columns(table));
    EXPECT_TRUE(CreateAll().empty());
    for (std::size_t i = 0; i < migrated.size(); ++i) EXPECT_EQ(Columns(migrated[i]), before[i]);
    // The five old columns keep their places and the six new ones follow at the end.
    EXPECT_EQ(before[0],
              "BGM,SFX,JoyStickPos,JoyStickSize,Vibrate,SkipDrawEffect,ScreenShakeOff,ReducedFlash,"
              "DamageNumbersOff,LargeText,SafeOutline");
    EXPECT_EQ(before[3], "LastLoginTime,LastInvenCount,LastSkillCount,FirstLogin,LastLoginDay");
}

// Exp and StatPoint have to be checked one by one. This save already has Exp, so only StatPoint
// may be added and the 42 must stay. The battle stats it also lacks are not filled in, as the
// column list shows.
TEST_F(SaveMigrationTest, SaveLackingOnlyStatPointKeepsExp) {
    OpenSave({
        "CREATE TABLE InGameCharStat (Idx INTEGER, Name TEXT, Level INTEGER, Exp INTEGER, "
        "Selected INTEGER, PRIMARY KEY(Idx))",
        "INSERT INTO InGameCharStat VALUES (0, '궁수', 3, 42, 1)",
    });
    EXPECT_FALSE(box.TryCreateTable_Char());
    EXPECT_EQ(Columns("InGameCharStat"), "Idx,Name,Level,Exp,Selected,StatPoint");
    const auto hero = box.GetStat(0);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Exp, 42);
    EXPECT_EQ(hero->StatPoint, 0);
}

// With no row to look at, the missing column can only be found from the table's schema. The result
// is still false, because the table existed.
TEST_F(SaveMigrationTest, EmptyOldTableStillGetsItsColumn) {
    OpenSave({"CREATE TABLE Login (LastLoginTime TEXT, LastInvenCount INTEGER, "
              "LastSkillCount INTEGER, FirstLogin INTEGER)"});
    EXPECT_FALSE(box.TryCreateTable_Login());
    EXPECT_EQ(Columns("Login"), "LastLoginTime,LastInvenCount,LastSkillCount,FirstLogin,LastLoginDay");
}

}  // namespace
