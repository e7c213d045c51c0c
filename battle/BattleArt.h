#pragma once
// Templates of the battle's shared pick-ups and effects, and their pools.
#include "battle/BattleSettings.h"
#include "engine/scene/Prefab.h"

class ObjectPoolManager;

class BattleArt {
public:
    // A sprite on a kinematic trigger body that the magnet pulls to the hero.
    static engine::Prefab PickUp(const battle_settings::PickUpPool& pool);
    // A sprite that shows, fades and goes back to its pool.
    static engine::Prefab Effect(const battle_settings::EffectPool& pool);
    // Adds the pick-up and effect pools of the settings.
    static void AddSharedPools(ObjectPoolManager& pools);
};
