/*
 * Moves a strip sideways by setting its anchored position, with all page positions measured from
 * where it stood in Start. ScrollPage picks the target and starts the Slide routine, which blends
 * from startPos to lastPos over several frames. The pointer handlers share index and lastPos with
 * it, so Start must run before any of them is used.
 */
#include "lobby/ScrollSnap.h"

#include <algorithm>

#include "engine/core/Time.h"

void ScrollSnap::Start() {
    defaultPos = StripPosition();
    startPos = defaultPos;
    lastPos = defaultPos;
}

void ScrollSnap::ScrollPage(int page) {
    index += page;
    // Jumps to the end of a slide still under way, so quick presses start from a whole page and
    // not from a point in between.
    PlaceStrip(lastPos);
    startPos = lastPos;
    // Two slides running at once would both advance scrollTime and place the strip.
    StopRoutine(slideCo_);
    if (index > kLastPage) {
        index = 0;
        lastPos = defaultPos;
    } else if (index < 0) {
        // Stepping back from page 0 goes to page 9, which lies nine page widths left of the start:
        // with snapsize 200 and a start at x 0, that is x -1800.
        index = kLastPage;
        lastPos = {defaultPos.x - snapsize * static_cast<float>(kLastPage), defaultPos.y};
    } else {
        const float step = page > 0 ? -snapsize : snapsize;
        lastPos = {startPos.x + step, startPos.y};
    }
    slideCo_ = StartRoutine(Slide());
}

engine::Routine ScrollSnap::Slide() {
    scrollTime = 0.0f;
    while (scrollTime < 1.0f) {
        // At 3 per second a slide takes about a third of a second; the min below stops a long
        // frame from overshooting.
        scrollTime += kSlideSpeed * engine::Time::deltaTime;
        PlaceStrip(engine::Vec2::Lerp(startPos, lastPos, std::min(scrollTime, 1.0f)));
        co_await engine::NextFrame{};
    }
    PlaceStrip(lastPos);
}

void ScrollSnap::ShowSpecificIndex(int shown) {
    // Counts from 1, so shown 1 is the start position and shown 3 lies two page widths left. It
    // places the strip at once and leaves index and lastPos as they were.
    PlaceStrip({defaultPos.x - snapsize * static_cast<float>(shown - 1), defaultPos.y});
}

void ScrollSnap::OnPointerDown(const engine::PointerEventData& eventData) { scrollPos = eventData.position; }

void ScrollSnap::OnPointerUp(const engine::PointerEventData& eventData) {
    dragDistance = eventData.position.x - scrollPos.x;
}

void ScrollSnap::OnBeginDrag(const engine::PointerEventData&) { isDrag = true; }

void ScrollSnap::OnDrag(const engine::PointerEventData& eventData) {
    lastIndex = index;
    const bool raise = eventData.position.x - scrollPos.x >= snapDist;
    index = raise ? std::min(index + 1, kDragIndexLimit) : std::max(index - 1, 0);
    if (index == lastIndex) return;
    const float shift = snapDist * static_cast<float>(index);
    const engine::Vec2 here = StripPosition();
    lastPos = {here.x + (raise ? shift : -shift), here.y};
}

void ScrollSnap::OnEndDrag(const engine::PointerEventData&) { isDrag = false; }

engine::Vec2 ScrollSnap::StripPosition() const { return contents ? contents->anchoredPosition() : engine::Vec2{}; }

void ScrollSnap::PlaceStrip(engine::Vec2 position) {
    if (contents) contents->SetAnchoredPosition(position);
}
