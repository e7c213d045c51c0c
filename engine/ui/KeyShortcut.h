#pragma once
// A key that presses the button on the same object (the level-up cards' 1, 2, 3)
// while the button is on screen, interactable and not covered by a popup. The focus
// navigation delivers the keys.
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {

class KeyShortcut : public Behaviour {
public:
    std::string key;  // SDL key name, e.g. "1"
};

}  // namespace engine
