/*
 * Finds a pool by its name and hands the request on to it: pops give out an object, pushes take
 * one back. Start initialises the pools on the manager's own object. The calls all look their pool
 * up through GetPoolItem, so an unknown name ends in a log line and a null or false result.
 */
#include "battle/ObjectPoolManager.h"

#include <string>

#include "core/DebugLog.h"
#include "engine/scene/Singleton.h"

ObjectPoolManager* ObjectPoolManager::Instance() { return engine::SingletonInstance(instance, "ObjectPoolManager"); }

void ObjectPoolManager::Start() {
    for (PooledObject& pool : objectPool) pool.Initialize(*gameObject());
}

engine::GameObject* ObjectPoolManager::PopFromPool(std::string_view name) {
    PooledObject* pool = GetPoolItem(name);
    return pool ? pool->Pop(*gameObject()) : nullptr;
}

bool ObjectPoolManager::PushToPool(std::string_view name, engine::GameObject* item, engine::Transform* parent) {
    PooledObject* pool = GetPoolItem(name);
    if (!pool) return false;
    // A null item is skipped but the result is still true: the return value says whether the name
    // has a pool, not whether an object was parked.
    if (item) {
        item->transform().SetParent(parent ? parent : transform());
        pool->Push(*item);
    }
    return true;
}

bool ObjectPoolManager::PushToPool(std::string_view name, engine::GameObject* item) {
    PooledObject* pool = GetPoolItem(name);
    if (!pool) return false;
    if (item) pool->Push(*item);
    return true;
}

PoolableSkill* ObjectPoolManager::PopSkill(std::string_view name) {
    PooledObject* pool = GetPoolItem(name);
    return pool ? pool->PopSkill(*gameObject()) : nullptr;
}

bool ObjectPoolManager::PushSkill(std::string_view name, PoolableSkill* skill) {
    PooledObject* pool = GetPoolItem(name);
    if (!pool) return false;
    if (skill) pool->PushSkill(*skill);
    return true;
}

PooledObject* ObjectPoolManager::GetPoolItem(std::string_view name) {
    for (PooledObject& pool : objectPool) {
        // The pointer leads into the objectPool vector, so it must not be kept across a change to
        // that vector.
        if (pool.PoolItemName == name) return &pool;
    }
    ErrorLog(std::string(name) + " is there's no matched pool list.");
    return nullptr;
}
