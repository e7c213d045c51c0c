#pragma once
// The battle's hero set-up, a moment after the scene loads: the hero's figure on foot
// or seated on its mount, the accompanying pet, the run stats; then the battle starts.
#include "engine/scene/GameObject.h"

class PlayerController;

class CharacterSelectManager : public engine::Behaviour {
public:
    static constexpr float kSetUpDelay = 0.03f;

    engine::Ref<PlayerController> player;

    void Start() override;

private:
    engine::Routine SetUp();
    void CreatePet(int petIdx);
};
