#pragma once
#include <vector>

#include "engine/scene/GameObject.h"

// The title scene's pages; each NextPage advances one, the last one leads to the lobby.
class TitleManager : public engine::Behaviour {
public:
    std::vector<engine::ObjectHandle> Page;
    int page = 0;

    void NextPage();
};
