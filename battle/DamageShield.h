#pragma once
// Something that takes the enemies' blows in the hero's place (the barrier skill).
#include "engine/scene/Behaviour.h"

class DamageShield : public engine::Behaviour {
public:
    virtual void TakeDamage(float damage) = 0;
    // What the shield can still absorb; a blow that takes it below 0 hurts the hero.
    virtual float RemainingHp() const = 0;
    // Enemies striking the hero also take half their attack.
    virtual bool Reflects() const = 0;
};
