#pragma once
// One named pool: copies of one template, handed out first in, first out.
#include <deque>
#include <string>

#include "battle/PoolableSkill.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

class PooledObject {
public:
    std::string PoolItemName;
    engine::Prefab itemTemplate;
    engine::ObjectHandle parent;  // the manager's object when unset
    int poolCount = 0;
    std::deque<engine::ObjectHandle> ItemList;
    std::deque<engine::Ref<PoolableSkill>> skillList;

    // Adopts `fallbackParent` when no parent is set, then creates `poolCount` copies.
    void Initialize(engine::GameObject& fallbackParent);

    // The first idle copy, created when none is idle; still switched off.
    engine::GameObject* Pop(engine::GameObject& fallbackParent);
    PoolableSkill* PopSkill(engine::GameObject& fallbackParent);
    void Push(engine::GameObject& item);
    void PushSkill(PoolableSkill& skill);

private:
    engine::GameObject* CreateCopy(engine::GameObject& fallbackParent);
    engine::Transform& ParentTransform(engine::GameObject& fallbackParent) const;
};
