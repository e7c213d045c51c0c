#pragma once
// The skills' part of the battle screen: the level-up popup with its three cards, the
// eight skill slots, the aura swords on the skill button, the barrier flash and the
// test tools (skill picker and slot machine).
class GameSceneManager;
class PlayerController;
class SkillsManager;

namespace engine {
class RectTransform;
}  // namespace engine

class SkillHud {
public:
    // The level-up popup under the battle's popup canvas; it becomes the manager's newItemPopup.
    static void BuildLevelUp(GameSceneManager& manager, engine::RectTransform& popups);
    // Everything else, once the battle HUD and the hero exist.
    static void Build(GameSceneManager& manager, PlayerController& hero, SkillsManager& skills);
};
