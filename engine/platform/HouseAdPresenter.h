#pragma once
// Desktop builds have no ad network to call; their "ads" are full-screen cards the
// game draws itself. The game hands the networks a presenter for them.
#include <functional>
#include <string>

namespace engine {

enum class HouseAdEnd { Watched, ClosedEarly };

// Puts up the card for an ad id and returns true, or false when it cannot show one now.
// `finished` is called later, once, when the player has watched or closed the card.
using HouseAdPresenter = std::function<bool(const std::string& adId, std::function<void(HouseAdEnd)> finished)>;

}  // namespace engine
