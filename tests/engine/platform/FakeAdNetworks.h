/*
 * Two scripted ad networks: one hands out an object per rewarded ad, the other keeps a set of
 * ready placement ids. Requests are recorded before the fail flags are looked at, so refused loads
 * and shows count too. State changes before the matching event is raised, so a handler sees the
 * new state. A rewarded ad writes its records into the network that made it, which must therefore
 * outlive it.
 */
#pragma once
// Ad networks driven by the test: loads and shows succeed or fail as set, and an open
// view ends when the test plays the player's part.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/RewardedAdNetwork.h"

namespace engine::test {

// Ad and network refer to each other, so the ad's Load and Show are defined below the network
// class, where its members are known.
class FakeRewardedAdNetwork;

class FakeRewardedAd : public RewardedAd {
public:
    FakeRewardedAd(const std::string& adUnitId, FakeRewardedAdNetwork& network)
        : RewardedAd(adUnitId), network_(network) {}

    void Load() override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

    bool isShowing() const { return showing_; }

    void EarnRewardAndClose(const std::string& rewardType = "Reward") {
        // Cleared before the events, so their handlers find the ad no longer showing.
        showing_ = false;
        RaiseAdEvent(events.earnedReward, rewardType);
        RaiseAdEvent(events.closed);
    }
    void Close() {
        showing_ = false;
        RaiseAdEvent(events.closed);
    }

private:
    FakeRewardedAdNetwork& network_;
    bool loaded_ = false;
    bool showing_ = false;
};

class FakeRewardedAdNetwork : public RewardedAdNetwork {
public:
    bool failLoads = false;
    bool failShows = false;

    bool initialized = false;
    std::vector<std::string> testDeviceIds;
    std::vector<std::string> requestedUnits;  // one entry per load request
    int shows = 0;
    // Not owned: the caller of CreateRewardedAd holds the ad, and this pointer dangles once that
    // ad is destroyed.
    FakeRewardedAd* latest = nullptr;

    void SetTestDeviceIds(const std::vector<std::string>& ids) override { testDeviceIds = ids; }
    void Initialize() override { initialized = true; }
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override {
        auto ad = std::make_unique<FakeRewardedAd>(adUnitId, *this);
        latest = ad.get();
        return ad;
    }
};

inline void FakeRewardedAd::Load() {
    network_.requestedUnits.push_back(adUnitId());
    if (network_.failLoads) {
        RaiseAdEvent(events.failedToLoad, std::string("no fill"));
        return;
    }
    loaded_ = true;
    RaiseAdEvent(events.loaded);
}

inline void FakeRewardedAd::Show() {
    ++network_.shows;
    // Cleared ahead of the failure check, so a failed show uses up the load as well.
    loaded_ = false;
    if (network_.failShows) {
        RaiseAdEvent(events.failedToShow, std::string("internal error"));
        return;
    }
    showing_ = true;
    RaiseAdEvent(events.opening);
}

class FakePlacementAdNetwork : public PlacementAdNetwork {
public:
    bool failLoads = false;
    bool failShows = false;

    std::string gameId;
    bool testMode = false;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
    std::string showing;

    void Initialize(const std::string& id, bool test) override {
        gameId = id;
        testMode = test;
    }
    void Load(const std::string& placementId) override {
        loads.push_back(placementId);
        if (failLoads) {
            ready_.erase(placementId);
            RaiseAdEvent(events.failedToLoad, placementId, std::string("no fill"));
            return;
        }
        ready_.insert(placementId);
        RaiseAdEvent(events.loaded, placementId);
    }
    void Show(const std::string& placementId) override {
        shows.push_back(placementId);
        // erase both tests and spends the load: after one Load, the first Show gets 1 and goes on,
        // the second gets 0 and fails. With failShows set it is not reached, so the placement
        // stays ready.
        if (failShows || ready_.erase(placementId) == 0) {
            RaiseAdEvent(events.failedToShow, placementId, std::string("not ready"));
            return;
        }
        showing = placementId;
        RaiseAdEvent(events.showStart, placementId);
    }

    void Complete(ShowCompletionState state) {
        // Emptied before the event, so a handler that shows another placement does not have the
        // new id wiped afterwards.
        const std::string placementId = std::exchange(showing, {});
        RaiseAdEvent(events.showComplete, placementId, state);
    }

private:
    std::set<std::string> ready_;
};

}  // namespace engine::test
