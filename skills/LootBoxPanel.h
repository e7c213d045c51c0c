#pragma once
// Builds the loot box panel over the battle and the collected-loot lists (the strip on
// the battle screen and its copy on the result panel), and hands them to the battle
// manager.
#include "engine/ui/RectTransform.h"

class GameSceneManager;

namespace LootBoxPanel {

// The panel "LootBox" under `popups`, with its "Window/Close" and "Window/Refresh" buttons.
void Build(GameSceneManager& manager, engine::RectTransform& popups);
// The battle strip under `hud` and the result copy under `resultScreen`.
void BuildLootLists(GameSceneManager& manager, engine::RectTransform& hud, engine::RectTransform& resultScreen);

}  // namespace LootBoxPanel
