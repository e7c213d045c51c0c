#pragma once
// The only gateway to the save database: creation and migration of its
// tables, and one typed operation per read or write. Returned records are
// copies. Operations that change several rows which must agree run in one
// transaction and report whether it was kept.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/records/AdsData.h"
#include "core/records/BattlePassData.h"
#include "core/records/BestScore.h"
#include "core/records/CharStat.h"
#include "core/records/EXPData.h"
#include "core/records/EggInven.h"
#include "core/records/EquipStat.h"
#include "core/records/GameSetting.h"

enum class AccessibilityOption;
#include "core/records/Goods.h"
#include "core/records/InGameCharStat.h"
#include "core/records/Incubator.h"
#include "core/records/Login.h"
#include "core/records/Pet.h"
#include "core/records/Quest.h"
#include "core/records/SkillCollection.h"
#include "core/records/SkillDesc.h"
#include "engine/db/Database.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

class DBManager;

class BoxManager : public engine::Behaviour {
public:
    static BoxManager* Instance();
    // Registers the instance when the behaviour is created.
    void Awake() override;

    // Read-write; the save file must already exist (it is copied from the
    // template), and a file that is not a database is reported, not replaced.
    bool Open(const std::string& savePath, std::string& error);
    engine::Database& Db() { return database_; }
    // Game data for mounts and summon levels; not owned.
    void SetGameData(DBManager* gameData) { gameData_ = gameData; }

    // True when the table had to be created now; an existing table gets the
    // columns that older saves lack.
    bool TryCreateTable_GameSetting();
    void AddAccessibilityColumns();
    bool TryCreateTable_Char();
    bool TryCreateTable_Inventory();
    bool TryCreateTable_SkillCollection();
    bool TryCreateTable_Goods();
    bool TryCreateTable_BestScore();
    bool TryCreateTable_PetInven();
    bool TryCreateTable_AdsData();
    bool TryCreateTable_Login();
    bool TryCreateTable_BattlePassData();
    bool TryCreateTable_EXPData();
    bool TryCreateTable_EggInven();
    bool TryCreateTable_Incubator();

    std::optional<GameSetting> GetSetting();
    void BGMSetting(int on);
    void SFXSetting(int on);
    void VibrateOnOff(int on);
    void SkipDrawEffectOnOff(int on);
    void JoyPosSetting(int on);
    void JoySizeSetting(int size);
    void AccessibilitySetting(AccessibilityOption option, int on);

    // Returns the stored row when the hero exists; otherwise inserts it from
    // the game data record and returns none.
    std::optional<InGameCharStat> NewCharacter(int id, const CharStat& stat);
    std::optional<InGameCharStat> GetStat(int id);
    std::optional<InGameCharStat> GetSelectedChar();
    // Also sets Global::selectedCharId once the selection is stored.
    bool SetSelectedChar(int id);
    // Hero stat ids 0 Level (added to) .. 10 Range; other ids write nothing.
    void SetCharStat(int id, int statID, float statValue);

    std::vector<EquipStat> GetInvenList();
    // Appends at position = item count; a level of 0 becomes 1 on `item` too.
    void AddItem(EquipStat& item);
    std::optional<EquipStat> GetItemWithInvenID(int id);
    void RemoveItem(int id);
    void UpdateInvenID(int invenIdx, int changeId);
    void SyncInvenType(int type, int idx);
    // Items of the slot with a positive `compare` column, best first; empty
    // for a name that is not an item stat column.
    std::vector<EquipStat> GetBestItem(const std::string& compare, int slot);
    // Item stat ids 0 Level .. 9 DecrCoolDown. equip 0: slotIdx is an
    // inventory position; otherwise an equipment slot of the selected hero.
    void SetItemStat(int slotIdx, int statID, float statValue, int equip);
    // Deletes the listed positions and renumbers the rest 0..n-1 in their old
    // order, all or nothing. Returns the new count, none when nothing changed.
    std::optional<int> CompactInventory(std::vector<int> positionsToRemove);

    std::vector<EquipStat> GetEquipList(int charId);
    std::optional<EquipStat> GetEquipwithSlot(int slot);
    // Without an item the slot of the selected hero is emptied.
    void SetEquip(const std::optional<EquipStat>& item, int slot);
    void SyncEquipType(int type, int equipSlot);

    void CreateSkillCollection(const SkillDesc& skillDesc);
    std::optional<SkillCollection> GetSkillHave(int idx);
    std::vector<SkillCollection> GetHaveSkillCollections();
    void SetSkillHave(int idx, int lvl);

    std::optional<Goods> GetGoods();
    void SetCoin(int coin);
    void SetJewel(int jewel);
    void SetEnhanceStone(int EnhanceStone);
    void SetHolyWater(int HolyWater);
    void SetFairyDust(int FairyDust);

    // None for a stage seen for the first time; its row is created then.
    std::optional<BestScore> GetBestScore(int stage);
    void CreateNewScoreSlot(int stage);
    std::optional<BestScore> GetBestScore();
    bool NewRecordStage(int stage, int difficult, const std::string& time, int level,
                        int killenemy);
    void RecordClear(int stage, int difficult);
    void ChangeLastClear(int stage, int LastClear);
    void ResetTodayKillEnemy();
    void RecordTodayKillEnemy(int amount);

    std::vector<Pet> GetPetList();
    std::vector<Pet> GetPetListType(int type);
    // One more copy of the game data pet at its `Grade`.
    void AddPet(const Pet& pet);
    std::optional<Pet> GetHighPricePet(int type);
    std::optional<Pet> GetPet(int id);
    std::optional<Pet> GetPet(int id, int grade);
    std::optional<Pet> AccomPet(int type, int accom);
    // Mount, all grades, together with its stat on the selected hero; nothing
    // changes without game data, the mount's row there or a selected hero.
    bool SetAccomPet(int idx, int accom);
    void SetAccomPet(int idx, int grade, int accom);

    std::optional<AdsData> GetAdsData(int idx);
    void ChangeAdsCount(int idx, int count);
    void SyncAdsDate(int idx, const std::string& str_date);
    // Date of the idx-th offer; adds one fresh row while 3 or fewer exist.
    std::string GetAdsDate(int idx);
    bool ResetAds();

    std::optional<Login> GetLastLoginData();
    void SyncLastLoginTIme(const std::string& str_time);
    void SetLastInvenCount(int count);
    void SetLastSkillCount(int count);
    void SetFirstLogin();
    void SyncLastLoginDay(int day);

    std::optional<Quest> GetQuest(int category, int idx);
    void SetProgress(int progress, int category);
    void SetReward(int reward, int category);
    void SetQuestCount(int count, int category, int idx);

    std::optional<BattlePassData> GetBattlePassData(int category);
    void NewBattlePassData(int category, const std::vector<int>& getNormalReward,
                           const std::vector<int>& getExtraReward);
    void ResetpassData(int category, const std::vector<int>& getNormalReward,
                       const std::vector<int>& getExtraReward);
    void SetPass(int pass, int category);
    void SetgetNormalReward(const std::vector<int>& getReward, int category);
    void SetgetExtraReward(const std::vector<int>& getReward, int category);
    void SetCompletePass(int category);

    std::optional<EXPData> GetExpData();
    // At most one level per call, up to 10; the rest stays as experience.
    bool EquipSummonLevelup(int exp);
    bool PetSummonLevelup(int exp);

    std::optional<EggInven> GetEgg(int grade);
    void AddEgg(int grade);
    void RemoveEgg(int grade);
    std::optional<Incubator> GetIncubator(int index);
    void SetIncubator(int idx, int grade, int puton);
    void SyncIncubatorTime(int idx, const std::string& str_date);

private:
    struct ColumnAddition {
        const char* probe;
        const char* addition;
    };
    struct SummonColumns;

    bool TryCreateTable(const char* createSql, std::initializer_list<ColumnAddition> additions);
    bool SummonLevelup(const SummonColumns& columns, int exp);

    engine::Database database_;
    DBManager* gameData_ = nullptr;
    inline static engine::Ref<BoxManager> instance;
};
