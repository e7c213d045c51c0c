/*
 * Names the scene indices and offers one static call to change scenes.
 */
#pragma once
#include "engine/scene/Behaviour.h"

class ScenesManager : public engine::Behaviour {
public:
    static constexpr int kTitleScene = 0;
    static constexpr int kLobbyScene = 1;
    static constexpr int kBattleScene = 2;

    static void TransScene(int idx);
};
