#include "app/SceneRegistry.h"

#include "battle/BattleScene.h"
#include "core/TitleScene.h"
#include "lobby/LobbyScene.h"

void RegisterScenes(engine::World& world, const GameFiles& files) {
    world.RegisterScene(0, [files] { BuildTitleScene(files); });
    world.RegisterScene(1, [] { BuildLobbyScene(); });
    world.RegisterScene(2, [] { BuildBattleScene(); });
}
