/*
 * Answers typed lookups against the game data database, which has to be opened through Open before
 * a query can find rows. Getters bind their arguments to the ? placeholders in order, and list
 * getters go through Query while single-record getters go through QueryFirst. Nothing is cached
 * here, so a repeated call runs its SQL again. GetSpawnTimes and GetUpIncrement go one step
 * further: they fetch a row by key and then pick one of its columns with a switch. Start registers
 * the object in the static instance that Instance reads.
 */
#include "core/DBManager.h"

#include "engine/scene/Singleton.h"

#include "core/Global.h"

// The mode keeps the game data from being changed through this connection.
bool DBManager::Open(const std::string& path, std::string& error) {
    return database_.Open(path, engine::OpenMode::ReadOnly, error);
}

std::vector<CharStat> DBManager::GetCharList() {
    // SQL promises no row order without ORDER BY, so the sort keeps list positions the same from
    // call to call.
    return database_.Query<CharStat>("SELECT * FROM PlayerChar ORDER BY Idx");
}

std::optional<CharStat> DBManager::GetCharData(int id) {
    return database_.QueryFirst<CharStat>("SELECT * FROM PlayerChar WHERE Idx = ? ORDER BY Idx", id);
}

std::vector<CharStat> DBManager::GetEnemiesList() {
    return database_.Query<CharStat>("SELECT * FROM EnemiesChar ORDER BY Idx");
}

// The time is matched exactly, not as a range: 30 finds rows with AppearTime 30 and skips 29.5.
// Rows with a nonzero SpawnPos are left out.
std::vector<CharStat> DBManager::GetAppearTimeEnemy(float time) {
    return database_.Query<CharStat>(
        "SELECT * FROM EnemiesChar WHERE AppearTime = ? AND SpawnPos = 0 ORDER BY Idx", time);
}

// The minute picks the row and the difficulty picks the column, so (3, 2) reads Extreme from the
// row with Min = 3. There is no fallback to a nearby minute.
float DBManager::GetSpawnTimes(int min, int difficult) {
    const auto row =
        database_.QueryFirst<SpawnTime>("SELECT * FROM SpawnTime WHERE Min = ? ORDER BY Min", min);
    if (!row) return 0.0f;
    switch (difficult) {
        case 0: return row->Basic;
        case 1: return row->Hard;
        case 2: return row->Extreme;
        case 3: return row->Hell;
        default: return 0.0f;
    }
}

std::vector<NeedLvUpAdrenaline> DBManager::GetNeedLvUps() {
    return database_.Query<NeedLvUpAdrenaline>("SELECT * From Adrenaline ORDER BY Level");
}

std::optional<UpgradeCost> DBManager::GetUpgradeInfo(int Level) {
    return database_.QueryFirst<UpgradeCost>(
        "SELECT * FROM UpgradeCost WHERE Level = ? ORDER BY Level", Level);
}

// Slot, Type and Stat together must identify one row, since the statement sets no order among
// several matches. Grade then picks the column: 3 reads UniqueIncre.
float DBManager::GetUpIncrement(int Slot, int Type, int Stat, int Grade) {
    const auto row = database_.QueryFirst<UpgradeIncrement>(
        "SELECT * FROM UpgradeIncrement WHERE Slot =? AND Type = ? AND Stat =?", Slot, Type, Stat);
    if (!row) return 0.0f;
    switch (Grade) {
        case 0: return row->NormalIncre;
        case 1: return row->RareIncre;
        case 2: return row->HeroIncre;
        case 3: return row->UniqueIncre;
        case 4: return row->EpicIncre;
        case 5: return row->LegendIncre;
        default: return 0.0f;
    }
}

std::vector<SkillStat> DBManager::GetSkillList() {
    return database_.Query<SkillStat>("SELECT * FROM Skills ORDER BY Idx");
}

std::optional<SkillStat> DBManager::GetSkillData(int id) {
    return database_.QueryFirst<SkillStat>("SELECT * FROM Skills WHERE Idx = ? ORDER BY Idx", id);
}

std::vector<SkillDesc> DBManager::GetSkillDescList() {
    return database_.Query<SkillDesc>("SELECT * FROM SkillDesc ORDER BY Idx");
}

std::optional<SkillDesc> DBManager::GetSkillDesc(int id) {
    return database_.QueryFirst<SkillDesc>("SELECT * FROM SkillDesc WHERE Idx = ? ORDER BY Idx", id);
}

// Only rows with Enable = 1 are listed; GetEquipItemSlot has no such filter and still finds the
// others.
std::vector<EquipStat> DBManager::GetGradeList(int Grade) {
    return database_.Query<EquipStat>(
        "SELECT * FROM Equipments WHERE Grade = ? AND Enable = 1 ORDER BY Idx", Grade);
}

std::optional<EquipStat> DBManager::GetEquipItemSlot(int slot, int Id) {
    return database_.QueryFirst<EquipStat>(
        "SELECT * FROM Equipments WHERE Slot = ? AND ID = ? ORDER BY Idx", slot, Id);
}

std::optional<Pet> DBManager::GetPet(int idx) {
    return database_.QueryFirst<Pet>("SELECT * FROM Pet WHERE Idx = ? ORDER BY Idx", idx);
}

std::optional<Pet> DBManager::GetPetByName(const std::string& name) {
    return database_.QueryFirst<Pet>("SELECT * FROM Pet WHERE Name = ? ORDER BY Idx", name);
}

// Both values must match: an Idx that exists under another Type gives nullopt.
std::optional<Pet> DBManager::GetPetByType(int type, int Idx) {
    return database_.QueryFirst<Pet>("SELECT * FROM Pet WHERE Type = ? AND Idx =? ORDER BY Idx",
                                     type, Idx);
}

std::vector<Pet> DBManager::GetPetTypeList(int type) {
    return database_.Query<Pet>("SELECT * FROM Pet WHERE Type = ? ORDER BY Idx", type);
}

// All three shop lookups filter on Global::OS, so an entry from this list can be found again by
// its Idx or Title.
std::vector<Shop> DBManager::GetShopList() {
    return database_.Query<Shop>("SELECT * FROM Shop  WHERE Extent = ? ORDER BY Idx", Global::OS);
}

std::optional<Shop> DBManager::GetShopItemIdx(int idx) {
    return database_.QueryFirst<Shop>("SELECT * FROM Shop WHERE Idx = ? AND Extent = ?", idx,
                                      Global::OS);
}

// The match is on the Title column, and Global::OS is bound first here but second in
// GetShopItemIdx.
std::optional<Shop> DBManager::GetShopItemID(const std::string& title) {
    return database_.QueryFirst<Shop>("SELECT * FROM Shop WHERE Extent = ? AND Title = ?",
                                      Global::OS, title);
}

std::vector<BattlePassData> DBManager::GetBattlePassDataCategory(int category) {
    return database_.Query<BattlePassData>(
        "SELECT * FROM BattlePassData WHERE Category = ? ORDER BY Category", category);
}

std::optional<BattlePassData> DBManager::GetBattlePassData(int category, int id) {
    return database_.QueryFirst<BattlePassData>(
        "SELECT * FROM BattlePassData WHERE Category = ? AND ID =? ORDER BY Category", category, id);
}

std::optional<DrawData> DBManager::GetDrawData(int level) {
    return database_.QueryFirst<DrawData>(
        "SELECT * FROM DrawData WHERE Level = ? ORDER BY Level", level);
}

DBManager* DBManager::Instance() { return engine::SingletonInstance(instance, "[DB Manager]"); }

// A DBManager that starts later replaces the earlier one as the instance.
void DBManager::Start() { instance = this; }
