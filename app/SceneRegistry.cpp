/*
 * Ties scene indexes to the functions that build them, and gives the pause menu its settings
 * window through a static hook, so the battle code need not include the lobby's headers.
 */
#include "app/SceneRegistry.h"

#include "battle/BattleScene.h"
#include "battle/PauseMenu.h"
#include "core/TitleScene.h"
#include "lobby/LobbyPopups.h"
#include "lobby/LobbyScene.h"

namespace {

// The battle's pause menu opens the same settings window as the lobby.
PauseMenu::SettingsWindow BattleSettingsWindow(engine::RectTransform& canvas) {
    const SettingWindow window = BuildSettingWindow(canvas);
    return {.root = window.popup->gameObject(),
            .close = window.close,
            .joystickPanel = window.popup->joystickSettingPopup,
            .joystickClose = window.joystickClose,
            .accessibilityPanel = window.accessibilityPanel,
            .accessibilityClose = window.accessibilityClose};
}

}  // namespace

void RegisterScenes(engine::World& world, const GameFiles& files) {
    PauseMenu::buildSettingsWindow = BattleSettingsWindow;
    // Captures `files` by value: the builder is stored and may run after the caller's reference
    // has ended.
    world.RegisterScene(0, [files] { BuildTitleScene(files); });
    world.RegisterScene(1, [] { BuildLobbyScene(); });
    world.RegisterScene(2, [] { BuildBattleScene(); });
}
