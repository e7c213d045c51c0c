#pragma once
#include "engine/scene/GameObject.h"

class BoxManager;

// The battle scene's manager. Retry commits the battle's Temp goods to the save
// and leaves for the lobby or a new battle.
class GameSceneManager : public engine::Behaviour {
public:
    static GameSceneManager* Instance();

    void Retry(int sceneId);
    // Adds each positive Temp counter to the stored amount unless the sum would
    // leave the 32-bit range; every counter is zero afterwards.
    static void CommitTempGoods(BoxManager& box);

private:
    inline static engine::Ref<GameSceneManager> instance;
};
