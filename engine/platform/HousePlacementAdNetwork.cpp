/*
 * Runs placements through the game's card presenter and reports each stage as an event. Initialize
 * has to come before Load, which marks a placement ready; Show uses that mark up and passes the
 * presenter a callback that leads to Finish.
 */
#include "engine/platform/HousePlacementAdNetwork.h"

namespace engine {

void HousePlacementAdNetwork::Initialize(const std::string&, bool) { initialized_ = true; }

void HousePlacementAdNetwork::Load(const std::string& placementId) {
    if (!initialized_) {
        RaiseAdEvent(events.failedToLoad, placementId, std::string("the network is not initialized"));
        return;
    }
    if (!presenter_) {
        RaiseAdEvent(events.failedToLoad, placementId, std::string("no house ad presenter"));
        return;
    }
    // Marked before the event is raised, so a handler that calls Show finds the placement ready.
    loaded_.insert(placementId);
    RaiseAdEvent(events.loaded, placementId);
}

void HousePlacementAdNetwork::Show(const std::string& placementId) {
    // One Load pays for one Show. The mark is gone even if the presenter then refuses, so another
    // try needs a new Load.
    if (loaded_.erase(placementId) == 0) {
        RaiseAdEvent(events.failedToShow, placementId, std::string("the placement is not ready"));
        return;
    }
    // The card may outlive this network, so the callback holds only a weak reference and does
    // nothing once the network is gone.
    auto finished = [this, alive = std::weak_ptr<bool>(alive_), placementId](HouseAdEnd end) {
        if (!alive.expired()) Finish(placementId, end);
    };
    if (!presenter_(placementId, finished)) {
        RaiseAdEvent(events.failedToShow, placementId, std::string("another card is showing"));
        return;
    }
    RaiseAdEvent(events.showStart, placementId);
}

void HousePlacementAdNetwork::Finish(const std::string& placementId, HouseAdEnd end) {
    const auto state = end == HouseAdEnd::Watched ? ShowCompletionState::Completed : ShowCompletionState::Skipped;
    RaiseAdEvent(events.showComplete, placementId, state);
}

}  // namespace engine
