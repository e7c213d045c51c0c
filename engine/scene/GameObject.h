/*
 * Declares the scene object that owns its components and embeds its transform, through which it
 * reaches its parent and children. Components enter by AddComponent, which hands ownership to
 * Attach, and are looked up by dynamic type, either on the object or down its subtree. Lookups
 * pass over components already marked for destruction, though these stay in the list.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {

class World;

// A scene object: name, tag, layer, active flag, a transform and components.
// Created through World::CreateObject; destroyed at the end of the frame.
class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool CompareTag(std::string_view other) const { return tag == other; }
    bool isDestroyed() const { return destroyMarked_; }
    bool isPersistent() const;
    std::string path() const;

    // Awake and OnEnable may already have run when this returns, so values the caller sets on the
    // result come too late for them.
    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyMarked_) return typed;
        }
        return nullptr;
    }

    // Depth first: the object's own component wins, then each child's whole subtree in sibling
    // order. Without includeInactive a switched-off object hides everything below it.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    // Appends to `out` without clearing it, parents before their children.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyMarked_) out.push_back(typed);
        }
        for (Transform* child : transform_.children()) {
            child->gameObject().GetComponentsInChildren(out, includeInactive);
        }
    }

    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

private:
    friend class Transform;
    friend class World;
    friend class Behaviour;

    void Attach(std::unique_ptr<Behaviour> component);
    void OnParentChanged(bool wasActiveInHierarchy);
    void PropagateActivation(bool nowActive);
    void ActivateComponents();
    void DeactivateComponents();

    World& world_;
    Transform transform_;
    bool activeSelf_ = true;
    bool destroyMarked_ = false;
    bool persistent_ = false;
    // Declared last and so destroyed first: the transform and the name still exist while component
    // destructors run.
    std::vector<std::unique_ptr<Behaviour>> components_;
};

}  // namespace engine
