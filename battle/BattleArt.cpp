/*
 * Makes prefabs as functions that add components to a game object, and registers a pool for each
 * pick-up and effect in the settings. AddSharedPools goes through the two settings tables and
 * pairs each prefab with its pool name and count. The name given to a prefab and the name of its
 * pool come from the same entry and have to stay equal.
 */
#include "battle/BattleArt.h"

#include "battle/DestroyObject.h"
#include "battle/MagneticAnim.h"
#include "battle/ObjectPoolManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Returns the renderer so that Effect can hand it to the component that fades it.
engine::SpriteRenderer* AddFieldSprite(engine::GameObject& root, const char* sprite) {
    auto* art = root.AddComponent<engine::SpriteRenderer>();
    art->sprite = sprite;
    art->sortingLayer = battle_settings::kFieldSortingLayer;
    art->ySort = true;
    return art;
}

PooledObject PoolOf(const char* name, engine::Prefab prefab, int count) {
    PooledObject pool;
    pool.PoolItemName = name;
    pool.itemTemplate = std::move(prefab);
    pool.poolCount = count;
    return pool;
}

}  // namespace

engine::Prefab BattleArt::PickUp(const battle_settings::PickUpPool& pool) {
    // Copies the settings entry, because the prefab is called after this function has returned.
    return [pool](engine::GameObject& root) {
        root.tag = pool.name;
        root.layer = battle_settings::kPickUpLayer;
        AddFieldSprite(root, pool.sprite);
        auto* body = root.AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* trigger = root.AddComponent<engine::CircleCollider2D>();
        trigger->SetRadius(pool.radius);
        trigger->SetTrigger(true);
        root.AddComponent<MagneticAnim>();
    };
}

engine::Prefab BattleArt::Effect(const battle_settings::EffectPool& pool) {
    return [pool](engine::GameObject& root) {
        auto* fade = root.AddComponent<DestroyObject>();
        // Matches the PoolItemName set in AddSharedPools, which names the pool the effect goes
        // back to.
        fade->poolName = pool.name;
        fade->sprite = AddFieldSprite(root, pool.sprite);
        fade->showTime = pool.showTime;
        fade->fadeoutSpeed = pool.fadeoutSpeed;
    };
}

// Appends to the list and keeps what is there, so a second call would add each pool again.
void BattleArt::AddSharedPools(ObjectPoolManager& pools) {
    for (const battle_settings::PickUpPool& pickUp : battle_settings::kPickUpPools) {
        pools.objectPool.push_back(PoolOf(pickUp.name, PickUp(pickUp), pickUp.count));
    }
    for (const battle_settings::EffectPool& effect : battle_settings::kEffectPools) {
        pools.objectPool.push_back(PoolOf(effect.name, Effect(effect), effect.count));
    }
}
