/*
 * Decides whether scene objects are active and tells their components when that changes. SetActive
 * and OnParentChanged compare the hierarchy state before and after a change, and just a real
 * difference goes to PropagateActivation, which serves the object's own components before walking
 * down to its children. Attach repeats the same wake-up order for a component added later: Awake
 * once, then live, then OnEnable.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

bool GameObject::isPersistent() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    // The root's flag decides for the whole tree; one set on a child has no effect here.
    return t->gameObject().persistent_;
}

std::string GameObject::path() const {
    std::string result = name;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) {
        result = t->gameObject().name + "/" + result;
    }
    return result;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    const bool nowActive = activeInHierarchy();
    if (wasActiveInHierarchy != nowActive) PropagateActivation(nowActive);
}

// Children whose own flag is off keep their state: their hierarchy state is
// unchanged by an ancestor's switch.
void GameObject::PropagateActivation(bool nowActive) {
    if (destroyMarked_) return;
    if (nowActive) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // Copied because callbacks run in the loop may reparent objects, and that edits the list being
    // walked.
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) {
        GameObject& object = child->gameObject();
        // Read afresh for each child, since an earlier callback may have switched the child or one
        // of its ancestors.
        if (object.activeSelf_ && object.activeInHierarchy() == nowActive) object.PropagateActivation(nowActive);
    }
}

void GameObject::ActivateComponents() {
    // Indexing with a count fixed at entry survives a callback that adds a component and
    // reallocates the vector; Attach deals with the newcomer itself.
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Behaviour* c = components_[i].get();
        if (c->destroyMarked_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        // Tested after Awake, which may itself have disabled the component, marked it destroyed or
        // switched the object off.
        if (c->enabled_ && !c->live_ && !c->destroyMarked_ && activeInHierarchy()) {
            c->SetLive(true);
            c->OnEnable();
        }
    }
}

void GameObject::DeactivateComponents() {
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Behaviour* c = components_[i].get();
        if (c->live_) {
            c->SetLive(false);
            c->OnDisable();
        }
        c->StopAllRoutines();
    }
}

void GameObject::Attach(std::unique_ptr<Behaviour> component) {
    Behaviour* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    world_.RegisterBehaviour(raw);
    if (!activeInHierarchy() || destroyMarked_) return;
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_ && !raw->live_ && !raw->destroyMarked_ && activeInHierarchy()) {
        raw->SetLive(true);
        raw->OnEnable();
    }
}

}  // namespace engine
