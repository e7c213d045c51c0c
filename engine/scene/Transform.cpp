/*
 * Places objects in a tree of 2D transforms and converts points, rotations and scales between
 * local and world space. World values are not stored; each query recomputes them from the local
 * fields by following the parent pointers. parent_ and the parent's children_ describe the same
 * link from both ends, so the methods that relink a transform change both together. SetParent ends
 * by telling the owning object, whose active state may differ under the new parent.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 Scale(Vec2 v, Vec2 s) { return {v.x * s.x, v.y * s.y}; }

// An axis with zero scale cannot be undone and yields 0 instead of a division by zero.
Vec2 Unscale(Vec2 v, Vec2 s) { return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f}; }

}  // namespace

Vec2 Transform::TransformPoint(Vec2 local) const {
    // Scale, then turn, then shift. With position (10, 0), rotation 90 and scale 2, the local
    // point (1, 0) becomes (2, 0), then (0, 2), then (10, 2) in the parent's space.
    const Vec2 inParent = localPosition + Rotate(Scale(local, localScale), localRotation);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Vec2 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes the steps of TransformPoint in reverse order, after the ancestors' steps have been
    // undone from the root down.
    return Unscale(Rotate(inParent - localPosition, -localRotation), localScale);
}

Vec2 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vec2 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// A plain sum of the local angles; mirrored parents are taken into account in worldPose alone.
float Transform::rotation() const { return localRotation + (parent_ ? parent_->rotation() : 0.0f); }

void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vec2 Transform::lossyScale() const { return parent_ ? Scale(parent_->lossyScale(), localScale) : localScale; }

// The local-to-world map as columns: where the local x and y axes and the origin land.
struct Transform::Affine {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin;

    Vec2 Apply(Vec2 v) const { return origin + x * v.x + y * v.y; }
    Vec2 ApplyLinear(Vec2 v) const { return x * v.x + y * v.y; }
};

// `pose` holds the parent's world pose, which `up` maps from the parent's space.
void Transform::StepPose(const Affine& up, WorldPose& pose) const {
    pose.position = up.Apply(localPosition);
    // Under a mirrored parent a turn shows the other way round.
    const bool mirrored = up.x.x * up.y.y - up.x.y * up.y.x < 0.0f;
    pose.rotation += mirrored ? -localRotation : localRotation;
    pose.scale = Scale(pose.scale, localScale);
}

// The map of this transform's space into the world, from its parent's map and its world position.
Transform::Affine Transform::WorldMap(const Affine& up, Vec2 worldPosition) const {
    return {up.ApplyLinear(Rotate({localScale.x, 0.0f}, localRotation)),
            up.ApplyLinear(Rotate({0.0f, localScale.y}, localRotation)), worldPosition};
}

// From the root down, in a loop: chains are short, so finding each ancestor again
// costs less than a call per level. The object's own map is left uncomputed.
WorldPose Transform::worldPose() const {
    int depth = 0;
    for (const Transform* t = parent_; t; t = t->parent_) ++depth;
    WorldPose pose;
    Affine up;
    for (int generation = depth; generation > 0; --generation) {
        const Transform* ancestor = this;
        for (int i = 0; i < generation; ++i) ancestor = ancestor->parent_;
        // The pose steps first, while `up` is still the parent's map; WorldMap then needs the new
        // position as the origin of this ancestor's own map.
        ancestor->StepPose(up, pose);
        up = ancestor->WorldMap(up, pose.position);
    }
    StepPose(up, pose);
    return pose;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Hanging a transform below itself or its own descendant would close a loop, and every walk up
    // the parents would then run forever.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    const bool wasActive = owner_.activeInHierarchy();
    // World values and active state must be read while the old parent is still linked.
    const Vec2 worldPosition = position();
    const float worldRotation = rotation();
    const Vec2 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    // The newcomer becomes the last sibling; a null parent leaves it a root.
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        localScale = parent_ ? Unscale(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Comes last, so callbacks it sets off see the new links and the final local values.
    owner_.OnParentChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // Among siblings of the same name the first in order is taken, with no return to try
        // another if the rest of the path fails below it.
        auto it = std::find_if(current->children_.begin(), current->children_.end(),
                               [&](Transform* child) { return child->owner_.name == name; });
        if (it == current->children_.end()) return nullptr;
        current = *it;
        // "a/b" leaves "b" for the next round. An empty path skips the loop and gives this
        // transform itself.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.insert(parent_->children_.begin(), this);
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

}  // namespace engine
