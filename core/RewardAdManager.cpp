/*
 * Runs two ad networks behind one published outcome. Awake starts the networks and Init loads the
 * ads; ShowAds raises Global::isAdsOn, and the network events write AdProgress and then start
 * DelaySanedMessage, which lowers the flag. RewardAdClient polls that flag and acts on AdProgress,
 * so the outcome must be written before the flag drops. After handling a reward, a failure or a
 * close, the client calls Reset to get a fresh primary ad.
 */
#include "core/RewardAdManager.h"

#include "core/AnalyticsManager.h"
#include "core/DebugLog.h"
#include "core/Global.h"
#include "engine/scene/Singleton.h"

namespace {

const char* CompletionName(engine::ShowCompletionState state) {
    switch (state) {
        case engine::ShowCompletionState::Completed: return "completed";
        case engine::ShowCompletionState::Skipped: return "skipped";
        case engine::ShowCompletionState::Unknown: break;
    }
    return "unknown";
}

}  // namespace

// An ad goes before the network that made it.
RewardAdManager::~RewardAdManager() { rewardedAd.reset(); }

RewardAdManager* RewardAdManager::Instance() { return engine::SingletonInstance(instance, "[RewardAdManager]"); }

void RewardAdManager::SetNetworks(std::unique_ptr<engine::RewardedAdNetwork> primary,
                                  std::unique_ptr<engine::PlacementAdNetwork> second) {
    primary_ = std::move(primary);
    second_ = std::move(second);
}

void RewardAdManager::Awake() {
    // Only the instance that registers starts networks; a duplicate leaves them alone.
    if (!engine::RegisterPersistent(instance, this)) return;
    StartNetworks();
}

void RewardAdManager::OnApplicationQuit() {
    // A duplicate that quits must not clear the reference to the registered manager.
    if (instance == this) instance.reset();
}

void RewardAdManager::StartNetworks() {
    if (primary_) {
        // The test devices are handed over before Initialize, so the network knows them from its
        // start.
        if (Global::isTestRewardAd) primary_->SetTestDeviceIds(testDeviceIds);
        primary_->Initialize();
    }
    if (second_) {
        secondGameID = Global::OS == "Android" ? secondGameID_AOS : secondGameID_IOS;
        // Subscribed before Initialize, so an event raised during the start already finds its
        // handler.
        SubscribeSecondEvents();
        second_->Initialize(secondGameID, Global::isTestSecondAd);
    }
}

// Both placements are loaded up front so that a fallback finds its placement ready.
void RewardAdManager::Init() {
    CreateRewardedAds(adUnitID_Main);
    if (!second_) return;
    second_->Load(adunit_MainSecond);
    second_->Load(adunit_InGameSecond);
}

void RewardAdManager::ShowAds() {
    // With no loaded ad the flag stays down and AdProgress keeps its last value, so a client's
    // wait ends at once. After a failed load it therefore reads AdFailedToLoad and shows the
    // failure popup.
    if (!rewardedAd || !rewardedAd->IsLoaded()) return;
    // Raised before Show, so even an outcome reported inside that call finds the flag up and
    // lowers it afterwards.
    Global::isAdsOn = true;
    rewardedAd->Show();
}

void RewardAdManager::Reset(const std::string& adUnitID) { CreateRewardedAds(adUnitID); }

void RewardAdManager::CreateRewardedAds(const std::string& unit) {
    // In test mode every request uses the test unit, whatever unit the caller names.
    adUnitID = Global::isTestRewardAd ? adUnitID_Test : unit;
    // The old ad goes before its successor is made, so two primary ads never exist side by side
    // here.
    rewardedAd.reset();
    if (!primary_) return;
    rewardedAd = primary_->CreateRewardedAd(adUnitID);
    // Handlers are attached before Load, which may report its result at once.
    SubscribePrimaryEvents(*rewardedAd);
    rewardedAd->Load();
}

void RewardAdManager::SubscribePrimaryEvents(engine::RewardedAd& ad) {
    ad.events.loaded = [] { DebugLog("Rewarded ad loaded"); };
    ad.events.failedToLoad = [](const std::string& error) {
        DebugLog("Rewarded ad failed to load: " + error);
        // Only recorded: a load runs with no ad on screen, so there is no flag to lower.
        AdProgress = AdFailedToLoad;
    };
    ad.events.opening = [] { AdProgress = AdOpening; };
    ad.events.failedToShow = [this](const std::string& error) { OnPrimaryFailedToShow(error); };
    ad.events.earnedReward = [this](const std::string& rewardType) { OnPrimaryEarnedReward(rewardType); };
    ad.events.closed = [this] { OnPrimaryClosed(); };
}

// The outcome is set before the second ad is shown, so whatever the second network
// reports afterwards wins, even when it reports at once.
void RewardAdManager::OnPrimaryFailedToShow(const std::string& error) {
    DebugLog("Rewarded ad failed to show: " + error);
    AdProgress = AdFailedToShow;
    if (!second_) {
        // No second network can take over, so this failure is the final outcome and the waiting
        // client is released.
        StartRoutine(DelaySanedMessage());
        return;
    }
    const std::string placement = PairedPlacement();
    // Loaded again right before showing, in case the placement loaded by Init has been used up.
    second_->Load(placement);
    second_->Show(placement);
}

void RewardAdManager::OnPrimaryEarnedReward(const std::string& rewardType) {
    AdProgress = AdRewarded;
    // Another reward type still counts as rewarded, but the client is then released by the closing
    // event.
    if (rewardType == "Reward") StartRoutine(DelaySanedMessage());
}

void RewardAdManager::OnPrimaryClosed() {
    // Closing also follows a watched ad, so an earned reward must not be overwritten with
    // AdClosed.
    if (AdProgress != AdRewarded) AdProgress = AdClosed;
    StartRoutine(DelaySanedMessage());
}

const std::string& RewardAdManager::PairedPlacement() const {
    // Keeps the fallback in the same place as the primary ad: the lobby unit gives the lobby
    // placement, other units the in-game one.
    return adUnitID == adUnitID_Main ? adunit_MainSecond : adunit_InGameSecond;
}

void RewardAdManager::SubscribeSecondEvents() {
    second_->events.loaded = [](const std::string& placementId) { DebugLog("Second ad loaded: " + placementId); };
    second_->events.failedToLoad = [this](const std::string& placementId, const std::string& error) {
        DebugLog("Second ad failed to load: " + placementId + " " + error);
        Publish(AdFailedToLoad);
    };
    second_->events.showStart = [](const std::string& placementId) { DebugLog("Second ad started: " + placementId); };
    second_->events.showClick = [](const std::string& placementId) { DebugLog("Second ad clicked: " + placementId); };
    second_->events.showComplete = [this](const std::string& placementId, engine::ShowCompletionState state) {
        OnSecondShowComplete(placementId, state);
    };
    second_->events.failedToShow = [this](const std::string& placementId, const std::string& error) {
        DebugLog("Second ad failed to show: " + placementId + " " + error);
        Publish(AdFailedToShow);
    };
}

// A view that was not watched to the end counts as closed without reward, so the
// waiting client hears of it.
void RewardAdManager::OnSecondShowComplete(const std::string& placementId, engine::ShowCompletionState state) {
    DebugLog("Second ad " + placementId + " " + CompletionName(state));
    Publish(state == engine::ShowCompletionState::Completed ? AdRewarded : AdClosed);
    // The shown placement is spent, so the next one is requested right away for a later fallback.
    second_->Load(placementId);
}

void RewardAdManager::Publish(int outcome) {
    AdProgress = outcome;
    StartRoutine(DelaySanedMessage());
}

engine::Routine RewardAdManager::DelaySanedMessage() {
    // Waits a frame before lowering the flag, so clients resume outside the network's callback,
    // with AdProgress already set.
    co_await wait;
    Global::isAdsOn = false;
}

void RewardAdClient::ShowRewardAd() {
    // A second press while waiting would start another routine and handle one outcome twice.
    if (isWaiting()) return;
    RewardAdManager::Instance()->ShowAds();
    // Started after ShowAds, since a routine that saw the flag still down would take the previous
    // outcome for this one.
    waitCo = StartRoutine(WaitForAdResult());
}

engine::Routine RewardAdClient::WaitForAdResult() {
    while (Global::isAdsOn) co_await engine::NextFrame{};
    OnRewardAdResult();
}

void RewardAdClient::OnRewardAdResult() {
    const int progress = RewardAdManager::AdProgress;
    DebugLog("AdProgress : " + std::to_string(progress));
    switch (progress) {
        case RewardAdManager::AdRewarded:
            RewardStep();
            break;
        case RewardAdManager::AdFailedToLoad:
        case RewardAdManager::AdFailedToShow:
            if (showFailurePopup) showFailurePopup(kLoadFailedTitle, kLoadFailedText);
            // The failed ad cannot be shown again; a reload gives the next press a new chance.
            RewardAdManager::Instance()->Reset(adUnitID);
            break;
        case RewardAdManager::AdClosed:
            RewardAdManager::Instance()->Reset(adUnitID);
            break;
        // AdIdle and AdOpening carry no result, so nothing is granted and nothing reloaded.
        default:
            break;
    }
}

void RewardAdClient::RewardStep() {
    if (grantReward) grantReward();
    // The reward is used up here, so a later press that finds no loaded ad cannot grant it again.
    // This comes before Reset, so a load failure reported at once is not overwritten with AdIdle.
    RewardAdManager::AdProgress = RewardAdManager::AdIdle;
    RewardAdManager::Instance()->Reset(adUnitID);
    AnalyticsManager::Instance()->AdsRewarded(adsPosition);
}
