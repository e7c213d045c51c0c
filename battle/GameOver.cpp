/*
 * Counts down from the moment the panel is enabled and leaves by one of two ways: at zero it asks
 * GameSceneManager for the result, while ViewAd hides the panel and starts the restart count.
 */
#include "battle/GameOver.h"

#include <string>

#include "battle/GameSceneManager.h"
#include "battle/PlayerController.h"
#include "core/AnalyticsManager.h"
#include "core/SoundManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GameOver::OnEnable() {
    SoundManager::Instance()->PauseBG();
    count = kSeconds;
    countTime = 0.0f;
    ShowCount();
    StartRoutine(CountDown());
}

void GameOver::ShowCount() {
    if (countText) countText->text = std::to_string(count);
    if (countCircle) countCircle->fillAmount = 1.0f - countTime;
}

engine::Routine GameOver::CountDown() {
    while (count > 0) {
        // The frame that finds the second full only lowers the count; time is added again from the
        // next frame.
        if (countTime < 1.0f) {
            countTime += engine::Time::deltaTime;
            if (countCircle) countCircle->fillAmount = 1.0f - countTime;
        } else {
            SoundManager::Instance()->PlaySFX(kCountdownSound);
            countTime = 0.0f;
            count -= 1;
            ShowCount();
        }
        co_await engine::NextFrame{};
    }
    GameSceneManager::Instance()->ShowResultWin();
}

void GameOver::ViewAd() {
    GameSceneManager* manager = GameSceneManager::Instance();
    gameObject()->SetActive(false);
    // With this set, the next defeat goes straight to the result instead of offering the panel
    // again.
    manager->viewContinueAD = true;
    if (manager->player) manager->player->RestartGame();
    manager->RestartCount(true);
    AnalyticsManager::Instance()->AdsView("Retry_ad");
}
