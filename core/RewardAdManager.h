#pragma once
// Shows rewarded ads: the primary network's ad, or the second network's placement when
// a loaded primary ad cannot be shown. Clients are not called back; they wait for
// Global::isAdsOn to drop and then read AdProgress (RewardAdClient does that for them).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/RewardedAdNetwork.h"
#include "engine/scene/GameObject.h"

class RewardAdManager : public engine::Behaviour {
public:
    static constexpr int AdIdle = 0;
    static constexpr int AdFailedToLoad = 1;
    static constexpr int AdOpening = 2;
    static constexpr int AdFailedToShow = 3;
    static constexpr int AdClosed = 4;
    static constexpr int AdRewarded = 5;

    // The outcome of the latest ad.
    inline static int AdProgress = AdIdle;

    engine::NextFrame wait;
    std::string adUnitID_Main = "house-lobby";
    std::string adUnitID_InGame = "house-ingame";
    std::string adUnitID_Test = "house-test";
    std::string adUnitID;
    std::unique_ptr<engine::RewardedAd> rewardedAd;
    std::string secondGameID_AOS = "house-second-aos";
    std::string secondGameID_IOS = "house-second-ios";
    std::string secondGameID;
    std::string adunit_MainSecond = "house-lobby-second";
    std::string adunit_InGameSecond = "house-ingame-second";
    std::vector<std::string> testDeviceIds{"house-test-device"};

    ~RewardAdManager() override;

    static RewardAdManager* Instance();
    // Set before the object is activated: the networks start when it wakes.
    void SetNetworks(std::unique_ptr<engine::RewardedAdNetwork> primary,
                     std::unique_ptr<engine::PlacementAdNetwork> second);

    void Init();
    void ShowAds();
    void Reset(const std::string& adUnitID);
    void CreateRewardedAds(const std::string& unit);

    void Awake() override;
    void OnApplicationQuit() override;

private:
    void StartNetworks();
    void SubscribePrimaryEvents(engine::RewardedAd& ad);
    void SubscribeSecondEvents();
    void OnPrimaryFailedToShow(const std::string& error);
    void OnPrimaryEarnedReward(const std::string& rewardType);
    void OnPrimaryClosed();
    void OnSecondShowComplete(const std::string& placementId, engine::ShowCompletionState state);
    void Publish(int outcome);
    const std::string& PairedPlacement() const;
    engine::Routine DelaySanedMessage();

    std::unique_ptr<engine::RewardedAdNetwork> primary_;
    std::unique_ptr<engine::PlacementAdNetwork> second_;
    inline static engine::Ref<RewardAdManager> instance;
};

// One client of the rewarded-ad service (the loot box refresh, a lobby offer): shows
// an ad, waits until its outcome is published and handles it the same way for all.
class RewardAdClient : public engine::Behaviour {
public:
    inline static const std::string kLoadFailedTitle = "광고로드 실패";
    inline static const std::string kLoadFailedText = "광고를 불러오는데 실패하였습니다.\n잠시 후 다시 시도해주세요.";

    // The unit the primary ad is reloaded with: adUnitID_Main in the lobby, adUnitID_InGame in battle.
    std::string adUnitID;
    // Reported with AdsRewarded.
    std::string adsPosition;
    std::function<void()> grantReward;
    std::function<void(const std::string& title, const std::string& text)> showFailurePopup;

    // Shows an ad and handles its outcome; nothing while this client still waits for one.
    void ShowRewardAd();
    bool isWaiting() const { return IsRunning(waitCo); }

    void OnRewardAdResult();

private:
    engine::Routine WaitForAdResult();
    void RewardStep();

    engine::RoutineHandle waitCo;
};
