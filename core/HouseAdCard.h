#pragma once
// The desktop stand-in for a rewarded video: a full-screen card that promotes one of
// the game's own features. Watched for five seconds it counts as seen; the close
// button ends it early.
#include <functional>
#include <string>

#include "engine/platform/HouseAdPresenter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class HouseAdCard : public engine::Behaviour {
public:
    static constexpr float kWatchSeconds = 5.0f;
    static constexpr int kSortingOrder = 1000;
    static constexpr const char* kObjectName = "[HouseAdCard]";

    // The presenter the desktop ad networks put their ads up with. One card at a time.
    static bool Present(const std::string& adId, std::function<void(engine::HouseAdEnd)> finished);

    void CloseEarly();

    void Update() override;

private:
    float remainingSeconds() const;
    void Build(size_t houseAd);
    void ShowCountdown();
    void Finish(engine::HouseAdEnd end);

    std::function<void(engine::HouseAdEnd)> finished_;
    engine::Ref<engine::Text> countdownText_;
    float watchedSeconds_ = 0.0f;

    inline static size_t nextHouseAd_ = 0;
};
