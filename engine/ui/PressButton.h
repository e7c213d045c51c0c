#pragma once
// Presses a button by object path ("Canvas/Popup/OK") for scripts and tests.
#include <string>
#include <string_view>

namespace engine {

class World;

// Runs the button's click listeners when the object exists, is active and holds an
// enabled, interactable Button, or else an enabled click handler (then it gets the
// click); otherwise leaves `error` saying what was wrong.
bool PressButton(World& world, std::string_view path, std::string& error);

// Presses the top-most active, interactable button whose own label, or a label
// inside it, reads exactly `label`; otherwise leaves `error` saying so.
bool PressButtonLabelled(World& world, std::string_view label, std::string& error);

}  // namespace engine
