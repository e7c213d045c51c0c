#include "battle/BattleScene.h"

#include "battle/GameSceneManager.h"
#include "engine/core/World.h"

void BuildBattleScene() { engine::CreateObject("GameSceneManager")->AddComponent<GameSceneManager>(); }
