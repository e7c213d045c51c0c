/*
 * Puts the shared static state back to the values its declarations start with, so a second run in
 * the same process inherits no selection, setting or Temp amount. Each default stands both here
 * and in the header, so the two must change together.
 */
#include "core/Global.h"

void Global::ResetToDefaults() {
    OS = "Android";
    isDebug = isAnalyticsDebug = isAnalyticsSkip = isTestPlay = false;
    isTestRewardAd = isTestSecondAd = isSpawnTimeTest = isAdsOn = false;
    jewelShopID = 1;
    coinShopID = 2;
    UpgradeShopID = 3;
    HorseShopID = 4;
    ShopLastID = 27;
    SelectSFXId = 0;
    CancelSFXId = 1;
    SucceedPurChaseId = 8;
    WarningSFXId = 42;
    GetCoinSFXId = 22;
    selectedCharId = 0;
    selectedVehicleID = -1;
    selectedPet = {-1, -1};
    difficult = 0;
    difficultName.clear();
    stageID = 1;
    PeriodicSpawnTime.fill(0.0f);
    sameSkillProb = 6.0f;
    fixedJoystickPos = 1;
    JoystickSize = 1;
    Vibrate = 1;
    SkipDrawEffect = 0;
    JewelAdsTime = CoinAdsTime = EquipAdsTime = PetAdsTime = "1900-01-01 00:00:00";
    IncubatorTime.fill("1900-01-01 00:00:00");
    QuestProgress = 0;
    // An empty handle, so the new run does not refer to the earlier run's object.
    player = {};
    TempCoin = TempJewel = TempEnhanceStone = TempHolyWater = TempFairyDust = 0;
}
