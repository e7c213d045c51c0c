#pragma once
// Owner of the read-only game data database: one typed query per need.
// Single-record queries return the first row or none; lists may be empty.
#include <optional>
#include <string>
#include <vector>

#include "core/records/BattlePassData.h"
#include "core/records/CharStat.h"
#include "core/records/DrawData.h"
#include "core/records/EquipStat.h"
#include "core/records/NeedLvUpAdrenaline.h"
#include "core/records/Pet.h"
#include "core/records/Shop.h"
#include "core/records/SkillDesc.h"
#include "core/records/SkillStat.h"
#include "core/records/SpawnTime.h"
#include "core/records/UpgradeCost.h"
#include "core/records/UpgradeIncrement.h"
#include "engine/db/Database.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

class DBManager : public engine::Behaviour {
public:
    static DBManager* Instance();
    // Registers the instance when the behaviour starts.
    void Start() override;

    bool Open(const std::string& path, std::string& error);
    engine::Database& Db() { return database_; }

    std::vector<CharStat> GetCharList();
    std::optional<CharStat> GetCharData(int id);
    std::vector<CharStat> GetEnemiesList();
    std::vector<CharStat> GetAppearTimeEnemy(float time);
    // Seconds between waves; 0 without a row or for an unknown difficulty.
    float GetSpawnTimes(int min, int difficult);
    std::vector<NeedLvUpAdrenaline> GetNeedLvUps();
    std::optional<UpgradeCost> GetUpgradeInfo(int Level);
    // Gain of one enhancement step for the grade; 0 without a row or for an
    // unknown grade.
    float GetUpIncrement(int Slot, int Type, int Stat, int Grade);
    std::vector<SkillStat> GetSkillList();
    std::optional<SkillStat> GetSkillData(int id);
    std::vector<SkillDesc> GetSkillDescList();
    std::optional<SkillDesc> GetSkillDesc(int id);
    std::vector<EquipStat> GetGradeList(int Grade);
    std::optional<EquipStat> GetEquipItemSlot(int slot, int Id);
    std::optional<Pet> GetPet(int idx);
    std::optional<Pet> GetPetByName(const std::string& name);
    std::optional<Pet> GetPetByType(int type, int Idx);
    std::vector<Pet> GetPetTypeList(int type);
    std::vector<Shop> GetShopList();
    std::optional<Shop> GetShopItemIdx(int idx);
    std::optional<Shop> GetShopItemID(const std::string& title);
    // Rows of one category in storage order; a row's position is its reward index.
    std::vector<BattlePassData> GetBattlePassDataCategory(int category);
    std::optional<BattlePassData> GetBattlePassData(int category, int id);
    std::optional<DrawData> GetDrawData(int level);

private:
    engine::Database database_;
    inline static engine::Ref<DBManager> instance;
};
