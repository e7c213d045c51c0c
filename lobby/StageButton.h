#pragma once
// The lobby's way into a battle: the stage button and the stage popup it opens.
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class AlertPopup;
class EnterBattlefieldPopup;

// The popup's windows with their close buttons, bottom to top, for Back to close.
struct StageEntry {
    struct Window {
        engine::GameObject* window = nullptr;
        engine::Button* close = nullptr;
    };
    EnterBattlefieldPopup* popup = nullptr;
    std::array<Window, 3> windows{};
};

struct StageButton {
    // The button on the lobby canvas, the popup on the popup canvas under the alert.
    static StageEntry Build(engine::RectTransform& lobby, engine::RectTransform& popups, AlertPopup& alert);
};
