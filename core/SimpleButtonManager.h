#pragma once
// The lobby button that opens the game's community page in the device's browser.
#include <string>

#include "engine/scene/GameObject.h"

class SimpleButtonManager : public engine::Behaviour {
public:
    std::string communityUrl;  // a setting of the scene that places the button

    void ClickedCommunity();
};
