#pragma once
// Adds the skills to a battle scene under construction: the registry, the pools of
// skill objects and the skills' part of the screen.
class GameSceneManager;
class PlayerController;

class SkillScene {
public:
    static void Build(GameSceneManager& manager, PlayerController& hero);
};
