/*
 * Reads and writes the player's save through one SQLite database: table creation first, then a
 * group of small queries and updates per table. Single-row tables are addressed by rowid 1, the
 * others mainly by their own keys. An UPDATE that finds no row changes nothing, so a plain setter
 * needs its row to exist beforehand. Changes that must land together run inside a Transaction and
 * report whether it was committed. Some methods also depend on Global::selectedCharId, which
 * SetSelectedChar updates, or on gameData_, which supplies the pet and summon level data.
 */
#include "core/BoxManager.h"

#include "engine/scene/Singleton.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

#include "core/DBManager.h"
#include "core/Global.h"
#include "core/StorageAlert.h"
#include "engine/db/Transaction.h"

namespace {

// Stands in for the date of an offer that has none stored; it equals the column default in
// AdsData.
constexpr const char* kLongAgo = "1900-01-01 00:00:00";
constexpr int kFullAdsCount = 5;
constexpr int kTopSummonLevel = 10;

// Counters and amounts stop at the ends of the 32-bit range instead of wrapping.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

// Adds in 64 bits and then clamps: 2147483647 + 1 stays 2147483647.
int SaturatingAdd(int a, int b) { return ClampToInt(std::int64_t{a} + b); }

std::string Join(const std::vector<int>& values) { return fmt::format("{}", fmt::join(values, ",")); }

// Hero stat ids 0..10.
const char* CharStatUpdate(int statID) {
    // Whole statements per stat id, because a column name cannot be bound as a parameter. The
    // index is the id, so the order must not change: 0 is Level, 4 is SPD, 10 is Range.
    static constexpr std::array<const char*, 11> kUpdates{
        "UPDATE InGameCharStat SET Level = ? WHERE Idx = ?",
        "UPDATE InGameCharStat SET ATK = ? WHERE Idx = ?",
        "UPDATE InGameCharStat SET ATKSPD = ? WHERE Idx = ?",
        "UPDATE InGameCharStat SET DEF = ? WHERE Idx = ?",
        "UPDATE InGameCharStat SET SPD = ? WHERE Idx = ?",
        "UPDATE InGameCharStat SET MaxHP = ? WHERE Idx = ?",
        "UPDATE InGameCharStat SET EvadeProb = ? WHERE Idx = ?",
        "UPDATE InGameCharStat SET CritProb = ? WHERE Idx = ?",
        "UPDATE InGameCharStat SET CritDMG = ? WHERE Idx = ?",
        "UPDATE InGameCharStat SET DecrCoolDown = ? WHERE Idx = ?",
        "UPDATE InGameCharStat SET Range = ? WHERE Idx = ?"};
    // An unknown id gives null, which SetCharStat treats as nothing to do.
    if (statID < 0 || statID >= static_cast<int>(kUpdates.size())) return nullptr;
    return kUpdates[static_cast<std::size_t>(statID)];
}

// Item stat ids 0..9.
const char* ItemStatSetClause(int statID) {
    // Middle part of an UPDATE; SetItemStat puts the table name before it and the key column after
    // it, so the spaces at both ends are needed. The ids differ from those of the hero stats: 2 is
    // DEF here and ATKSPD there.
    static constexpr std::array<const char*, 10> kClauses{
        "  SET Level = ? WHERE ",     "  SET ATK = ? WHERE ",
        "  SET DEF = ? WHERE ",       "  SET HP = ? WHERE ",
        "  SET ATKSPD = ? WHERE ",    "  SET MoveSpeed = ? WHERE ",
        "  SET EvadeProb = ? WHERE ", "  SET CritProb = ? WHERE ",
        "  SET CritDMG = ? WHERE ",   "  SET DecrCoolDown = ? WHERE "};
    if (statID < 0 || statID >= static_cast<int>(kClauses.size())) return nullptr;
    return kClauses[static_cast<std::size_t>(statID)];
}

// The ranking column is written into the statement text, so only item stat
// columns are accepted.
bool IsItemStatColumn(std::string_view column) {
    static constexpr std::array<std::string_view, 11> kColumns{
        "ATK",      "DEF",     "HP",           "ATKSPD", "MoveSpeed", "EvadeProb",
        "CritProb", "CritDMG", "DecrCoolDown", "Level",  "Cost"};
    return std::ranges::find(kColumns, column) != kColumns.end();
}

float GradeValue(const Pet& pet) {
    // A grade outside 0..5 has no value of its own and yields 0.
    switch (pet.Grade) {
        case 0: return pet.NormalValue;
        case 1: return pet.RareValue;
        case 2: return pet.HeroValue;
        case 3: return pet.UniqueValue;
        case 4: return pet.EpicValue;
        case 5: return pet.LegendValue;
        default: return 0.0f;
    }
}

// Written over a slot when SetEquip gets no item: -1 in these four columns marks it empty, and the
// rest keep EquipStat's defaults.
EquipStat EmptyEquipSlot() {
    EquipStat empty;
    empty.Slot = -1;
    empty.ID = -1;
    empty.Type = -1;
    empty.Grade = -1;
    return empty;
}

}  // namespace

// Lets SummonLevelup serve equipment and pets alike: three update statements, and two member
// pointers that pick the level and exp out of EXPData. storeBoth takes the level first and the exp
// second.
struct BoxManager::SummonColumns {
    const char* storeLevel;
    const char* storeExp;
    const char* storeBoth;
    int EXPData::*level;
    int EXPData::*exp;
};

bool BoxManager::Open(const std::string& savePath, std::string& error) {
    if (!database_.Open(savePath, engine::OpenMode::ReadWrite, error)) return false;
    // Set only after the open has succeeded; a failed open is told to the caller through error.
    database_.onStorageFailure = StorageAlert::Report;
    return true;
}

// The CREATE statements carry no IF NOT EXISTS, because the error text is what tells a table that
// was already there from a new one. Returns false when it was there, after adding the listed
// columns it lacks.
bool BoxManager::TryCreateTable(const char* createSql,
                                std::initializer_list<ColumnAddition> additions) {
    if (database_.ExecuteWithError(createSql).find("already exists") == std::string::npos) {
        return true;
    }
    for (const auto& [probe, addition] : additions) {
        // The probe names the column outright, so SQLite refuses it with "no such column" when the
        // table lacks it; the probe need not find a row. Otherwise the ALTER is skipped, since
        // adding a column twice is an error.
        if (database_.ExecuteWithError(probe).find("no such column") != std::string::npos) {
            database_.Execute(addition);
        }
    }
    return false;
}

bool BoxManager::TryCreateTable_GameSetting() {
    return TryCreateTable(
        "CREATE TABLE 'GameSetting'('BGM' INTEGER, 'SFX' INTEGER, 'JoyStickPos' INTEGER, "
        "'JoyStickSize' INTEGER, 'Vibrate' INTEGER, 'SkipDrawEffect' INTEGER)",
        {{"SELECT SkipDrawEffect FROM GameSetting WHERE rowid = 1",
          "ALTER TABLE GameSetting ADD COLUMN SkipDrawEffect INTEGER"}});
}

bool BoxManager::TryCreateTable_Char() {
    return TryCreateTable(
        "CREATE TABLE 'InGameCharStat' ('Idx' INTEGER, 'Name' TEXT, 'Level' INTEGER, "
        "'Exp' INTEGER, 'ATK' NUMERIC, 'ATKSPD' NUMERIC, 'DEF' NUMERIC, 'SPD' NUMERIC, "
        "'MaxHP' NUMERIC, 'EvadeProb' NUMERIC, 'CritProb' NUMERIC, 'CritDMG' NUMERIC, "
        "'DecrCoolDown' NUMERIC, 'Range' NUMERIC, 'Selected' INTEGER, 'StatPoint' INTEGER, "
        "PRIMARY KEY('Idx'))",
        {{"SELECT Exp FROM InGameCharStat WHERE rowid = 1",
          "ALTER TABLE InGameCharStat ADD COLUMN Exp INTEGER"},
         {"SELECT StatPoint FROM InGameCharStat WHERE rowid = 1",
          "ALTER TABLE InGameCharStat ADD COLUMN StatPoint INTEGER"}});
}

bool BoxManager::TryCreateTable_Inventory() {
    // InvenIdx is a plain column with no uniqueness constraint, so keeping positions distinct is
    // up to AddItem, CompactInventory and the callers of UpdateInvenID.
    return TryCreateTable(
        "CREATE TABLE 'Inventory' ('InvenIdx' INTEGER, 'Slot' INTEGER, 'ID' INTEGER, "
        "'Type' INTEGER, 'Name' TEXT, 'Grade' INTEGER, 'ATK' NUMERIC, 'DEF' NUMERIC, "
        "'HP' NUMERIC, 'ATKSPD' NUMERIC, 'MoveSpeed' NUMERIC, 'EvadeProb' NUMERIC,  "
        "'CritProb' NUMERIC, 'CritDMG' NUMERIC, 'DecrCoolDown' NUMERIC, 'Materials' TEXT, "
        "'Level' INTEGER, 'Cost' INTEGER)",
        {});
}

bool BoxManager::TryCreateTable_SkillCollection() {
    return TryCreateTable(
        "CREATE TABLE 'SkillCollection' ('Idx' INTEGER, 'SkillName' TEXT, 'Have' INTEGER, "
        "'BestLevel' INTEGER, PRIMARY KEY('Idx'))",
        {});
}

bool BoxManager::TryCreateTable_Goods() {
    return TryCreateTable(
        "CREATE TABLE 'Goods' ('Coin' INTEGER, 'Jewel' INTEGER, 'EnhanceStone' INTEGER, "
        "'HolyWater' INTEGER, 'FairyDust' INTEGER)",
        {});
}

bool BoxManager::TryCreateTable_BestScore() {
    return TryCreateTable(
        "CREATE TABLE 'BestScore' ('Stage' INTEGER, 'BasicTime' TEXT, 'HardTime' TEXT, "
        "'ExtremeTime' TEXT, 'HellTime' TEXT, 'BasicLevel' INTEGER, 'HardLevel' INTEGER, "
        "'ExtremeLevel' INTEGER, 'HellLevel' INTEGER, 'Clear' INTEGER, 'LastClear' INTEGER, "
        "'KillEnemy' INTEGER, 'TodayKillEnemy' INTEGER)",
        {{"SELECT TodayKillEnemy FROM BestScore WHERE rowid = 1",
          "ALTER TABLE BestScore ADD COLUMN TodayKillEnemy INTEGER"}});
}

bool BoxManager::TryCreateTable_PetInven() {
    // Nothing here makes Idx unique: the same pet may have one row per grade, and AddPet keeps it
    // to one by checking first.
    return TryCreateTable(
        "CREATE TABLE 'PetInven' ('Idx' INTEGER, 'Type' INTEGER, 'Name' TEXT, 'Grade' INTEGER, "
        "'Level' INTEGER, 'Stat' INTEGER, 'Value' NUMERIC, 'Quantity' INTEGER, 'Accom' INTEGER)",
        {});
}

bool BoxManager::TryCreateTable_AdsData() {
    // With Idx as an INTEGER PRIMARY KEY, an insert that leaves it out gets its number from
    // SQLite.
    return TryCreateTable(
        "CREATE TABLE 'AdsData'( 'Idx' INTEGER NOT NULL, 'AdsDate' TEXT DEFAULT "
        "'1900-01-01 00:00:00', 'AdsCount' INTEGER, PRIMARY KEY('Idx'))",
        {});
}

bool BoxManager::TryCreateTable_Login() {
    return TryCreateTable(
        "CREATE TABLE 'Login'('LastLoginTime' TEXT, 'LastInvenCount' INTEGER, "
        "'LastSkillCount' INTEGER, 'FirstLogin' INTEGER, 'LastLoginDay' INTEGER)",
        {{"SELECT LastLoginDay FROM Login WHERE rowid = 1",
          "ALTER TABLE Login ADD COLUMN LastLoginDay INTEGER"}});
}

bool BoxManager::TryCreateTable_BattlePassData() {
    return TryCreateTable(
        "CREATE TABLE 'BattlePassData' ('Category' INTEGER, 'Pass' INTEGER, "
        "'GetNormalReward' TEXT, 'GetExtraReward' TEXT, 'CompletePass' INTEGER)",
        {});
}

bool BoxManager::TryCreateTable_EXPData() {
    return TryCreateTable(
        "CREATE TABLE 'EXPData'('PlayerLv' INTEGER, 'PlayerExp' INTEGER, "
        "'EquipSummonLv' INTEGER, 'EquipSummonExp' INTEGER, 'PetSummonLv' INTEGER, "
        "'PetSummonExp' INTEGER)",
        {});
}

bool BoxManager::TryCreateTable_EggInven() {
    return TryCreateTable("CREATE TABLE 'EggInven'('Grade' INTEGER, 'Quantity' INTEGER)", {});
}

bool BoxManager::TryCreateTable_Incubator() {
    // There is no index column: GetIncubator and the setters find a slot by its rowid, so the
    // order of insertion fixes the slot number.
    return TryCreateTable("CREATE TABLE 'Incubator'('Grade' INTEGER, 'Time' TEXT, 'PutOn' INTEGER)",
                          {});
}

// GameSetting

std::optional<GameSetting> BoxManager::GetSetting() {
    // Row 1 is the one row these methods use; the setters below update it in place and do nothing
    // while it is missing.
    return database_.QueryFirst<GameSetting>("SELECT * FROM GameSetting WHERE rowid = 1");
}

void BoxManager::BGMSetting(int on) {
    database_.Execute("UPDATE GameSetting SET BGM = ? WHERE rowid = 1", on);
}

void BoxManager::SFXSetting(int on) {
    database_.Execute("UPDATE GameSetting SET SFX = ? WHERE rowid = 1", on);
}

void BoxManager::VibrateOnOff(int on) {
    database_.Execute("UPDATE GameSetting SET Vibrate = ? WHERE rowid = 1", on);
}

void BoxManager::SkipDrawEffectOnOff(int on) {
    database_.Execute("UPDATE GameSetting SET SkipDrawEffect = ? WHERE rowid = 1", on);
}

void BoxManager::JoyPosSetting(int on) {
    database_.Execute("UPDATE GameSetting SET JoyStickPos = ? WHERE rowid = 1", on);
}

void BoxManager::JoySizeSetting(int size) {
    database_.Execute("UPDATE GameSetting SET JoyStickSize = ? WHERE rowid = 1", size);
}

// InGameCharStat

std::optional<InGameCharStat> BoxManager::NewCharacter(int id, const CharStat& stat) {
    // An existing hero is returned untouched, so calling this at every launch keeps earned levels.
    // nullopt therefore means that the insert below was run, for a hero at level 1 with no exp, no
    // crit values and not selected.
    if (auto existing = GetStat(id)) return existing;
    database_.Execute(
        "INSERT INTO InGameCharStat(Idx, Name, Level, Exp, ATK, ATKSPD, DEF, SPD, MaxHP, "
        "EvadeProb, CritProb, CritDMG, DecrCoolDown, Range, Selected, StatPoint) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        id, stat.Name, 1, 0, stat.ATK, stat.ATKSPD, stat.DEF, stat.SPD, stat.MaxHP,
        stat.EvadeProb, 0, 0, 0, stat.Range, 0, 0);
    return std::nullopt;
}

std::optional<InGameCharStat> BoxManager::GetStat(int id) {
    return database_.QueryFirst<InGameCharStat>("SELECT * FROM InGameCharStat WHERE Idx = ?", id);
}

std::optional<InGameCharStat> BoxManager::GetSelectedChar() {
    return database_.QueryFirst<InGameCharStat>("SELECT * FROM InGameCharStat WHERE Selected = 1");
}

bool BoxManager::SetSelectedChar(int id) {
    // Clearing the old hero and marking the new one must land together, or the save could end up
    // with no hero selected.
    engine::Transaction transaction(database_);
    if (!transaction.IsActive()) return false;
    // Every hero marked selected is cleared, so at most one stays selected.
    for (const auto& selected :
         database_.Query<InGameCharStat>("SELECT * FROM InGameCharStat WHERE Selected = 1")) {
        database_.Execute("UPDATE InGameCharStat SET Selected = 0 WHERE Idx = ?", selected.Idx);
    }
    database_.Execute("UPDATE InGameCharStat SET Selected = 1 WHERE Idx = ?", id);
    if (!transaction.Commit()) return false;
    // Changed only after the commit, so the global id does not run ahead of the save.
    Global::selectedCharId = id;
    return true;
}

void BoxManager::SetCharStat(int id, int statID, float statValue) {
    const char* update = CharStatUpdate(statID);
    if (!update) return;
    float value = statValue;
    // Level is the one relative stat: the value is added to the stored level, so 7 with a
    // statValue of 1 becomes 8. The other ids overwrite their column, and the caller passes the
    // final value.
    if (statID == 0) {
        const auto hero = GetStat(id);
        if (!hero) return;
        value = static_cast<float>(hero->Level) + statValue;
    }
    database_.Execute(update, value, id);
}

// Inventory

std::vector<EquipStat> BoxManager::GetInvenList() {
    return database_.Query<EquipStat>("SELECT * FROM Inventory ORDER BY InvenIdx");
}

void BoxManager::AddItem(EquipStat& item) {
    // The item is taken by reference, so the caller's copy gets level 1 as well.
    if (item.Level == 0) item.Level = 1;
    // The new position is the row count, which is free only while positions run 0..n-1 without
    // gaps. After removing 0 from 0, 1, 2 the count is 2, the position of an existing item, so
    // gaps have to be closed first.
    const int position = static_cast<int>(GetInvenList().size());
    database_.Execute(
        "INSERT INTO Inventory(InvenIdx, Slot, ID, Type, Name, Grade, ATK, DEF, HP, ATKSPD, "
        "MoveSpeed, EvadeProb, CritProb, CritDMG, DecrCoolDown, Materials, Level, Cost) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        position, item.Slot, item.ID, item.Type, item.Name, item.Grade, item.ATK, item.DEF,
        item.HP, item.ATKSPD, item.MoveSpeed, item.EvadeProb, item.CritProb, item.CritDMG,
        item.DecrCoolDown, item.Materials, item.Level, item.Cost);
}

std::optional<EquipStat> BoxManager::GetItemWithInvenID(int id) {
    return database_.QueryFirst<EquipStat>(
        "SELECT * FROM Inventory WHERE InvenIdx = ? ORDER BY InvenIdx", id);
}

void BoxManager::RemoveItem(int id) {
    if (!GetItemWithInvenID(id)) return;
    // Leaves a gap at this position; the other rows are not renumbered here.
    database_.Execute("DELETE FROM Inventory WHERE InvenIdx = ?", id);
}

void BoxManager::UpdateInvenID(int invenIdx, int changeId) {
    // The new position is the second parameter but the first value in the statement. It should be
    // free: two rows sharing a position would from then on be changed and deleted together.
    database_.Execute("UPDATE Inventory SET InvenIdx = ? WHERE InvenIdx = ?", changeId, invenIdx);
}

void BoxManager::SyncInvenType(int type, int idx) {
    database_.Execute("UPDATE Inventory SET Type = ? WHERE InvenIdx = ?", type, idx);
}

std::vector<EquipStat> BoxManager::GetBestItem(const std::string& compare, int slot) {
    if (!IsItemStatColumn(compare)) return {};
    // Rows where the stat is 0 or less are left out; the highest value comes first.
    return database_.Query<EquipStat>(fmt::format(
        "SELECT * FROM Inventory WHERE Slot = {0} AND {1} > 0 ORDER BY {2} DESC", slot, compare,
        compare));
}

void BoxManager::SetItemStat(int slotIdx, int statID, float statValue, int equip) {
    const char* setClause = ItemStatSetClause(statID);
    if (!setClause) return;
    // For stat 1, equip 0 gives "UPDATE Inventory SET ATK = ? WHERE InvenIdx = ?", and any other
    // equip gives "UPDATE EquipData SET ATK = ? WHERE CharIdx = 0 AND EquipSlot = ?" while hero 0
    // is selected. slotIdx is bound to the last mark, so it means an inventory position in one
    // case and an equipment slot in the other.
    const std::string table = equip == 0 ? "Inventory" : "EquipData";
    const std::string key = equip == 0
                                ? std::string("InvenIdx")
                                : fmt::format("CharIdx = {0} AND EquipSlot", Global::selectedCharId);
    database_.Execute("UPDATE " + table + setClause + key + " = ?", statValue, slotIdx);
}

// Removes the given positions and renumbers the rest to 0..n-1, which AddItem relies on. From
// 0..4, removing {1, 3, 3} leaves 0, 2, 4, renumbered to 0, 1, 2, and returns 3. nullopt means
// that the transaction failed, which is different from 0, an inventory that is now empty.
std::optional<int> BoxManager::CompactInventory(std::vector<int> positionsToRemove) {
    engine::Transaction transaction(database_);
    if (!transaction.IsActive()) return std::nullopt;
    // Plain algorithms, not ranges: the fuzzing build's clang cannot compile ranges::unique.
    std::sort(positionsToRemove.begin(), positionsToRemove.end(), std::greater{});
    // unique drops only neighbouring duplicates, so the sort has to come first.
    positionsToRemove.erase(std::unique(positionsToRemove.begin(), positionsToRemove.end()), positionsToRemove.end());
    for (const int position : positionsToRemove) {
        database_.Execute("DELETE FROM Inventory WHERE InvenIdx = ?", position);
    }
    // In ascending order a row only ever moves down onto a position already freed.
    const auto remaining = GetInvenList();
    // remaining is a snapshot with the old positions. Going upwards, 2 moves to 1 before 4 moves
    // to 2; the other way round, two rows would share 2 for a moment and the next update would
    // move both.
    for (int next = 0; const auto& item : remaining) {
        if (item.InvenIdx != next) {
            database_.Execute("UPDATE Inventory SET InvenIdx = ? WHERE InvenIdx = ?", next,
                              item.InvenIdx);
        }
        ++next;
    }
    if (!transaction.Commit()) return std::nullopt;
    return static_cast<int>(remaining.size());
}

// EquipData

std::vector<EquipStat> BoxManager::GetEquipList(int charId) {
    return database_.Query<EquipStat>("SELECT * FROM EquipData WHERE CharIdx = ? ORDER BY CharIdx",
                                      charId);
}

std::optional<EquipStat> BoxManager::GetEquipwithSlot(int slot) {
    // Bound to the selected hero, as are SetEquip and SyncEquipType; GetEquipList takes the hero
    // as an argument instead.
    return database_.QueryFirst<EquipStat>(
        "SELECT * FROM EquipData WHERE CharIdx = ? AND EquipSlot = ? ORDER BY CharIdx",
        Global::selectedCharId, slot);
}

void BoxManager::SetEquip(const std::optional<EquipStat>& item, int slot) {
    // nullopt empties the slot. The row itself stays, since a later SetEquip can only update it,
    // not insert it.
    const EquipStat written = item.value_or(EmptyEquipSlot());
    database_.Execute(
        "UPDATE EquipData SET Slot = ?, ID = ?, Name = ?, Type = ?, Grade = ?, ATK = ?, DEF = ?, "
        "HP = ?, ATKSPD = ?, MoveSpeed = ?, EvadeProb = ?, CritProb = ?, CritDMG = ?, "
        "DecrCoolDown = ?, Level = ?, Cost = ? WHERE CharIdx = ? AND EquipSlot = ?",
        written.Slot, written.ID, written.Name, written.Type, written.Grade, written.ATK,
        written.DEF, written.HP, written.ATKSPD, written.MoveSpeed, written.EvadeProb,
        written.CritProb, written.CritDMG, written.DecrCoolDown, written.Level, written.Cost,
        Global::selectedCharId, slot);
}

void BoxManager::SyncEquipType(int type, int equipSlot) {
    database_.Execute("UPDATE EquipData SET Type = ? WHERE CharIdx = ? AND EquipSlot = ?", type,
                      Global::selectedCharId, equipSlot);
}

// SkillCollection

void BoxManager::CreateSkillCollection(const SkillDesc& skillDesc) {
    // Starts as not owned with best level 0. SetSkillHave only updates, so this row must exist
    // before a skill can be marked as owned.
    database_.Execute("INSERT INTO SkillCollection(Idx, SkillName, Have, BestLevel) VALUES(?, ?, ?, ?)",
                      skillDesc.Idx, skillDesc.KorName, 0, 0);
}

std::optional<SkillCollection> BoxManager::GetSkillHave(int idx) {
    return database_.QueryFirst<SkillCollection>(
        "SELECT Idx, SkillName, Have, BestLevel FROM SkillCollection WHERE Idx = ? ORDER BY Idx",
        idx);
}

std::vector<SkillCollection> BoxManager::GetHaveSkillCollections() {
    return database_.Query<SkillCollection>(
        "SELECT Idx, SkillName, Have, BestLevel FROM SkillCollection WHERE Have = 1 ORDER BY Idx");
}

void BoxManager::SetSkillHave(int idx, int lvl) {
    database_.Execute("UPDATE SkillCollection SET Have = ? WHERE Idx =?", 1, idx);
    // Read back to compare, since BestLevel only rises here: with 5 stored, level 3 changes
    // nothing and level 6 is written. A skill without a row ends here too.
    const auto skill = GetSkillHave(idx);
    if (skill && lvl > skill->BestLevel) {
        database_.Execute("UPDATE SkillCollection SET BestLevel = ? WHERE Idx =?", lvl, idx);
    }
}

// Goods

std::optional<Goods> BoxManager::GetGoods() {
    // The currencies sit together in row 1. The setters store the amount as given, so the caller
    // works out the new total and checks its limits.
    return database_.QueryFirst<Goods>("SELECT * FROM Goods WHERE rowid = 1");
}

void BoxManager::SetCoin(int coin) {
    database_.Execute("UPDATE Goods SET Coin = ? WHERE rowid = 1", coin);
}

void BoxManager::SetJewel(int jewel) {
    database_.Execute("UPDATE Goods SET Jewel = ?  WHERE rowid = 1", jewel);
}

void BoxManager::SetEnhanceStone(int EnhanceStone) {
    database_.Execute("UPDATE Goods SET EnhanceStone = ? WHERE rowid = 1", EnhanceStone);
}

void BoxManager::SetHolyWater(int HolyWater) {
    database_.Execute("UPDATE Goods SET HolyWater = ? WHERE rowid = 1", HolyWater);
}

void BoxManager::SetFairyDust(int FairyDust) {
    database_.Execute("UPDATE Goods SET FairyDust = ? WHERE rowid = 1", FairyDust);
}

// BestScore

std::optional<BestScore> BoxManager::GetBestScore(int stage) {
    auto score = database_.QueryFirst<BestScore>("SELECT * FROM BestScore WHERE Stage = ?", stage);
    // A first request creates the row but still returns nullopt; the zeroed record is seen from
    // the next call on.
    if (!score) CreateNewScoreSlot(stage);
    return score;
}

void BoxManager::CreateNewScoreSlot(int stage) {
    database_.Execute(
        "INSERT INTO BestScore(Stage, BasicTime, HardTime, ExtremeTime, HellTime, BasicLevel, "
        "HardLevel, ExtremeLevel, HellLevel, Clear, LastClear, KillEnemy) "
        "VALUES(?,?,?,?,?,?,?,?,?,?,?,?)",
        stage, "00:00", "00:00", "00:00", "00:00", 0, 0, 0, 0, 0, 0, 0);
}

std::optional<BestScore> BoxManager::GetBestScore() {
    // Row 1 doubles as the holder of the counters that span stages, KillEnemy and TodayKillEnemy,
    // whatever its Stage is.
    return database_.QueryFirst<BestScore>("SELECT * FROM BestScore WHERE rowid= 1");
}

bool BoxManager::NewRecordStage(int stage, int difficult, const std::string& time, int level,
                                int killenemy) {
    static constexpr std::array<const char*, 4> kRecordUpdates{
        "UPDATE BestScore SET BasicTime = ? , BasicLevel = ? WHERE Stage = ?",
        "UPDATE BestScore SET HardTime = ? , HardLevel = ? WHERE Stage = ?",
        "UPDATE BestScore SET ExtremeTime = ? , ExtremeLevel = ? WHERE Stage = ?",
        "UPDATE BestScore SET HellTime = ? , HellLevel = ? WHERE Stage = ?"};
    engine::Transaction transaction(database_);
    if (!transaction.IsActive()) return false;
    // Overwrites time and level without comparing, so the caller decides that this is a record. A
    // difficulty outside 0..3 stores neither, while the kills below are still added.
    if (difficult >= 0 && difficult < static_cast<int>(kRecordUpdates.size())) {
        database_.Execute(kRecordUpdates[static_cast<std::size_t>(difficult)], time, level, stage);
    }
    if (const auto counters = GetBestScore()) {
        database_.Execute("UPDATE BestScore SET KillEnemy = ? WHERE rowid = 1",
                          SaturatingAdd(counters->KillEnemy, killenemy));
    }
    return transaction.Commit();
}

void BoxManager::RecordClear(int stage, int difficult) {
    // Stored one higher than the difficulty, because a new row starts at 0: difficulty 0 gives 1,
    // difficulty 3 gives 4.
    database_.Execute("UPDATE BestScore SET Clear = ? WHERE Stage = ?",
                      SaturatingAdd(difficult, 1), stage);
}

void BoxManager::ChangeLastClear(int stage, int LastClear) {
    database_.Execute("UPDATE BestScore SET LastClear = ? WHERE Stage = ?", LastClear, stage);
}

void BoxManager::ResetTodayKillEnemy() {
    database_.Execute("UPDATE BestScore SET TodayKillEnemy = ? WHERE rowid = 1", 0);
}

void BoxManager::RecordTodayKillEnemy(int amount) {
    const auto counters = GetBestScore();
    if (!counters) return;
    database_.Execute("UPDATE BestScore SET TodayKillEnemy = ? WHERE rowid = 1",
                      SaturatingAdd(counters->TodayKillEnemy, amount));
}

// PetInven

std::vector<Pet> BoxManager::GetPetList() { return database_.Query<Pet>("SELECT * FROM PetInven"); }

std::vector<Pet> BoxManager::GetPetListType(int type) {
    return database_.Query<Pet>("SELECT * FROM PetInven WHERE Type = ?", type);
}

void BoxManager::AddPet(const Pet& pet) {
    // Idx and Grade together identify a stack: a second copy of the same grade raises Quantity
    // from 1 to 2, while another grade gets a row of its own.
    const auto owned = database_.QueryFirst<Pet>(
        "SELECT * FROM PetInven WHERE Idx = ? AND Grade = ? ORDER BY Idx", pet.Idx, pet.Grade);
    if (owned) {
        database_.Execute("UPDATE PetInven SET Quantity = ? WHERE Idx = ? AND Grade = ?",
                          SaturatingAdd(owned->Quantity, 1), pet.Idx, pet.Grade);
        return;
    }
    // GradeValue picks the figure for this grade once, and the row keeps it as Value.
    database_.Execute(
        "INSERT INTO PetInven(Idx, Type, Name, Grade, Level, Stat, Value, Quantity, Accom) "
        "VALUES(?,?,?,?,?,?,?,?,?)",
        pet.Idx, pet.Type, pet.Name, pet.Grade, 1, pet.Stat, GradeValue(pet), 1, 0);
}

std::optional<Pet> BoxManager::GetHighPricePet(int type) {
    // With no pet of the type, MAX gives NULL, the comparison matches nothing and the result is
    // nullopt.
    return database_.QueryFirst<Pet>(fmt::format(
        "SELECT * FROM PetInven WHERE Type = {0} AND Grade = "
        "(SELECT MAX(Grade) FROM PetInven WHERE Type = {0})",
        type));
}

std::optional<Pet> BoxManager::GetPet(int id) {
    // Ignores the grade, so a pet owned in several grades yields just one of its rows.
    return database_.QueryFirst<Pet>("SELECT * FROM PetInven WHERE Idx = ? ORDER BY Type", id);
}

std::optional<Pet> BoxManager::GetPet(int id, int grade) {
    return database_.QueryFirst<Pet>(
        "SELECT * FROM PetInven WHERE Idx = ? AND Grade = ? ORDER BY Type", id, grade);
}

std::optional<Pet> BoxManager::AccomPet(int type, int accom) {
    return database_.QueryFirst<Pet>(
        "SELECT * FROM PetInven WHERE Type = ? AND Accom = ? ORDER BY Type", type, accom);
}

bool BoxManager::SetAccomPet(int idx, int accom) {
    if (!gameData_) return false;
    // Stat and Value come from the game data, not from the owned row.
    const auto mount = gameData_->GetPet(idx);
    if (!mount) return false;
    engine::Transaction transaction(database_);
    if (!transaction.IsActive()) return false;
    // Marks every owned grade of this Idx; the overload that takes a grade singles one out.
    database_.Execute("UPDATE PetInven SET Accom = ? WHERE Idx = ?", accom, idx);
    // The hero comes from the Selected column while the write below goes to
    // Global::selectedCharId; SetSelectedChar keeps the two equal.
    const auto hero = GetSelectedChar();
    if (!hero) return false;
    // The base is always the hero's SPD, whatever stat the mount names.
    const float value = accom == 1 ? hero->SPD + mount->Value : hero->SPD - mount->Value;
    // The bonus is added to or taken off the current SPD, so calls with accom 1 and 0 have to
    // alternate. With Stat 4 (SPD) and Value 1.5, accom 1 takes 5 to 6.5 and accom 0 takes it back
    // to 5.
    SetCharStat(Global::selectedCharId, mount->Stat, value);
    return transaction.Commit();
}

void BoxManager::SetAccomPet(int idx, int grade, int accom) {
    database_.Execute("UPDATE PetInven SET Accom = ? WHERE Idx = ? AND Grade = ?", accom, idx,
                      grade);
}

// AdsData

std::optional<AdsData> BoxManager::GetAdsData(int idx) {
    return database_.QueryFirst<AdsData>("SELECT * FROM AdsData WHERE Idx = ?", idx);
}

void BoxManager::ChangeAdsCount(int idx, int count) {
    database_.Execute("UPDATE AdsData SET AdsCount = ? WHERE Idx = ?", count, idx);
}

void BoxManager::SyncAdsDate(int idx, const std::string& str_date) {
    if (database_.QueryFirst<AdsData>("SELECT Idx FROM AdsData WHERE Idx = ?", idx)) {
        database_.Execute("UPDATE AdsData SET AdsDate = ? WHERE Idx = ?", str_date, idx);
    } else {
        database_.Execute("INSERT INTO AdsData (AdsDate) VALUES (?)", str_date);
    }
}

std::string BoxManager::GetAdsDate(int idx) {
    const auto offers = database_.Query<AdsData>("SELECT * FROM AdsData ORDER BY Idx ASC ");
    // Four offers are expected. While there are fewer, each call adds one with a full count and
    // answers with the long-past date, so four calls on an empty table fill it and the fifth reads
    // stored rows. idx is a position in Idx order, not an Idx.
    if (offers.size() > 3) {
        // An offer that does not exist counts as available.
        if (idx < 0 || idx >= static_cast<int>(offers.size())) return kLongAgo;
        return offers[static_cast<std::size_t>(idx)].AdsDate;
    }
    database_.Execute("INSERT INTO AdsData (AdsDate, AdsCount) VALUES (?,?)", kLongAgo,
                      kFullAdsCount);
    return kLongAgo;
}

bool BoxManager::ResetAds() {
    engine::Transaction transaction(database_);
    if (!transaction.IsActive()) return false;
    // Refills the counts and leaves the dates alone.
    for (const auto& offer : database_.Query<AdsData>("SELECT * FROM AdsData ORDER BY Idx")) {
        ChangeAdsCount(offer.Idx, kFullAdsCount);
    }
    return transaction.Commit();
}

// Login

std::optional<Login> BoxManager::GetLastLoginData() {
    return database_.QueryFirst<Login>("SELECT * FROM Login WHERE rowid = 1");
}

void BoxManager::SyncLastLoginTIme(const std::string& str_time) {
    database_.Execute("UPDATE Login SET LastLoginTime = ? WHERE rowid = 1", str_time);
}

void BoxManager::SetLastInvenCount(int count) {
    database_.Execute("UPDATE Login SET LastInvenCount = ? WHERE rowid = 1", count);
}

void BoxManager::SetLastSkillCount(int count) {
    database_.Execute("UPDATE Login SET LastSkillCount = ? WHERE rowid = 1", count);
}

void BoxManager::SetFirstLogin() {
    database_.Execute("UPDATE Login SET FirstLogin = ? WHERE rowid = 1", 1);
}

void BoxManager::SyncLastLoginDay(int day) {
    database_.Execute("UPDATE Login SET LastLoginDay = ? WHERE rowid = 1", day);
}

// Quest

std::optional<Quest> BoxManager::GetQuest(int category, int idx) {
    return database_.QueryFirst<Quest>("SELECT * FROM Quest WHERE Category = ? AND Idx = ?",
                                       category, idx);
}

void BoxManager::SetProgress(int progress, int category) {
    // The row with Idx 0 carries Progress for its whole category.
    database_.Execute("UPDATE Quest SET Progress = ? WHERE Category = ? AND Idx = 0", progress,
                      category);
}

void BoxManager::SetReward(int reward, int category) {
    // Progress of the head row names the quest whose reward is marked: with Progress 2, GetReward
    // is written on Idx 2. Without a head row nothing is written.
    const auto head = GetQuest(category, 0);
    if (!head) return;
    database_.Execute("UPDATE Quest SET GetReward = ? WHERE Category = ? AND Idx = ?", reward,
                      category, head->Progress);
}

void BoxManager::SetQuestCount(int count, int category, int idx) {
    database_.Execute("UPDATE Quest SET Count = ? WHERE Category = ? AND Idx = ?", count, category,
                      idx);
}

// BattlePassData

std::optional<BattlePassData> BoxManager::GetBattlePassData(int category) {
    return database_.QueryFirst<BattlePassData>("SELECT * FROM BattlePassData WHERE Category = ?",
                                                category);
}

void BoxManager::NewBattlePassData(int category, const std::vector<int>& getNormalReward,
                                   const std::vector<int>& getExtraReward) {
    // The reward flags are kept as comma-separated text: {0, 0, 0} becomes "0,0,0". Pass starts at
    // -1, the value the daily reset also restores for category 0.
    database_.Execute(
        "INSERT INTO BattlePassData(Category, Pass, GetNormalReward, GetExtraReward, "
        "CompletePass) VALUES(?, ?, ?, ?, ?)",
        category, -1, Join(getNormalReward), Join(getExtraReward), 0);
}

void BoxManager::ResetpassData(int category, const std::vector<int>& getNormalReward,
                               const std::vector<int>& getExtraReward) {
    // Touches neither Pass nor CompletePass; a caller that wants the pass to start over sets Pass
    // itself.
    database_.Execute(
        "UPDATE BattlePassData SET GetNormalReward = ?, GetExtraReward = ? WHERE Category = ?",
        Join(getNormalReward), Join(getExtraReward), category);
}

void BoxManager::SetPass(int pass, int category) {
    // The value comes first and the category second; both are ints, so a swap would still compile.
    database_.Execute("UPDATE BattlePassData SET Pass = ? WHERE Category = ?", pass, category);
}

void BoxManager::SetgetNormalReward(const std::vector<int>& getReward, int category) {
    database_.Execute("UPDATE BattlePassData SET GetNormalReward = ? WHERE Category = ?",
                      Join(getReward), category);
}

void BoxManager::SetgetExtraReward(const std::vector<int>& getReward, int category) {
    database_.Execute("UPDATE BattlePassData SET GetExtraReward = ? WHERE Category = ?",
                      Join(getReward), category);
}

void BoxManager::SetCompletePass(int category) {
    database_.Execute("UPDATE BattlePassData SET CompletePass = 1 WHERE Category = ?", category);
}

// EXPData

std::optional<EXPData> BoxManager::GetExpData() {
    return database_.QueryFirst<EXPData>("SELECT * FROM EXPData WHERE rowid = 1");
}

bool BoxManager::EquipSummonLevelup(int exp) {
    static constexpr SummonColumns kEquipSummon{
        "UPDATE EXPData SET EquipSummonLv = ? WHERE rowid =1",
        "UPDATE EXPData SET EquipSummonExp = ? WHERE rowid =1",
        "UPDATE EXPData SET EquipSummonLv = ?, EquipSummonExp = ? WHERE rowid =1",
        &EXPData::EquipSummonLv, &EXPData::EquipSummonExp};
    return SummonLevelup(kEquipSummon, exp);
}

bool BoxManager::PetSummonLevelup(int exp) {
    // Same steps as for equipment but on the pet columns, so the two summon levels advance
    // independently.
    static constexpr SummonColumns kPetSummon{
        "UPDATE EXPData SET PetSummonLv = ? WHERE rowid =1",
        "UPDATE EXPData SET PetSummonExp = ? WHERE rowid =1",
        "UPDATE EXPData SET PetSummonLv = ?, PetSummonExp = ? WHERE rowid =1",
        &EXPData::PetSummonLv, &EXPData::PetSummonExp};
    return SummonLevelup(kPetSummon, exp);
}

// Nothing is stored when the game data has no row for the level.
bool BoxManager::SummonLevelup(const SummonColumns& columns, int exp) {
    if (!gameData_) return false;
    engine::Transaction transaction(database_);
    if (!transaction.IsActive()) return false;
    const auto stored = GetExpData();
    if (!stored) return false;
    int level = (*stored).*columns.level;
    // A stored level of 10 or more is written back as 10, so that the lookup and the checks below
    // do not go past the top.
    if (level > kTopSummonLevel - 1) {
        level = kTopSummonLevel;
        database_.Execute(columns.storeLevel, level);
    }
    const auto draw = gameData_->GetDrawData(level);
    if (!draw) return false;
    // Widened before adding, so a large stored exp cannot overflow the sum.
    const std::int64_t total = std::int64_t{exp} + (*stored).*columns.exp;
    // With 40 stored, 70 gained and a need of 100, the total of 110 moves level 3 to 4 and keeps
    // 10. One call gives at most one level, and anything above the next need waits for a later
    // call. At level 10 a total that reaches the need is not stored.
    if (total < draw->Exp) {
        database_.Execute(columns.storeExp, ClampToInt(total));
    } else if (level < kTopSummonLevel) {
        database_.Execute(columns.storeBoth, level + 1, ClampToInt(total - draw->Exp));
    }
    return transaction.Commit();
}

// EggInven and Incubator

std::optional<EggInven> BoxManager::GetEgg(int grade) {
    return database_.QueryFirst<EggInven>("SELECT * FROM EggInven WHERE Grade = ? ORDER BY Grade",
                                          grade);
}

void BoxManager::AddEgg(int grade) {
    const auto eggs = GetEgg(grade);
    // No row is created here: a grade without one is ignored.
    if (!eggs) return;
    database_.Execute("UPDATE EggInven SET Quantity = ? WHERE Grade = ?",
                      SaturatingAdd(eggs->Quantity, 1), grade);
}

void BoxManager::RemoveEgg(int grade) {
    const auto eggs = GetEgg(grade);
    // Keeps Quantity from falling below 0.
    if (!eggs || eggs->Quantity <= 0) return;
    database_.Execute("UPDATE EggInven SET Quantity = ? WHERE Grade = ?", eggs->Quantity - 1,
                      grade);
}

std::optional<Incubator> BoxManager::GetIncubator(int index) {
    // rowid counts from 1 while index counts from 0, so index 0 is row 1. The setters below shift
    // in the same way.
    return database_.QueryFirst<Incubator>("SELECT * FROM Incubator WHERE rowid = ?",
                                           SaturatingAdd(index, 1));
}

void BoxManager::SetIncubator(int idx, int grade, int puton) {
    database_.Execute("UPDATE Incubator SET Grade = ?, PutOn = ? WHERE rowid = ?", grade, puton,
                      SaturatingAdd(idx, 1));
}

void BoxManager::SyncIncubatorTime(int idx, const std::string& str_date) {
    database_.Execute("UPDATE Incubator SET Time = ? WHERE rowid = ?", str_date,
                      SaturatingAdd(idx, 1));
}

BoxManager* BoxManager::Instance() { return engine::SingletonInstance(instance, "Box Manager"); }

// The box that awakens last becomes the shared one.
void BoxManager::Awake() { instance = this; }
