/*
 * Creates rewarded ads that are shown as cards by the game's presenter. Each ad goes from Load to
 * Show to Finish, raising events on the way, and has to be loaded again before it can be shown
 * again.
 */
#include "engine/platform/HouseRewardedAdNetwork.h"

namespace engine {

namespace {

class HouseRewardedAd : public RewardedAd {
public:
    HouseRewardedAd(const std::string& adUnitId, HouseAdPresenter presenter)
        : RewardedAd(adUnitId), presenter_(std::move(presenter)) {}

    void Load() override {
        // Calling an empty std::function throws; since loaded_ stays false here, Show never gets
        // as far as calling it.
        if (!presenter_) {
            RaiseAdEvent(events.failedToLoad, std::string("no house ad presenter"));
            return;
        }
        loaded_ = true;
        RaiseAdEvent(events.loaded);
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        if (!loaded_) {
            RaiseAdEvent(events.failedToShow, std::string("the ad is not loaded"));
            return;
        }
        // Cleared before the presenter is asked, so an ad refused because another card is up also
        // needs a new Load.
        loaded_ = false;
        // The card may outlive this ad; a card that ends after the ad is gone reports nothing.
        auto finished = [this, alive = std::weak_ptr<bool>(alive_)](HouseAdEnd end) {
            if (!alive.expired()) Finish(end);
        };
        if (!presenter_(adUnitId(), finished)) {
            RaiseAdEvent(events.failedToShow, std::string("another card is showing"));
            return;
        }
        RaiseAdEvent(events.opening);
    }

private:
    void Finish(HouseAdEnd end) {
        // A reward handler may destroy this ad. The local weak pointer outlives it and tells
        // whether events may still be touched for the closing event.
        const std::weak_ptr<bool> alive = alive_;
        if (end == HouseAdEnd::Watched) RaiseAdEvent(events.earnedReward, std::string(HouseRewardedAdNetwork::kRewardType));
        if (alive.expired()) return;
        RaiseAdEvent(events.closed);
    }

    HouseAdPresenter presenter_;
    bool loaded_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<RewardedAd> HouseRewardedAdNetwork::CreateRewardedAd(const std::string& adUnitId) {
    // The ad gets its own copy of the presenter and so does not depend on this network staying
    // alive.
    return std::make_unique<HouseRewardedAd>(adUnitId, presenter_);
}

}  // namespace engine
