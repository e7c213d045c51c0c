#pragma once
// A list moved by dragging or by the wheel: the content rectangle slides inside the
// viewport, keeps gliding after release (inertia) and springs back when pulled past
// an end (elastic). Put a RectMask2D on the viewport to clip the content, and an Image
// on the list so presses between items reach it.
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes to settle, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    float scrollSensitivity = 20.0f;  // canvas units per wheel step
    UiEvent<Vec2> onValueChanged;  // the normalized position, once per frame it moved

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // 0 shows the left or bottom end of the content, 1 the right or top end.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 position);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min;
        Vec2 max;
        Vec2 size() const { return max - min; }
    };

    RectTransform& View();
    Bounds ViewBounds();
    Bounds ContentBounds();
    Vec2 OffsetToFit(Vec2 contentDelta);
    void MoveContentTo(Vec2 anchoredPosition);
    void Glide(float dt);
    void ReportMove();

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStartLocal_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace engine
