#include "lobby/LobbyScene.h"

#include "engine/core/World.h"

void BuildLobbyScene() { engine::CreateObject("Lobby"); }
