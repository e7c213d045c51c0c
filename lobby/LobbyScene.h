#pragma once
// Scene 1: the lobby.
void BuildLobbyScene();
