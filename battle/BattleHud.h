#pragma once
// The battle's screen: the HUD (experience bar, level, clock, kills, damage flash,
// joystick, test panel) and the panels over the battle (level-up offer, loot box,
// continue, restart count-down, result), wired into the battle manager.
class GameSceneManager;
class PlayerController;

struct BattleHud {
    static void Build(GameSceneManager& manager, PlayerController& player);
};
