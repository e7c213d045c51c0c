#pragma once
// The battle's named pools. Names double as object names and pick-up tags.
#include <string_view>
#include <vector>

#include "battle/PooledObject.h"

class ObjectPoolManager : public engine::Behaviour {
public:
    static ObjectPoolManager* Instance();

    std::vector<PooledObject> objectPool;

    // An idle object of the pool, still switched off: the caller places and activates it.
    engine::GameObject* PopFromPool(std::string_view name);
    // Parks the object under `parent` (this manager when null) and switches it off.
    bool PushToPool(std::string_view name, engine::GameObject* item, engine::Transform* parent);
    // Switches the object off where it is.
    bool PushToPool(std::string_view name, engine::GameObject* item);
    PoolableSkill* PopSkill(std::string_view name);
    bool PushSkill(std::string_view name, PoolableSkill* skill);
    // The first pool of that name; warns and gives none when there is none.
    PooledObject* GetPoolItem(std::string_view name);

    void Start() override;

private:
    inline static engine::Ref<ObjectPoolManager> instance;
};
