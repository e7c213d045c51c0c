#pragma once
// The one behaviour that runs a battle: the clock, experience and level-ups, pause,
// kill counting, the waves of enemies, the continue and the result. Everything else
// in the battle reaches it through Instance().
#include <array>
#include <string>
#include <vector>

#include "battle/BattleContext.h"
#include "core/records/CharStat.h"
#include "core/records/EquipStat.h"
#include "engine/math/Vec2.h"
#include "engine/path/GridGraph.h"
#include "engine/render/Color.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include "battle/GameOver.h"
#include "battle/JoyStickController.h"
#include "battle/PathGrid.h"

class BoxManager;
class DBManager;
class EnemyController;
class LootBoxManager;
class LootPopup;
class PlayerController;
class SkillsManager;

class GameSceneManager : public engine::Behaviour, public BattleContext {
public:
    static constexpr float kSecondsPerMinute = 59.0f;
    static constexpr int kCoinsPerMinute = 10;
    static constexpr float kSkipExpShare = 0.2f;
    static constexpr int kExpSound = 13;
    static constexpr int kLevelUpSound = 15;
    static constexpr int kLoseSound = 19;
    static constexpr int kClearSound = 21;
    static constexpr float kMiddleBossUpStat = 2.0f;
    static constexpr float kBossUpStat = 4.0f;
    static constexpr float kNamedUpStat = 0.2f;
    static constexpr int kScheduledMinutes = 31;
    static constexpr int kMaxSpawnPosTries = 256;

    // A set of gem values, indexed by gem kind (0 white, 1 yellow, 2 red).
    struct EXP {
        std::vector<float> exp;
    };

    static GameSceneManager* Instance();
    // "Basic", "Hard", "Extreme", "Hell" for 0-3, empty otherwise.
    static std::string ChangeDifficultStr(int difficult);

    // Shared statics; a destroyed object reads as empty, so a new battle takes fresh ones.
    inline static engine::Ref<PlayerController> player;
    inline static engine::ObjectHandle middleBoss;
    inline static engine::ObjectHandle Boss;

    // Scene references, set by the scene builder.
    engine::ObjectHandle playerobj;
    engine::Ref<engine::Camera2D> MainCam;
    engine::Ref<JoyStickController> stick;
    engine::ObjectHandle stickObject;
    engine::Ref<PathGrid> pathGrid;
    engine::Ref<SkillsManager> skillsManager;
    engine::ObjectHandle newItemPopup;
    engine::ObjectHandle lootBox;
    engine::Ref<LootBoxManager> lootBoxManager;
    engine::Ref<LootPopup> lootsPopup;
    engine::Ref<::GameOver> gameOver;
    engine::ObjectHandle resultWin;
    engine::Ref<engine::Text> resultTitle;
    engine::Ref<engine::Text> Mode;
    engine::Ref<engine::Text> playTimeText;
    engine::Ref<engine::Text> highestLevelText;
    engine::Ref<engine::Text> killEnemyText;
    engine::Ref<engine::Text> getCoinText;
    engine::ObjectHandle adButton;
    engine::ObjectHandle Fanfare;
    engine::Ref<engine::RectTransform> coolDownIcons;
    engine::Ref<engine::RectTransform> SkillList;
    engine::ObjectHandle restartCountRoot;
    engine::Ref<engine::Text> restartCountText;
    engine::Ref<engine::Text> m_restartCountText;
    engine::Ref<engine::RectTransform> countRect;
    engine::Ref<engine::Slider> expSlider;
    engine::Ref<engine::Text> ExpPer;
    engine::Ref<engine::Text> Level;
    engine::Ref<engine::Text> Timer;
    engine::Ref<engine::Text> EnemyCount;
    engine::Ref<engine::Image> DamageEffect;
    engine::ObjectHandle barrierEffect;
    engine::ObjectHandle weaponskillButton;
    engine::ObjectHandle testUI;
    engine::ObjectHandle testmodButton;
    engine::Ref<engine::Text> FpsChecker;
    engine::Ref<engine::Text> spawnEnemyCountText;
    engine::Ref<engine::Text> KnockBackPowText;
    engine::Ref<engine::Toggle> skipGameOver;

    // Clock.
    float Sec = 0.0f;
    int Min = 0;

    // Experience and level.
    int level = 0;
    float exp = 0.0f;
    float maxExp = 20.0f;
    float addExp = 0.0f;
    float expPercent = 0.0f;
    std::vector<int> needLvUp;
    std::vector<EXP> exps;

    // Difficulty and stage.
    int StageID = 1;
    int Difficult = 0;
    std::vector<CharStat> Enemies;
    std::vector<CharStat> spawnEnemyInfos;
    int enemyCount = 0;

    // Run loot, committed by the result.
    int coin = 0;
    int jewel = 0;
    int enhanceStone = 0;
    int holyWater = 0;
    int fairyDust = 0;
    std::vector<EquipStat> getEquips;

    bool isPause = true;
    bool appearBoss = false;
    bool killBoss = false;
    bool viewContinueAD = false;
    bool evolveSkillSwitch = false;  // a skill of this battle has evolved
    int restartCount = 3;
    float restartCountTime = 0.0f;

    // Spawning.
    std::vector<CharStat> currentSpawnEnemy;
    int enemyLength = 0;
    float lastMin = -1.0f;
    int spawnCount = 0;
    int spawnFortifiedEnemyCount = 0;
    std::vector<float> periodicTime;
    float spawnRadiusX = 0.0f;
    float spawnRadiusY = 0.0f;
    float spawnoffset = 0.0f;
    engine::Vec2 spawnPos;
    engine::GridNode node;
    bool walkable = false;
    engine::Color namedColor{};
    engine::Color middleBossColor{};
    engine::Color BossColor{};
    // Enemies inside the hero's detection ring, for skills that pick random targets.
    std::vector<engine::ObjectHandle> enemyPos;

    // Test tools.
    float KnockBackPow = 0.0f;
    float deltaTime = 0.0f;
    float fps = 0.0f;
    float msec = 0.0f;
    float damageFlashSeconds = 0.35f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::Camera2D* mainCamera() const { return MainCam.get(); }

    bool IsPaused() const override { return isPause; }
    engine::GameObject* Hero() const override;
    engine::GameObject* HeroFollowPoint() const override;
    float HeroFacing() const override;
    std::vector<engine::ObjectHandle>& EnemyPos() override { return enemyPos; }

    void GetExp(int kind);
    void LevelUP();
    void SkipSelectItem();
    void Pause(bool on);
    void CountingKillEnemy(int index);
    void ShowLootBox();
    void ShowDamageEffect();

    void SpawnPos(engine::Transform& target);
    void FortifiedEnemy(EnemyController& enemy, float upStat, engine::Color color);

    void GameOver();
    void RestartCount(bool isGameOver);
    void ShowResultWin();
    void DoubleCoinAdView();
    void Retry(int sceneId);
    // Adds each positive Temp counter to the stored amount unless the sum would
    // leave the 32-bit range, all five in one transaction; the counters are zeroed
    // once it is kept and left as they are (false) when it cannot be written.
    static bool CommitTempGoods(BoxManager& box);

    void SetTestMod();
    void AddMin();
    void SetKnockBack(float value);
    void FrameCount();

    bool isResultShown() const { return resultShown_; }
    // Enemies on the field, bosses included.
    int LivingEnemies() const;

private:
    void LoadSpawnIntervals();
    void PrepareBattle();
    void RefreshExpView();
    void AddClockMinute();
    void ShowClock();
    std::string ClockLabel() const;
    engine::Routine BattleClock();
    engine::Routine SpawnEnemy();
    engine::Routine SpawnRegular(CharStat row);
    engine::Routine SpawnBossObject(engine::ObjectHandle* slot, CharStat poolRow, float upStat, engine::Color color);
    engine::Routine PlaceAndActivate(engine::GameObject& object);
    void RefreshSpawnList();
    float WaveInterval() const;
    engine::Routine RestartCountdown(bool isGameOver);
    engine::Routine FadeDamageEffect();
    void EnsureStageRecord(BoxManager& box) const;
    void BookResult(BoxManager& box, DBManager& gameData);
    void BookClear(BoxManager& box);
    void BookRewards(BoxManager& box, DBManager& gameData);
    void FillResultTexts();

    bool resultShown_ = false;
    int shownMinute_ = -1;
    int shownSecond_ = -1;
    engine::RoutineHandle damageFlashCo_;
    inline static engine::Ref<GameSceneManager> instance;
};
