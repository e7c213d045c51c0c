/*
 * Creates the skill pools and the SkillsManager, then builds the HUD around them.
 */
#include "skills/SkillScene.h"

#include "battle/GameSceneManager.h"
#include "battle/ObjectPoolManager.h"
#include "core/AppManager.h"
#include "skills/SkillHud.h"
#include "skills/SkillTemplates.h"
#include "skills/SkillsManager.h"

void SkillScene::Build(GameSceneManager& manager, PlayerController& hero) {
    SkillTemplates::AddPools(*ObjectPoolManager::Instance(), AppManager::Instance()->skills);
    auto* skills = engine::CreateObject("SkillsManager")->AddComponent<SkillsManager>();
    // Set before the HUD is built, so the manager already knows its registry by then.
    manager.skillsManager = skills;
    SkillHud::Build(manager, hero, *skills);
}
