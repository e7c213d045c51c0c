#pragma once
// Scene 2: the battle.
void BuildBattleScene();
