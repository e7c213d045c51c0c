#pragma once
// The second ad network of desktop builds: placements are house cards put up by the
// game's presenter. A watched card completes, a card closed early is skipped.
#include <memory>
#include <set>
#include <string>

#include "engine/platform/HouseAdPresenter.h"
#include "engine/platform/RewardedAdNetwork.h"

namespace engine {

class HousePlacementAdNetwork : public PlacementAdNetwork {
public:
    explicit HousePlacementAdNetwork(HouseAdPresenter presenter) : presenter_(std::move(presenter)) {}

    void Initialize(const std::string& gameId, bool testMode) override;
    void Load(const std::string& placementId) override;
    void Show(const std::string& placementId) override;

private:
    void Finish(const std::string& placementId, HouseAdEnd end);

    HouseAdPresenter presenter_;
    bool initialized_ = false;
    std::set<std::string> loaded_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
