#pragma once
// The outside ad networks rewarded videos come from: a primary network whose ads are
// created per ad unit, and a second network that loads and shows placements by id.
// Their events arrive on the main loop.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Calls an event when someone subscribed to it.
template <class Event, class... Args>
void RaiseAdEvent(const Event& event, Args&&... args) {
    if (event) event(std::forward<Args>(args)...);
}

struct RewardedAdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void(const std::string& rewardType)> earnedReward;
    std::function<void()> closed;
};

// One rewarded ad of the primary network; it is shown at most once.
class RewardedAd {
public:
    explicit RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
    virtual ~RewardedAd() = default;
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    const std::string& adUnitId() const { return adUnitId_; }

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    RewardedAdEvents events;

private:
    std::string adUnitId_;
};

class RewardedAdNetwork {
public:
    virtual ~RewardedAdNetwork() = default;
    // Devices that receive test ads; handed over before Initialize.
    virtual void SetTestDeviceIds(const std::vector<std::string>& ids) = 0;
    virtual void Initialize() = 0;
    // The ad is destroyed before its network.
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

enum class ShowCompletionState { Completed, Skipped, Unknown };

struct PlacementAdEvents {
    std::function<void(const std::string& placementId)> loaded;
    std::function<void(const std::string& placementId, const std::string& error)> failedToLoad;
    std::function<void(const std::string& placementId)> showStart;
    std::function<void(const std::string& placementId)> showClick;
    std::function<void(const std::string& placementId, ShowCompletionState state)> showComplete;
    std::function<void(const std::string& placementId, const std::string& error)> failedToShow;
};

// The second kind of network: a placement is loaded, then shown once.
class PlacementAdNetwork {
public:
    virtual ~PlacementAdNetwork() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void Load(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId) = 0;

    PlacementAdEvents events;
};

}  // namespace engine
