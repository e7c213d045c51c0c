#pragma once
// The lobby button that opens the game's community page in the device's browser.
#include <string>

#include "engine/scene/GameObject.h"

class SimpleButtonManager : public engine::Behaviour {
public:
    static constexpr const char* kDefaultCommunityUrl = "https://cafe.naver.com/duskhollow";

    std::string communityUrl = kDefaultCommunityUrl;

    void ClickedCommunity();
};
