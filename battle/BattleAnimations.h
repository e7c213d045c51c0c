#pragma once
// The animation sets of the battle's figures, as controller data. The hero's
// "Attack_Normal" loop switches the melee hit box on for the blow of each swing.
#include <memory>

#include "engine/anim/AnimatorController.h"

struct BattleAnimations {
    // The hero on foot: parts under "Root", the hit box under "AttackRoot".
    static std::shared_ptr<const engine::AnimatorController> Hero();
    // The mount with the hero's root seated on it, driven by the mount's animator.
    static std::shared_ptr<const engine::AnimatorController> Mount();
    // The pet: its art under "Sprite".
    static std::shared_ptr<const engine::AnimatorController> Pet();
};
