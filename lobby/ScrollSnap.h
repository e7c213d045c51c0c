#pragma once
// A paged horizontal strip of ten pages, `snapsize` apart, page 0 where the strip
// stands when it starts. The arrow buttons slide it one page (wrapping at both ends);
// a drag only moves the page count and the target, never the strip itself.
#include "engine/core/Routine.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

class ScrollSnap : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    static constexpr int kLastPage = 9;
    static constexpr int kDragIndexLimit = 10;
    static constexpr float kSlideSpeed = 3.0f;  // progress per second

    engine::Ref<engine::RectTransform> contents;
    float snapsize = 0.0f;
    float snapDist = 0.0f;
    engine::Vec2 defaultPos;
    engine::Vec2 startPos;
    engine::Vec2 lastPos;     // where the slide ends
    engine::Vec2 scrollPos;   // the pointer at the press
    float dragDistance = 0.0f;  // of the last release
    float scrollTime = 0.0f;
    int index = 0;
    int lastIndex = 0;
    bool isDrag = false;

    void Start() override;

    // +1 the next page, -1 the previous one.
    void ScrollPage(int page);
    void ShowSpecificIndex(int shown);

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

private:
    engine::Routine Slide();
    engine::Vec2 StripPosition() const;
    void PlaceStrip(engine::Vec2 position);

    engine::RoutineHandle slideCo_;
};
