#pragma once
// Rectangle layout on the 640x360 canvas, y up. A RectTransform drives its object's
// Transform: the local position follows from the anchors inside the parent's rect plus
// the anchored position. Rotation and scale stay on the Transform. Moving the
// Transform directly (an animation, SetParent keeping the world position) is adopted
// as a new anchored position.
#include <array>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

class RectTransform : public Behaviour {
public:
    // A new UI object placed at its anchor inside the parent.
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr, bool active = true);
    // The object's RectTransform, added when missing.
    static RectTransform& Of(GameObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;

    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    Vec2 size() const;
    RectTransform* parentRect() const;

    // Canvas-space queries; they bring this object's and its ancestors' layout up to date.
    // Corners run bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> GetWorldCorners();
    Rect WorldBounds();
    Vec2 position();
    void SetPosition(Vec2 canvasPoint);
    Vec2 CanvasToLocal(Vec2 canvasPoint);
    bool Contains(Vec2 canvasPoint);

    // Writes the local position the layout asks for into the Transform.
    void ApplyLayout();

private:
    Vec2 AnchorReference() const;
    GameObject* ParentObject() const;
    bool MovedExternally() const;
    void AdoptExternalMove();
    void WriteLocalPosition();
    void SyncWithAncestors();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 anchoredPosition_;
    std::optional<Vec2> writtenLocal_;
    ObjectHandle writtenParent_;
};

}  // namespace engine
