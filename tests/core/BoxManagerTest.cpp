/*
 * Runs BoxManager's calls against real SQLite files and checks what they leave in the save. Before
 * each test the fixture resets Global, builds a small game database and a save database in a
 * temporary directory, opens both and creates the tables. The test then seeds rows, makes its call
 * and reads the result back through getters or raw SQL on the same connection. Several tests also
 * seed a neighbouring row, such as another hero or category, which has to stay as it was.
 */
#include "core/BoxManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "core/DBManager.h"
#include "core/Global.h"
#include "tests/engine/db/TempDatabase.h"

namespace {

// GetAdsDate gives this text for a newly created row and for a position outside the rows.
constexpr const char* kLongAgo = "1900-01-01 00:00:00";

// The field list binds the column named N, so a query read into this type has to alias its result
// AS N.
struct Count {
    int N = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field{"N", &Count::N}}; }
};

EquipStat Item(const std::string& name, int slot = 0, float atk = 0.0f) {
    EquipStat item;
    item.Name = name;
    item.Slot = slot;
    item.ATK = atk;
    return item;
}

// The position in the vector is the stat ID that SetCharStat takes: 0 is Level, 1 is ATK, 10 is
// Range. Reordering the entries breaks the tests that index by ID.
std::vector<float> HeroStats(const InGameCharStat& hero) {
    return {static_cast<float>(hero.Level), hero.ATK, hero.ATKSPD, hero.DEF, hero.SPD, hero.MaxHP,
            hero.EvadeProb, hero.CritProb, hero.CritDMG, hero.DecrCoolDown, hero.Range};
}

// Indexed by SetItemStat's stat ID, which differs from the hero's numbering: 2 is DEF here but
// ATKSPD there.
std::vector<float> ItemStats(const EquipStat& item) {
    return {static_cast<float>(item.Level), item.ATK, item.DEF, item.HP, item.ATKSPD,
            item.MoveSpeed, item.EvadeProb, item.CritProb, item.CritDMG, item.DecrCoolDown};
}

class BoxManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests change Global::selectedCharId, which outlives the fixture, so it is put back
        // before each one.
        Global::ResetToDefaults();
        // Mount 2 adds 1.5 to stat 4 (SPD) and mount 3 adds 2 to stat 1 (ATK). DrawData has rows
        // for levels 3, 4, 9 and 10 only; the test without level data relies on 5 being absent.
        CreateDatabase(dir.File("gamedata.db"), {
            "CREATE TABLE Pet (Idx INTEGER, Type INTEGER, Name TEXT, Grade INTEGER, Stat INTEGER, "
            "Value NUMERIC, NormalValue NUMERIC, RareValue NUMERIC, HeroValue NUMERIC, "
            "UniqueValue NUMERIC, EpicValue NUMERIC, LegendValue NUMERIC)",
            "INSERT INTO Pet VALUES (2, 0, '갈색 말', 0, 4, 1.5, 0, 0, 0, 0, 0, 0)",
            "INSERT INTO Pet VALUES (3, 0, '전투마', 0, 1, 2, 0, 0, 0, 0, 0, 0)",
            "CREATE TABLE DrawData (Level INTEGER, Exp INTEGER, NormalProb NUMERIC)",
            "INSERT INTO DrawData VALUES (3, 50, 90), (4, 60, 80), (9, 100, 10), (10, 200, 5)",
        });
        // Only these two tables are written out by hand; the other save tables come from the
        // TryCreateTable calls below.
        CreateDatabase(dir.File("save.db"), {
            "CREATE TABLE EquipData (CharIdx INTEGER, EquipSlot INTEGER, Slot INTEGER, ID INTEGER, "
            "Name TEXT, Type INTEGER, Grade INTEGER, ATK NUMERIC, DEF NUMERIC, HP NUMERIC, "
            "ATKSPD NUMERIC, MoveSpeed NUMERIC, EvadeProb NUMERIC, CritProb NUMERIC, "
            "CritDMG NUMERIC, DecrCoolDown NUMERIC, Level INTEGER, Cost INTEGER)",
            "CREATE TABLE Quest (Category INTEGER, Idx INTEGER, Title TEXT, Desc TEXT, "
            "Mission TEXT, RewardType INTEGER, Reward INTEGER, ShowPopup INTEGER, Count INTEGER, "
            "NeedCount INTEGER, GetReward INTEGER, Progress INTEGER)",
        });
        std::string error;
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on a
        // database that did not open.
        ASSERT_TRUE(gameData.Open(dir.File("gamedata.db"), error)) << error;
        ASSERT_TRUE(box.Open(dir.File("save.db"), error)) << error;
        box.SetGameData(&gameData);
        for (auto create : {&BoxManager::TryCreateTable_GameSetting, &BoxManager::TryCreateTable_Char,
                            &BoxManager::TryCreateTable_Inventory,
                            &BoxManager::TryCreateTable_SkillCollection,
                            &BoxManager::TryCreateTable_Goods, &BoxManager::TryCreateTable_BestScore,
                            &BoxManager::TryCreateTable_PetInven, &BoxManager::TryCreateTable_AdsData,
                            &BoxManager::TryCreateTable_Login,
                            &BoxManager::TryCreateTable_BattlePassData,
                            &BoxManager::TryCreateTable_EXPData, &BoxManager::TryCreateTable_EggInven,
                            &BoxManager::TryCreateTable_Incubator}) {
            ASSERT_TRUE((box.*create)());
        }
    }

    // ExecuteWithError returns the error text, empty on success. A failing ASSERT leaves only this
    // helper, so the calling test carries on.
    void Sql(std::string_view sql) { ASSERT_EQ(box.Db().ExecuteWithError(sql), "") << sql; }

    // COUNT(*) without grouping yields one row even for an empty table, which is why the result is
    // dereferenced unchecked.
    int Rows(const std::string& table) {
        return box.Db().QueryFirst<Count>("SELECT COUNT(*) AS N FROM " + table)->N;
    }

    // NewCharacter stores Level 1 and Selected 0, so both are set afterwards by a direct update.
    // That bypasses SetSelectedChar: Global is not changed, and several heroes can be marked
    // selected at once.
    void AddHero(int idx, int level, float spd, int selected) {
        CharStat stat;
        stat.SPD = spd;
        box.NewCharacter(idx, stat);
        box.Db().Execute("UPDATE InGameCharStat SET Level = ?, Selected = ? WHERE Idx = ?", level,
                         selected, idx);
    }

    std::vector<std::string> InventoryNames() {
        std::vector<std::string> names;
        for (const auto& item : box.GetInvenList()) names.push_back(item.Name);
        return names;
    }

    std::vector<int> InventoryPositions() {
        std::vector<int> positions;
        for (const auto& item : box.GetInvenList()) positions.push_back(item.InvenIdx);
        return positions;
    }

    // Members are destroyed in reverse order, so box goes before the gameData it points to, and
    // the directory goes last, after both databases are closed.
    TempDir dir;
    DBManager gameData;
    BoxManager box;
};

TEST_F(BoxManagerTest, AddItemAppendsAtItemCountWithLevelAtLeastOne) {
    EquipStat first = Item("검");
    box.AddItem(first);
    EXPECT_EQ(first.Level, 1);
    const auto stored = box.GetItemWithInvenID(0);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Name, "검");
    EXPECT_EQ(stored->Level, 1);
    // Position 0 is taken, the loop fills 1 to 11, and the next item must land at 12. Level 4 is
    // preset to show that a level above one is stored unchanged.
    for (int i = 1; i < 12; ++i) {
        EquipStat item = Item("item" + std::to_string(i));
        item.Level = 4;
        box.AddItem(item);
    }
    EquipStat twelfth = Item("방패");
    box.AddItem(twelfth);
    const auto last = box.GetItemWithInvenID(12);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Name, "방패");
    EXPECT_EQ(box.GetItemWithInvenID(11)->Level, 4);
}

TEST_F(BoxManagerTest, CompactInventoryRenumbersInOldOrder) {
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        EquipStat item = Item(name);
        box.AddItem(item);
    }
    // Position 1 is given twice and 40 does not exist, so only b and e go. The return value is the
    // number of items left: 6 - 2 = 4.
    EXPECT_EQ(box.CompactInventory({4, 1, 1, 40}), 4);
    EXPECT_EQ(InventoryNames(), (std::vector<std::string>{"a", "c", "d", "f"}));
    EXPECT_EQ(InventoryPositions(), (std::vector<int>{0, 1, 2, 3}));
    // AddItem uses the item count as the next position, here 4. A gap left by the compaction would
    // make that number clash with an existing item.
    EquipStat added = Item("g");
    box.AddItem(added);
    EXPECT_EQ(InventoryPositions(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(box.CompactInventory({0, 1, 2, 3, 4}), 0);
    EXPECT_EQ(Rows("Inventory"), 0);
}

TEST_F(BoxManagerTest, CompactInventoryIsAllOrNothing) {
    for (const char* name : {"a", "b", "c", "d"}) {
        EquipStat item = Item(name);
        box.AddItem(item);
    }
    // A write that fails halfway through the renumbering.
    Sql("CREATE TRIGGER FailMove BEFORE UPDATE OF InvenIdx ON Inventory WHEN NEW.InvenIdx = 1 "
        "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
    // Without a, item c has to move from 2 to 1, which the trigger aborts. The result is empty
    // rather than a count, and the deletion of a must be undone along with the moves.
    EXPECT_EQ(box.CompactInventory({0}), std::nullopt);
    EXPECT_EQ(InventoryNames(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(InventoryPositions(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(BoxManagerTest, AddPetStacksSameGradeAndStoresGradeValue) {
    Pet pet;
    pet.Idx = 5;
    pet.Type = 1;
    pet.Name = "요정";
    pet.Stat = 6;
    pet.NormalValue = 1.0f;
    pet.EpicValue = 4.5f;
    pet.Grade = 4;
    box.AddPet(pet);
    box.AddPet(pet);
    // Pets stack by Idx and Grade together. The two grade 4 calls share one row with Quantity 2
    // and take EpicValue 4.5, while grade 0 opens a second row with NormalValue 1.
    pet.Grade = 0;
    box.AddPet(pet);
    EXPECT_EQ(Rows("PetInven"), 2);
    const auto epic = box.GetPet(5, 4);
    ASSERT_TRUE(epic);
    EXPECT_EQ(std::tie(epic->Quantity, epic->Level, epic->Accom, epic->Stat),
              std::make_tuple(2, 1, 0, 6));
    EXPECT_EQ(epic->Value, 4.5f);
    EXPECT_EQ(box.GetPet(5, 0)->Value, 1.0f);
}

TEST_F(BoxManagerTest, HighPricePetIsTheBestGradeOfThatType) {
    Sql("INSERT INTO PetInven (Idx, Type, Grade, Name) VALUES (8, 1, 3, 'pet'), (1, 0, 1, 'pony'), "
        "(2, 0, 3, 'horse'), (3, 0, 3, 'second horse')");
    // Two type 0 pets tie at grade 3 and the one with the lower Idx is returned. The type 1 pet of
    // the same grade must not be considered, and a type without pets gives an empty result.
    const auto mount = box.GetHighPricePet(0);
    ASSERT_TRUE(mount);
    EXPECT_EQ(mount->Name, "horse");
    EXPECT_FALSE(box.GetHighPricePet(2));
}

TEST_F(BoxManagerTest, SetCharStatWritesTheColumnOfTheHeroStatId) {
    AddHero(0, 5, 3.0f, 1);
    AddHero(1, 5, 3.0f, 0);
    const auto before = HeroStats(*box.GetStat(0));
    for (int statID = 1; statID <= 10; ++statID) {
        SCOPED_TRACE(statID);
        box.SetCharStat(0, statID, 12.5f);
        auto expected = before;
        expected[static_cast<std::size_t>(statID)] = 12.5f;
        EXPECT_EQ(HeroStats(*box.GetStat(0)), expected);
        // Putting the old value back keeps every pass comparable with the same starting vector.
        box.SetCharStat(0, statID, before[static_cast<std::size_t>(statID)]);
    }
    // Stat 0 is added to the level instead of replacing it: 5 + 2 = 7.
    box.SetCharStat(0, 0, 2.0f);
    EXPECT_EQ(box.GetStat(0)->Level, 7);
    // IDs outside 0 to 10 are ignored, and hero 1 has kept its starting values throughout.
    box.SetCharStat(0, 11, 9.0f);
    box.SetCharStat(0, -1, 9.0f);
    auto leveled = before;
    leveled[0] = 7.0f;
    EXPECT_EQ(HeroStats(*box.GetStat(0)), leveled);
    EXPECT_EQ(HeroStats(*box.GetStat(1)), before);
}

TEST_F(BoxManagerTest, SetItemStatWritesInventoryOrSelectedHeroSlot) {
    for (int i = 0; i < 5; ++i) {
        EquipStat item = Item("item" + std::to_string(i));
        box.AddItem(item);
    }
    // With slots 0 to 7 all present for a hero, index 3 of GetEquipList is slot 3.
    for (int hero = 0; hero < 2; ++hero) {
        for (int slot = 0; slot < 8; ++slot) {
            box.Db().Execute("INSERT INTO EquipData (CharIdx, EquipSlot, Level) VALUES (?, ?, 1)",
                             hero, slot);
        }
    }
    Global::selectedCharId = 1;
    const auto inventoryBefore = ItemStats(*box.GetItemWithInvenID(3));
    const auto slotBefore = ItemStats(box.GetEquipList(1)[3]);
    for (int statID = 0; statID <= 9; ++statID) {
        SCOPED_TRACE(statID);
        // The last argument picks the target: 0 is the inventory position, 1 the equipment slot of
        // the hero in Global::selectedCharId.
        box.SetItemStat(3, statID, 12.5f, 0);
        box.SetItemStat(3, statID, 12.5f, 1);
        auto inventoryExpected = inventoryBefore;
        auto slotExpected = slotBefore;
        // Level is an integer, so 12.5 is stored as 12. Unlike SetCharStat, stat 0 replaces the
        // level here.
        inventoryExpected[static_cast<std::size_t>(statID)] = statID == 0 ? 12.0f : 12.5f;
        slotExpected[static_cast<std::size_t>(statID)] = statID == 0 ? 12.0f : 12.5f;
        EXPECT_EQ(ItemStats(*box.GetItemWithInvenID(3)), inventoryExpected);
        EXPECT_EQ(ItemStats(box.GetEquipList(1)[3]), slotExpected);
        box.SetItemStat(3, statID, inventoryBefore[static_cast<std::size_t>(statID)], 0);
        box.SetItemStat(3, statID, slotBefore[static_cast<std::size_t>(statID)], 1);
    }
    box.SetItemStat(3, 10, 99.0f, 0);
    EXPECT_EQ(ItemStats(*box.GetItemWithInvenID(3)), inventoryBefore);
    EXPECT_EQ(ItemStats(*box.GetItemWithInvenID(2)), inventoryBefore);
    EXPECT_EQ(ItemStats(box.GetEquipList(0)[3]), slotBefore);
}

TEST_F(BoxManagerTest, EggCountNeverGoesBelowZero) {
    Sql("INSERT INTO EggInven VALUES (0, 0), (1, 2)");
    box.RemoveEgg(0);
    EXPECT_EQ(box.GetEgg(0)->Quantity, 0);
    // Had the removal taken egg 0 to -1, this add would bring it to 0 and not to the expected 1.
    // Egg 1 goes 2 + 1 - 1 = 2.
    box.AddEgg(0);
    box.AddEgg(1);
    box.RemoveEgg(1);
    EXPECT_EQ(box.GetEgg(0)->Quantity, 1);
    EXPECT_EQ(box.GetEgg(1)->Quantity, 2);
}

TEST_F(BoxManagerTest, SummonLevelUpGainsAtMostOneLevelUpToTen) {
    // DrawData needs: level 3 → 50, 4 → 60, 9 → 100, 10 → 200.
    const struct {
        // From level 9, 80 + 50 = 130 pays the 100 and leaves 30 at level 10. At level 10, a gain
        // that would reach 200 is dropped (150 + 60 stays 150), while a smaller one is kept. From
        // level 3, 210 - 50 = 160 stays at level 4 although that exceeds the next 60. Level 12 is
        // treated as 10. The INT_MAX case passes the 32-bit range before the 50 is subtracted, so
        // the sum needs a wider type.
        int level, exp, gain, expectedLevel, expectedExp;
    } cases[] = {
        {9, 80, 50, 10, 30},   {10, 150, 60, 10, 150}, {10, 150, 20, 10, 170},
        {3, 10, 20, 3, 30},    {3, 10, 200, 4, 160},   {12, 0, 10, 10, 10},
        {3, INT_MAX, 1, 4, INT_MAX - 49},
    };
    Sql("INSERT INTO EXPData VALUES (1, 0, 0, 0, 0, 0)");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.exp << " +" << c.gain);
        box.Db().Execute("UPDATE EXPData SET EquipSummonLv = ?, EquipSummonExp = ?, "
                         "PetSummonLv = ?, PetSummonExp = ?",
                         c.level, c.exp, c.level, c.exp);
        EXPECT_TRUE(box.EquipSummonLevelup(c.gain));
        auto stored = box.GetExpData();
        EXPECT_EQ(std::tie(stored->EquipSummonLv, stored->EquipSummonExp),
                  std::tie(c.expectedLevel, c.expectedExp));
        // The equipment call must leave the pet columns alone; they change only with the pet call
        // below.
        EXPECT_EQ(std::tie(stored->PetSummonLv, stored->PetSummonExp), std::tie(c.level, c.exp));
        EXPECT_TRUE(box.PetSummonLevelup(c.gain));
        stored = box.GetExpData();
        EXPECT_EQ(std::tie(stored->PetSummonLv, stored->PetSummonExp),
                  std::tie(c.expectedLevel, c.expectedExp));
    }
}

TEST_F(BoxManagerTest, SummonLevelUpWithoutLevelDataStoresNothing) {
    // The third and fourth values are the equipment level 5 and its experience 10.
    Sql("INSERT INTO EXPData VALUES (1, 0, 5, 10, 0, 0)");
    EXPECT_FALSE(box.EquipSummonLevelup(100));
    const auto stored = box.GetExpData();
    EXPECT_EQ(std::tie(stored->EquipSummonLv, stored->EquipSummonExp), std::make_tuple(5, 10));
}

TEST_F(BoxManagerTest, AdsRowsAreCreatedOneByOneThenReadByPosition) {
    // GetAdsDate takes a position counted from 0 and inserts the next row when it is asked for the
    // one just past the end, so ascending order matters here.
    for (int idx = 0; idx < 4; ++idx) EXPECT_EQ(box.GetAdsDate(idx), kLongAgo);
    const auto offers = box.Db().Query<AdsData>("SELECT * FROM AdsData ORDER BY Idx");
    ASSERT_EQ(offers.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::tie(offers[i].Idx, offers[i].AdsDate, offers[i].AdsCount),
                  std::make_tuple(i + 1, std::string(kLongAgo), 5));
    }
    // SyncAdsDate takes the stored Idx, counted from 1, so Idx 3 is read back at position 2.
    box.SyncAdsDate(3, "2024-03-06 12:00:00");
    EXPECT_EQ(box.GetAdsDate(2), "2024-03-06 12:00:00");
    // Only four rows are allowed: position 4 gives the default date without inserting a fifth, and
    // so does a negative position.
    EXPECT_EQ(box.GetAdsDate(4), kLongAgo);
    EXPECT_EQ(box.GetAdsDate(-1), kLongAgo);
    EXPECT_EQ(Rows("AdsData"), 4);

    box.ChangeAdsCount(1, 0);
    box.ChangeAdsCount(4, 2);
    EXPECT_TRUE(box.ResetAds());
    for (int idx = 1; idx <= 4; ++idx) EXPECT_EQ(box.GetAdsData(idx)->AdsCount, 5);
}

TEST_F(BoxManagerTest, SelectingAHeroLeavesExactlyOneSelected) {
    AddHero(0, 1, 3.0f, 1);
    // Two heroes start out selected, so clearing just one of them would not be enough.
    AddHero(1, 1, 3.0f, 1);
    AddHero(2, 1, 3.0f, 0);
    EXPECT_TRUE(box.SetSelectedChar(2));
    EXPECT_EQ(Global::selectedCharId, 2);
    const auto selected = box.Db().Query<InGameCharStat>("SELECT * FROM InGameCharStat WHERE Selected = 1");
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].Idx, 2);
}

TEST_F(BoxManagerTest, NewRecordStageStoresThatDifficultyAndAddsKills) {
    box.CreateNewScoreSlot(1);
    box.CreateNewScoreSlot(2);
    const char* times[] = {"10:00", "11:00", "12:00", "13:00", "14:00"};
    // Difficulties 0 to 3 have their own time and level columns. Difficulty 4 has none, yet the
    // call succeeds and its kills count.
    for (int difficult = 0; difficult <= 4; ++difficult) {
        SCOPED_TRACE(difficult);
        EXPECT_TRUE(box.NewRecordStage(2, difficult, times[difficult], 10 + difficult, 5));
    }
    const auto stage = box.GetBestScore(2);
    ASSERT_TRUE(stage);
    EXPECT_EQ(std::tie(stage->BasicTime, stage->HardTime, stage->ExtremeTime, stage->HellTime),
              std::make_tuple("10:00", "11:00", "12:00", "13:00"));
    EXPECT_EQ(std::tie(stage->BasicLevel, stage->HardLevel, stage->ExtremeLevel, stage->HellLevel),
              std::make_tuple(10, 11, 12, 13));
    // Kills go to the first row and not to the stage played: five calls of 5 make 25.
    EXPECT_EQ(stage->KillEnemy, 0);
    EXPECT_EQ(box.GetBestScore()->KillEnemy, 25);
    EXPECT_EQ(box.GetBestScore(1)->BasicTime, "00:00");

    // Adding 5 to INT_MAX - 1 has to stop at INT_MAX instead of wrapping to a negative count.
    box.Db().Execute("UPDATE BestScore SET KillEnemy = ? WHERE rowid = 1", INT_MAX - 1);
    box.NewRecordStage(2, 0, "10:00", 10, 5);
    EXPECT_EQ(box.GetBestScore()->KillEnemy, INT_MAX);
}

TEST_F(BoxManagerTest, FirstLookUpOfAStageCreatesItsRow) {
    // The first call inserts the row but still returns empty, so a caller sees the defaults only
    // from its second call on.
    EXPECT_FALSE(box.GetBestScore(7));
    const auto created = box.GetBestScore(7);
    ASSERT_TRUE(created);
    EXPECT_EQ(std::tie(created->HellTime, created->Clear, created->TodayKillEnemy),
              std::make_tuple("00:00", 0, 0));
    EXPECT_EQ(Rows("BestScore"), 1);
}

TEST_F(BoxManagerTest, RidingAMountMovesItsStatFromTheHeroSpeed) {
    AddHero(0, 1, 3.0f, 1);
    Sql("INSERT INTO PetInven (Idx, Type, Grade, Accom) VALUES (2, 0, 0, 0), (2, 0, 1, 0), "
        "(3, 0, 0, 0)");
    // The flag is set on both grades of mount 2, but the bonus counts once: 3 + 1.5 = 4.5.
    // Dismounting subtracts it again.
    EXPECT_TRUE(box.SetAccomPet(2, 1));
    EXPECT_EQ(box.GetStat(0)->SPD, 4.5f);
    EXPECT_EQ(box.Db().Query<Pet>("SELECT * FROM PetInven WHERE Accom = 1").size(), 2u);
    EXPECT_TRUE(box.SetAccomPet(2, 0));
    EXPECT_EQ(box.GetStat(0)->SPD, 3.0f);
    EXPECT_FALSE(box.AccomPet(0, 1));

    // Mount 3 raises ATK, still counted from the hero's SPD.
    EXPECT_TRUE(box.SetAccomPet(3, 1));
    // The hero's speed 3 plus the mount's 2 gives 5, and SPD itself is not touched.
    EXPECT_EQ(box.GetStat(0)->ATK, 5.0f);
    EXPECT_EQ(box.GetStat(0)->SPD, 3.0f);
}

TEST_F(BoxManagerTest, MountWithoutGameDataOrHeroChangesNothing) {
    Sql("INSERT INTO PetInven (Idx, Type, Grade, Accom) VALUES (2, 0, 0, 0), (9, 0, 0, 0)");
    EXPECT_FALSE(box.SetAccomPet(2, 1));  // no hero is selected
    EXPECT_FALSE(box.SetAccomPet(9, 1));  // not in the game data
    // The refused calls must not have left a pet flagged as ridden either.
    EXPECT_FALSE(box.AccomPet(0, 1));
    // A second manager on the same save file, without SetGameData, has nowhere to look up the
    // mount's stat. The hero is added first so that a missing hero cannot be the reason for the
    // refusal.
    BoxManager withoutGameData;
    std::string error;
    ASSERT_TRUE(withoutGameData.Open(dir.File("save.db"), error)) << error;
    AddHero(0, 1, 3.0f, 1);
    EXPECT_FALSE(withoutGameData.SetAccomPet(2, 1));
    EXPECT_FALSE(box.AccomPet(0, 1));
    EXPECT_EQ(box.GetStat(0)->SPD, 3.0f);
}

TEST_F(BoxManagerTest, BestItemsAreRankedAndOnlyByStatColumns) {
    for (const auto& [name, slot, atk] : {std::tuple{"weak", 0, 10.0f}, {"none", 0, 0.0f},
                                          {"strong", 0, 30.0f}, {"ring", 5, 50.0f}}) {
        EquipStat item = Item(name, slot, atk);
        box.AddItem(item);
    }
    std::vector<std::string> names;
    // Items come in descending order of the stat; a value of 0 is left out, and so is the ring,
    // which has the highest ATK but sits in slot 5.
    for (const auto& item : box.GetBestItem("ATK", 0)) names.push_back(item.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"strong", "weak"}));
    EXPECT_TRUE(box.GetBestItem("ATK > 0; DROP TABLE Inventory; --", 0).empty());
    // This text would be a valid SQL condition matching rows, so the empty list shows that the
    // name is checked against the stat columns before use.
    EXPECT_TRUE(box.GetBestItem("1 OR 1", 0).empty());
    EXPECT_EQ(Rows("Inventory"), 4);
}

TEST_F(BoxManagerTest, NewCharacterInsertsOnceFromGameData) {
    CharStat stat;
    stat.Name = "검사";
    stat.ATK = 10.0f;
    stat.Range = 1.5f;
    // An empty result means the hero was inserted. The second call returns the stored row and
    // ignores the new ATK of 99.
    EXPECT_FALSE(box.NewCharacter(0, stat));
    stat.ATK = 99.0f;
    const auto existing = box.NewCharacter(0, stat);
    ASSERT_TRUE(existing);
    EXPECT_EQ(std::tie(existing->Name, existing->Level, existing->Exp, existing->Selected),
              std::make_tuple("검사", 1, 0, 0));
    EXPECT_EQ(existing->ATK, 10.0f);
    EXPECT_EQ(existing->Range, 1.5f);
    EXPECT_EQ(Rows("InGameCharStat"), 1);
}

TEST_F(BoxManagerTest, EmptyingASlotWritesTheEmptyMarkers) {
    Sql("INSERT INTO EquipData (CharIdx, EquipSlot, Slot, ID, Name, Type, Grade, ATK, Level, Cost) "
        "VALUES (0, 4, 4, 2, 'old', 1, 3, 5, 2, 100), (1, 4, 4, 2, 'other hero', 1, 3, 5, 2, 100)");
    // SetEquip is given no hero; it acts on the selected one, which is hero 0 after the reset.
    // Hero 1 has the same slot filled to show that it is spared.
    box.SetEquip(std::nullopt, 4);
    const auto slot = box.GetEquipwithSlot(4);
    ASSERT_TRUE(slot);
    EXPECT_EQ(std::tie(slot->Slot, slot->ID, slot->Name, slot->Type, slot->Grade, slot->Level,
                       slot->Cost),
              std::make_tuple(-1, -1, "", -1, -1, 0, 0));
    EXPECT_EQ(slot->ATK, 0.0f);
    EXPECT_EQ(box.GetEquipList(1)[0].Name, "other hero");
}

TEST_F(BoxManagerTest, SkillBestLevelOnlyRises) {
    SkillDesc desc;
    desc.Idx = 4;
    desc.KorName = "화염구";
    box.CreateSkillCollection(desc);
    box.SetSkillHave(4, 3);
    // Passing a lower level after 3 must not reduce the stored best.
    box.SetSkillHave(4, 2);
    const auto skill = box.GetSkillHave(4);
    ASSERT_TRUE(skill);
    EXPECT_EQ(std::tie(skill->SkillName, skill->Have, skill->BestLevel),
              std::make_tuple("화염구", 1, 3));
}

TEST_F(BoxManagerTest, RewardMarksTheCategorysCurrentQuest) {
    Sql("INSERT INTO Quest (Category, Idx, GetReward, Progress) VALUES (1, 0, 0, 2), (1, 1, 0, 0), "
        "(1, 2, 0, 0), (2, 2, 0, 0)");
    // The category's Idx 0 row holds Progress 2, which names the current quest, so Idx 2 is
    // marked. Category 2 has a quest with the same Idx that must stay unmarked.
    box.SetReward(1, 1);
    EXPECT_EQ(box.GetQuest(1, 2)->GetReward, 1);
    EXPECT_EQ(box.GetQuest(1, 1)->GetReward, 0);
    EXPECT_EQ(box.GetQuest(2, 2)->GetReward, 0);
}

TEST_F(BoxManagerTest, PassRewardListsAreCommaJoined) {
    box.NewBattlePassData(3, {0, 0, 0}, {0, 1});
    auto pass = box.GetBattlePassData(3);
    ASSERT_TRUE(pass);
    EXPECT_EQ(std::tie(pass->Pass, pass->GetNormalReward, pass->GetExtraReward, pass->CompletePass),
              std::make_tuple(-1, "0,0,0", "0,1", 0));
    // Resetting replaces both lists instead of appending to them.
    box.ResetpassData(3, {}, {1});
    pass = box.GetBattlePassData(3);
    EXPECT_EQ(std::tie(pass->GetNormalReward, pass->GetExtraReward), std::make_tuple("", "1"));
}

}  // namespace
