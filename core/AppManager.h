#pragma once
// The persistent manager that runs the start-up routine once per launch: game data
// lists, save tables, settings, seeding, mount and pet, ad dates and the daily reset.
#include <array>
#include <string>
#include <vector>

#include "core/records/CharStat.h"
#include "core/records/Pet.h"
#include "core/records/NeedLvUpAdrenaline.h"
#include "core/records/SkillDesc.h"
#include "core/records/SkillStat.h"
#include "engine/scene/GameObject.h"

class BoxManager;
class DBManager;

class AppManager : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kPassCategories = 5;
    static constexpr int kTopGrade = 5;

    engine::Ref<DBManager> DB;
    engine::Ref<BoxManager> Box;
    std::array<std::string, 5> Icons;

    std::vector<CharStat> BasePlayerChar;
    std::vector<CharStat> Enemies;
    std::vector<NeedLvUpAdrenaline> needLvUps;
    std::vector<SkillStat> skills;
    std::vector<SkillDesc> skillDescs;
    std::vector<std::string> skillsUpgrade;
    std::vector<std::string> skillsUpgradeValue;
    engine::RoutineHandle startInitco;

    static AppManager* Instance();
    // True once both steps of the start-up routine have run.
    bool isInitialized() const { return initialized_; }

    void Init();

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    engine::Routine StartInit();
    void LoadGameDataLists();
    void PrepareSaveTables();
    void MirrorSettings();
    void SeedSave();
    void RefreshDailyRows();
    void SeedHeroes();
    void SelectHero();
    void SeedSkillCollection();
    void CollectSkillUpgrades();
    void SeedBattlePass();
    void RestoreMountAndPet();
    void LoadAdDates();
    void DailyReset();
    std::vector<int> ZeroRewards(int category);

    bool initialized_ = false;
    inline static engine::Ref<AppManager> instance;
};
