#pragma once
// Static shared state of the whole run: build switches, fixed ids, the current
// selection, mirrors of the settings, offer dates and the battle's Temp goods.
#include <array>
#include <string>

#include "engine/scene/Handle.h"

struct Global {
    inline static std::string OS = "Android";
    inline static bool isDebug = false;
    inline static bool isAnalyticsDebug = false;
    inline static bool isAnalyticsSkip = false;
    inline static bool isTestPlay = false;
    inline static bool isTestRewardAd = false;
    inline static bool isTestSecondAd = false;
    inline static bool isSpawnTimeTest = false;
    inline static bool isAdsOn = false;

    inline static int jewelShopID = 1;
    inline static int coinShopID = 2;
    inline static int UpgradeShopID = 3;
    inline static int HorseShopID = 4;
    inline static int ShopLastID = 27;

    inline static int SelectSFXId = 0;
    inline static int CancelSFXId = 1;
    inline static int SucceedPurChaseId = 8;
    inline static int WarningSFXId = 42;
    inline static int GetCoinSFXId = 22;

    inline static int selectedCharId = 0;
    inline static int selectedVehicleID = -1;
    inline static std::array<int, 2> selectedPet{-1, -1};
    inline static int difficult = 0;
    inline static std::string difficultName;
    inline static int stageID = 1;
    // Wave intervals per battle minute 0-30 while isSpawnTimeTest is on.
    inline static std::array<float, 31> PeriodicSpawnTime{};
    inline static float sameSkillProb = 6.0f;

    inline static int fixedJoystickPos = 1;
    inline static int JoystickSize = 1;
    inline static int Vibrate = 1;
    inline static int SkipDrawEffect = 0;

    inline static std::string JewelAdsTime = "1900-01-01 00:00:00";
    inline static std::string CoinAdsTime = "1900-01-01 00:00:00";
    inline static std::string EquipAdsTime = "1900-01-01 00:00:00";
    inline static std::string PetAdsTime = "1900-01-01 00:00:00";
    inline static std::array<std::string, 3> IncubatorTime{
        "1900-01-01 00:00:00", "1900-01-01 00:00:00", "1900-01-01 00:00:00"};

    inline static int QuestProgress = 0;
    inline static engine::ObjectHandle player;

    inline static int TempCoin = 0;
    inline static int TempJewel = 0;
    inline static int TempEnhanceStone = 0;
    inline static int TempHolyWater = 0;
    inline static int TempFairyDust = 0;

    // A new launch, or a test, starts from the defaults above.
    static void ResetToDefaults();
};
