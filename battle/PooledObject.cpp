/*
 * Keeps the idle copies of one template in two queues, one for plain objects and one for copies
 * that carry a PoolableSkill. Initialize fills the queue that fits the template, Pop and PopSkill
 * take from the front, and Push and PushSkill switch an object off and put it at the back. A copy
 * that is handed out sits in neither queue until its user pushes it back.
 */
#include "battle/PooledObject.h"

#include <algorithm>

namespace {

// Idle entries whose object was destroyed behind the pool's back are dropped.
template <class T>
void DropDestroyedFront(std::deque<engine::Ref<T>>& list) {
    while (!list.empty() && !list.front()) list.pop_front();
}

template <class T>
bool Contains(const std::deque<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& entry) { return entry == item; });
}

}  // namespace

// Each call adds another poolCount copies to those already idle.
void PooledObject::Initialize(engine::GameObject& fallbackParent) {
    if (!parent) parent = &fallbackParent;
    for (int i = 0; i < poolCount; ++i) {
        engine::GameObject* copy = CreateCopy(fallbackParent);
        if (PoolableSkill* skill = copy->GetComponent<PoolableSkill>()) {
            skillList.emplace_back(skill);
        } else {
            ItemList.emplace_back(copy);
        }
    }
}

engine::GameObject* PooledObject::Pop(engine::GameObject& fallbackParent) {
    // Clearing the front is enough, because only the front is read; destroyed entries further back
    // go when they reach it.
    DropDestroyedFront(ItemList);
    // The new copy bypasses the queue and joins it on its first Push, so the pool grows with
    // demand beyond poolCount.
    if (ItemList.empty()) return CreateCopy(fallbackParent);
    engine::GameObject* item = ItemList.front().get();
    ItemList.pop_front();
    return item;
}

// A template without a skill cannot serve skills: its new copy joins the plain list.
PoolableSkill* PooledObject::PopSkill(engine::GameObject& fallbackParent) {
    DropDestroyedFront(skillList);
    if (skillList.empty()) {
        engine::GameObject* copy = CreateCopy(fallbackParent);
        PoolableSkill* skill = copy->GetComponent<PoolableSkill>();
        // The caller gets null here, and the copy stays available to Pop.
        if (!skill) ItemList.emplace_back(copy);
        return skill;
    }
    PoolableSkill* skill = skillList.front().get();
    skillList.pop_front();
    return skill;
}

// A copy returned twice must not be handed out twice.
void PooledObject::Push(engine::GameObject& item) {
    item.SetActive(false);
    if (!Contains(ItemList, &item)) ItemList.emplace_back(&item);
}

void PooledObject::PushSkill(PoolableSkill& skill) {
    skill.gameObject()->SetActive(false);
    if (!Contains(skillList, &skill)) skillList.emplace_back(&skill);
}

engine::GameObject* PooledObject::CreateCopy(engine::GameObject& fallbackParent) {
    return engine::Instantiate(itemTemplate, PoolItemName, &ParentTransform(fallbackParent), false);
}

engine::Transform& PooledObject::ParentTransform(engine::GameObject& fallbackParent) const {
    return parent ? parent->transform() : fallbackParent.transform();
}
