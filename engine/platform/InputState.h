#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

struct PointerEvent {
    enum class Kind : std::uint8_t { Down, Up, Move };
    Kind kind;
    std::int64_t id;   // InputState::kMousePointer, or a finger
    Vec2 position;     // canvas units, y-up from the bottom-left
};

// What the player did, as plain data. Keys use SDL's key names ("Escape",
// "Space", "A", "F11"); gamepad buttons SDL's button names ("a", "b",
// "back", "start", "dpup").
struct InputState {
    static constexpr std::int64_t kMousePointer = -1;

    // Since the last poll.
    std::vector<PointerEvent> pointerEvents;
    std::vector<std::string> keysPressed;
    std::vector<std::string> keysReleased;
    std::string text;  // typed characters, UTF-8
    std::vector<std::string> buttonsPressed;
    std::vector<std::string> buttonsReleased;
    bool focusLost = false;
    bool focusGained = false;

    // Lasting.
    std::vector<std::string> keysHeld;
    std::vector<std::string> buttonsHeld;
    Vec2 leftStick;     // dead zone removed, length at most 1, y-up
    Vec2 leftStickRaw;  // as the device reports it, y-up
    Vec2 pointerPosition;
    bool hasFocus = true;
    bool quitRequested = false;

    void ClearFrameEvents() {
        pointerEvents.clear();
        keysPressed.clear();
        keysReleased.clear();
        text.clear();
        buttonsPressed.clear();
        buttonsReleased.clear();
        focusLost = false;
        focusGained = false;
    }

    static bool Has(const std::vector<std::string>& names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    bool KeyPressed(std::string_view name) const { return Has(keysPressed, name); }
    bool KeyHeld(std::string_view name) const { return Has(keysHeld, name); }
    bool KeyReleased(std::string_view name) const { return Has(keysReleased, name); }
    bool ButtonPressed(std::string_view name) const { return Has(buttonsPressed, name); }
    bool ButtonHeld(std::string_view name) const { return Has(buttonsHeld, name); }
};

}  // namespace engine
