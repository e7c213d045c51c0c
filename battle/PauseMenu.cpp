/*
 * Turns back, start and focus-loss input into opening and closing the menu's panels, and pauses or
 * resumes the battle through the manager. The panels' own active flags are the menu's state, so
 * there is no separate record to keep in step. OnEnable must find an event system for the back key
 * to work, while Update polls the other inputs.
 */
#include "battle/PauseMenu.h"

#include "battle/GameSceneManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "engine/platform/PlatformInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"

bool PauseMenu::Showing(const engine::ObjectHandle& object) { return object && object->activeSelf(); }

bool PauseMenu::isOpen() const { return Showing(panel); }

bool PauseMenu::CanOpen() const {
    return manager && !manager->isPause && !manager->isResultShown() && !isOpen();
}

bool PauseMenu::Open() {
    if (!CanOpen()) return false;
    manager->Pause(true);
    // The manager may leave the battle running, so the flag is read back and the panel opens only
    // over a battle that has stopped.
    if (!manager->isPause) return false;
    SoundManager::Instance()->PlaySFX(kOpenSound);
    panel->SetActive(true);
    return true;
}

void PauseMenu::Resume() {
    if (!isOpen()) return;
    // The inner panels close too, because start can resume from any depth and they would otherwise
    // still be showing at the next opening.
    if (giveUpPanel) giveUpPanel->SetActive(false);
    if (settings.root) settings.root->SetActive(false);
    panel->SetActive(false);
    SoundManager::Instance()->PlaySFX(Global::CancelSFXId);
    manager->Pause(false);
}

void PauseMenu::OpenSettings() {
    if (isOpen() && settings.root) settings.root->SetActive(true);
}

void PauseMenu::AskGiveUp() {
    if (isOpen() && giveUpPanel) giveUpPanel->SetActive(true);
}

void PauseMenu::CancelGiveUp() {
    if (giveUpPanel) giveUpPanel->SetActive(false);
}

// The battle ends as a fall does once the continue is spent: the result at once.
void PauseMenu::GiveUp() {
    if (!isOpen()) return;
    if (giveUpPanel) giveUpPanel->SetActive(false);
    panel->SetActive(false);
    // Unlike Resume, this path does not call Pause(false): the result follows a battle that is
    // still paused.
    manager->ShowResultWin();
}

void PauseMenu::Back() {
    // Tested from the innermost panel outwards, so one press closes one layer. Invoking the close
    // button's own click runs the same listeners as pressing it. A panel without a close button is
    // passed over for the next layer.
    if (Showing(settings.accessibilityPanel) && settings.accessibilityClose) {
        settings.accessibilityClose->onClick.Invoke();
    } else if (Showing(settings.joystickPanel) && settings.joystickClose) {
        settings.joystickClose->onClick.Invoke();
    } else if (Showing(settings.root) && settings.close) {
        settings.close->onClick.Invoke();
    } else if (Showing(giveUpPanel)) {
        CancelGiveUp();
    } else if (isOpen()) {
        Resume();
    } else {
        Open();
    }
}

void PauseMenu::OnEnable() {
    events_ = engine::EventSystem::current();
    if (!events_) return;
    // The listener checks a Ref rather than a bare this, so a call after the menu is destroyed
    // does nothing.
    backListener_ = events_->onBack.AddListener([self = engine::Ref<PauseMenu>(this)] {
        if (self) self->Back();
    });
}

void PauseMenu::Update() {
    const engine::InputState& input = engine::PlatformInput::state();
    if (input.ButtonPressed("start")) {
        if (isOpen()) Resume();
        else Open();
    }
    // Harmless when the menu is already open or another screen holds the pause, since Open then
    // refuses.
    if (input.focusLost) Open();
    if (engine::FocusNavigator* navigator = engine::FocusNavigator::current()) {
        navigator->suspended = manager && !manager->isPause;
    }
}

// The event system may already be gone when the world shuts down.
void PauseMenu::OnDisable() {
    // events_ is a bare pointer that may outlive its target, so it is compared with the current
    // system before it is used.
    if (events_ && events_ == engine::EventSystem::current()) events_->onBack.RemoveListener(backListener_);
    events_ = nullptr;
    // Focus navigation is handed back, or it would stay suspended once Update no longer runs.
    if (engine::FocusNavigator* navigator = engine::FocusNavigator::current()) navigator->suspended = false;
}
