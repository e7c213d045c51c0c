#pragma once
// The continue panel: ten seconds to take the one continue before the result shows.
#include "engine/scene/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GameOver : public engine::Behaviour {
public:
    static constexpr int kSeconds = 10;
    static constexpr int kCountdownSound = 20;

    engine::Ref<engine::Image> countCircle;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> ADBtnText;
    float countTime = 0.0f;
    int count = kSeconds;

    void OnEnable() override;
    // The continue button.
    void ViewAd();

private:
    engine::Routine CountDown();
    void ShowCount();
};
