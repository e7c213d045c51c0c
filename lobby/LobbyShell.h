#pragma once
// Builds the lobby shell: the open ground with the hero's place, the horses and the pet
// (drawn with their battle art), the horse shop sign, the community invitation and the
// test panel. The manager wakes once all of them are in place, so that it reads the
// save with its popup at hand.
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class LobbyManager;

struct LobbyShellParts {
    LobbyManager* manager = nullptr;
    engine::GameObject* community = nullptr;
    engine::Button* communityClose = nullptr;
    engine::Button* horseShop = nullptr;
};

namespace LobbyShell {

// The ground under `canvas` (before the HUD), the popup under `popups`, the test panel
// under `hud`.
LobbyShellParts Build(engine::RectTransform& canvas, engine::RectTransform& popups);
void BuildTestPanel(LobbyManager& manager, engine::RectTransform& hud);

}  // namespace LobbyShell
