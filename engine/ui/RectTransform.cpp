/*
 * Turns anchors, pivot, size delta and anchored position into the Transform's local position, and
 * reads outside moves back. The last written position and parent are remembered; a Transform that
 * differs from them was moved by other code. Setters that depend on the old placement adopt such a
 * move first, then change their value and write the result. Sizes are computed on demand up the
 * parent chain, but a change writes only this object's position, so children follow when
 * ApplyLayout or a canvas-space query reaches them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/World.h"

namespace engine {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 LerpUnclamped(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

RectTransform* RectTransform::Create(std::string name, RectTransform* parent, bool active) {
    Transform* parentTransform = parent ? parent->transform() : nullptr;
    GameObject* object = World::Current().CreateObject(std::move(name), parentTransform, active);
    RectTransform& created = Of(*object);
    // Nothing has been written yet, so a plain ApplyLayout would take the Transform's current
    // position for an outside move. Setting zero directly puts the object on its anchor.
    created.SetAnchoredPosition({});
    return &created;
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = ParentObject();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    const Vec2 parentSize = parent ? parent->size() : Vec2{};
    // Under a parent 200 wide, anchors 0 to 1 with a delta of -20 give 180. Equal anchors, or no
    // parent rectangle, leave just the delta.
    return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    // The pivot is the local origin: size 100 with pivot 0.5 starts at -50.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Where the pivot sits in the parent's local space when the anchored position is zero.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {};
    const Rect parentRect = parent->rect();
    // For a parent spanning -100 to 100, anchors 0 to 0.5 and pivot 0.5 pick the fraction 0.25,
    // which is -50.
    return parentRect.min() + Mul(parentRect.size(), LerpUnclamped(anchorMin_, anchorMax_, pivot_));
}

GameObject* RectTransform::ParentObject() const {
    Transform* parent = transform()->parent();
    return parent ? &parent->gameObject() : nullptr;
}

bool RectTransform::MovedExternally() const {
    // Exact comparison works because WriteLocalPosition stores the same value in both places. A
    // position never written counts as moved.
    return !writtenLocal_ || transform()->localPosition != *writtenLocal_;
}

// An outside move counts from where the layout last put the object, so a parent
// resized since then still carries it along. A move that came with a new parent (one
// keeping the world position) counts from the new anchor; a new parent alone keeps
// the anchored position.
Vec2 RectTransform::anchoredPosition() const {
    if (!MovedExternally()) return anchoredPosition_;
    const Vec2 local = transform()->localPosition;
    // With anchored 3, written 10 and a Transform now at 15, the result is 8.
    if (writtenLocal_ && writtenParent_.get() == ParentObject()) return anchoredPosition_ + (local - *writtenLocal_);
    return local - AnchorReference();
}

// Must be followed by WriteLocalPosition: until the written position is renewed, a second call
// would add the same move again. It must also run before anchors or pivot change, since the anchor
// reference depends on them.
void RectTransform::AdoptExternalMove() {
    if (MovedExternally()) anchoredPosition_ = anchoredPosition();
}

void RectTransform::WriteLocalPosition() {
    const Vec2 local = AnchorReference() + anchoredPosition_;
    transform()->localPosition = local;
    writtenLocal_ = local;
    writtenParent_ = ParentObject();
}

void RectTransform::ApplyLayout() {
    AdoptExternalMove();
    WriteLocalPosition();
}

void RectTransform::SyncWithAncestors() {
    // The climb ends at the first parent object without a RectTransform; any above that one are
    // not updated.
    if (RectTransform* parent = parentRect()) parent->SyncWithAncestors();
    ApplyLayout();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vec2{1.0f, 1.0f} - pivot_); }

void RectTransform::SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax_); }

void RectTransform::SetAnchorMax(Vec2 value) { SetAnchors(anchorMin_, value); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AdoptExternalMove();
    anchorMin_ = min;
    anchorMax_ = max;
    WriteLocalPosition();
}

void RectTransform::SetPivot(Vec2 value) {
    AdoptExternalMove();
    pivot_ = value;
    WriteLocalPosition();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    AdoptExternalMove();
    sizeDelta_ = value;
    WriteLocalPosition();
}

// Skips adoption, since the new value replaces any outside move.
void RectTransform::SetAnchoredPosition(Vec2 value) {
    anchoredPosition_ = value;
    WriteLocalPosition();
}

// Moving one edge keeps the other edge in place.
void RectTransform::SetOffsetMin(Vec2 value) {
    AdoptExternalMove();
    const Vec2 shift = value - offsetMin();
    sizeDelta_ -= shift;
    // Size 100, pivot 0.5 and position 0 put the edges at -50 and 50. Moving the lower one to -30
    // shifts by 20: size 80, position 10, upper edge still 50.
    anchoredPosition_ += Mul(shift, Vec2{1.0f, 1.0f} - pivot_);
    WriteLocalPosition();
}

void RectTransform::SetOffsetMax(Vec2 value) {
    AdoptExternalMove();
    const Vec2 shift = value - offsetMax();
    sizeDelta_ += shift;
    // The shift is weighted by the pivot here, so with pivot 0 the position stays and only the
    // size grows.
    anchoredPosition_ += Mul(shift, pivot_);
    WriteLocalPosition();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float newSize) {
    const RectTransform* parent = parentRect();
    const Vec2 parentSize = parent ? parent->size() : Vec2{};
    Vec2 delta = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // Takes off what the anchors already contribute: 150 wanted under a parent 200 wide with
        // anchors 0 to 1 gives a delta of -50. The other axis keeps its delta.
        delta.x = newSize - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = newSize - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() {
    SyncWithAncestors();
    const Rect r = rect();
    const Transform& t = *transform();
    return {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.x, r.yMax()}), t.TransformPoint({r.xMax(), r.yMax()}),
            t.TransformPoint({r.xMax(), r.y})};
}

Rect RectTransform::WorldBounds() {
    const std::array<Vec2, 4> corners = GetWorldCorners();
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    // Rotation can make any corner the extreme one, so all four are compared.
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

Vec2 RectTransform::position() {
    SyncWithAncestors();
    return transform()->position();
}

void RectTransform::SetPosition(Vec2 canvasPoint) {
    // Ancestors must be placed first, or the inverse transform below would use outdated parent
    // positions.
    SyncWithAncestors();
    const Transform* parent = transform()->parent();
    const Vec2 local = parent ? parent->InverseTransformPoint(canvasPoint) : canvasPoint;
    SetAnchoredPosition(local - AnchorReference());
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) {
    SyncWithAncestors();
    return transform()->InverseTransformPoint(canvasPoint);
}

// Tested in local space, so a rotated rectangle is hit by its true shape and not by its bounding
// box.
bool RectTransform::Contains(Vec2 canvasPoint) { return rect().Contains(CanvasToLocal(canvasPoint)); }

}  // namespace engine
