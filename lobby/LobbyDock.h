#pragma once
// The lobby's row of window buttons: a framed icon with its Korean caption under it,
// so a player never has to guess what an icon opens.
#include <string_view>

#include "engine/ui/RectTransform.h"
#include "lobby/WindowManager.h"

struct DockButton {
    std::string_view name;     // object name, also used by scripts ("Dock/Inventory")
    std::string_view icon;     // sprite
    std::string_view caption;  // shown under the icon
    KindofButton kind = KindofButton::None;
    bool newMark = false;      // carries a "new" mark (inventory, skills)
};

namespace LobbyDock {

engine::RectTransform* Build(engine::RectTransform& parent);
// Places the button at `place` (0 is leftmost); pressing it opens `window`.
WindowManager* AddButton(engine::RectTransform& dock, int place, const DockButton& spec, engine::GameObject& window);

}  // namespace LobbyDock
