#pragma once
// An object template: a function that fills a fresh root object with its
// components and children. Copies are built switched off, so nothing of a copy
// runs before its user has placed it and switched it on.
#include <functional>
#include <string>

#include "engine/core/World.h"

namespace engine {

using Prefab = std::function<void(GameObject& root)>;

inline GameObject* Instantiate(const Prefab& prefab, std::string name, Transform* parent, bool active = true) {
    GameObject* root = World::Current().CreateObject(std::move(name), parent, false);
    if (prefab) prefab(*root);
    root->SetActive(active);
    return root;
}

}  // namespace engine
