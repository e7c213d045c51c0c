#pragma once
// The primary rewarded-ad network of desktop builds: every ad is a house card put up
// by the game's presenter. A watched card earns the reward "Reward", then closes.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HouseAdPresenter.h"
#include "engine/platform/RewardedAdNetwork.h"

namespace engine {

class HouseRewardedAdNetwork : public RewardedAdNetwork {
public:
    static constexpr const char* kRewardType = "Reward";

    explicit HouseRewardedAdNetwork(HouseAdPresenter presenter) : presenter_(std::move(presenter)) {}

    // House cards show the same everywhere: there are no test devices and nothing to start.
    void SetTestDeviceIds(const std::vector<std::string>&) override {}
    void Initialize() override {}
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

private:
    HouseAdPresenter presenter_;
};

}  // namespace engine
