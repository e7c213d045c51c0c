#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class GameObject;

// Where an object is in the world, all at once.
struct WorldPose {
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

// Position, z rotation (degrees) and scale relative to the parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec2 localPosition;
    float localRotation = 0.0f;
    Vec2 localScale{1.0f, 1.0f};

    GameObject& gameObject() const { return owner_; }

    Vec2 position() const;
    void SetPosition(Vec2 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;
    // position() and lossyScale() in one walk up the parents, with the rotation as it
    // shows: a turn under a mirrored parent (a negative scale) counts the other way.
    WorldPose worldPose() const;
    void Translate(Vec2 delta) { SetPosition(position() + delta); }

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Finds a descendant by a path of child names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform* root();
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class GameObject;
    friend class World;
    struct Affine;
    void StepPose(const Affine& up, WorldPose& pose) const;
    Affine WorldMap(const Affine& up, Vec2 worldPosition) const;
    void DetachFromParent();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
