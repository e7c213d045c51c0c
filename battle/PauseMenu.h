#pragma once
// The pause menu of a battle: Esc, a gamepad's Start, the HUD's pause button or the
// window losing focus pause the battle through the battle manager and open
// "일시정지" with resume, the settings window and give-up (asked once more, then the
// result as a fall without the continue). It opens only over a running battle, so
// never over the level-up offer, the loot box, the continue or the result; the
// battle runs again only when it closes.
//
// While the battle runs the keys steer the hero, so it holds the focus navigation
// off; while anything pauses the battle the keys move the focus.
#include <cstdint>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class GameSceneManager;

namespace engine {
class EventSystem;
}

class PauseMenu : public engine::Behaviour {
public:
    static constexpr int kOpenSound = 1;

    // The settings window of the game, built on the given canvas by the app (it lives
    // with the lobby's windows); without it the 설정 row is hidden.
    struct SettingsWindow {
        engine::ObjectHandle root;
        engine::Ref<engine::Button> close;
        engine::ObjectHandle joystickPanel;
        engine::Ref<engine::Button> joystickClose;
        engine::ObjectHandle accessibilityPanel;
        engine::Ref<engine::Button> accessibilityClose;
    };
    inline static std::function<SettingsWindow(engine::RectTransform&)> buildSettingsWindow;

    engine::Ref<GameSceneManager> manager;
    engine::ObjectHandle panel;
    engine::ObjectHandle giveUpPanel;
    engine::ObjectHandle settingsRow;
    SettingsWindow settings;

    bool isOpen() const;
    // False (and nothing changes) unless the battle is running.
    bool Open();
    void Resume();
    void OpenSettings();
    void AskGiveUp();
    void CancelGiveUp();
    void GiveUp();
    // Esc and B: close the top-most part of the menu, or open it.
    void Back();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool CanOpen() const;
    static bool Showing(const engine::ObjectHandle& object);

    engine::EventSystem* events_ = nullptr;
    uint64_t backListener_ = 0;
};
