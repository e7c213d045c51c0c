/*
 * Slides a content rectangle inside a view and turns drags, wheel steps and leftover speed into
 * new anchored positions. The handlers and Glide work out a wanted position, use OffsetToFit to
 * find how far it leaves a gap in the view, and pass the result to MoveContentTo, which drops a
 * locked axis. LateUpdate glides only while no drag is on; during a drag it measures the speed
 * that the glide will start from. That measurement compares with the position stored by
 * ReportMove, so ReportMove has to come last in the frame.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

constexpr float kFitTolerance = 0.001f;
// Canvas units per second; a slower glide counts as stopped.
constexpr float kRestingSpeed = 1.0f;
constexpr float kVelocityFollow = 10.0f;
constexpr float kRubberStiffness = 0.55f;

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Past an end the content follows the finger less and less, never more than a view's length.
float RubberDelta(float overStretch, float viewSize) {
    // An empty view would divide by zero below.
    if (viewSize <= 0.0f) return 0.0f;
    // The share grows towards 1 but never gets there. With a view of 100 and a pull of 100 it is 1
    // - 1 / 1.55, about 0.355, so the content shows 35.5 past its end.
    const float pulled = 1.0f - 1.0f / (std::abs(overStretch) * kRubberStiffness / viewSize + 1.0f);
    return std::copysign(pulled * viewSize, overStretch);
}

// A critically damped spring towards the target, as the elastic ends settle.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the caller asks for a zero settling time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    // The caller keeps `velocity` between frames; the spring continues from it, so a fast release
    // still carries on before it turns back.
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step reached or crossed the target from the side it started on. Stopping there
    // keeps the ends from swinging back and forth.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

}  // namespace

RectTransform& ScrollRect::View() {
    if (RectTransform* chosen = viewport.get()) return *chosen;
    return RectTransform::Of(*gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() {
    const Rect r = View().rect();
    return {r.min(), r.max()};
}

// A content shorter than the view counts as view-sized, placed by its pivot, so a short
// list rests against the end its pivot names.
ScrollRect::Bounds ScrollRect::ContentBounds() {
    RectTransform& view = View();
    const std::array<Vec2, 4> corners = content->GetWorldCorners();
    // Starts from a real corner and not from zero, or the box would always include the view's
    // origin.
    Bounds b{view.CanvasToLocal(corners[0]), view.CanvasToLocal(corners[0])};
    for (const Vec2& corner : corners) {
        // Measured in the view's own space, so a rotated content gives the upright box around it.
        const Vec2 local = view.CanvasToLocal(corner);
        b.min = {std::min(b.min.x, local.x), std::min(b.min.y, local.y)};
        b.max = {std::max(b.max.x, local.x), std::max(b.max.y, local.y)};
    }
    const Vec2 viewSize = ViewBounds().size();
    Vec2 centre = (b.min + b.max) * 0.5f;
    Vec2 size = b.size();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(viewSize, axis) - At(size, axis);
        if (excess <= 0.0f) continue;
        // For a view of 0 to 100, a content of 40 to 100 and a pivot of 1, the excess is 40 and
        // the centre goes from 70 to 50. The counted box is then 0 to 100, with the top edge where
        // it was.
        At(centre, axis) -= excess * (At(content->pivot(), axis) - 0.5f);
        At(size, axis) = At(viewSize, axis);
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// How far the content, moved by `contentDelta`, must move back to cover the view.
Vec2 ScrollRect::OffsetToFit(Vec2 contentDelta) {
    if (movementType == MovementType::Unrestricted) return {};
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    // A negative `toMin` is a gap at the left or bottom, a positive `toMax` one at the right or
    // top. With a view of 0 to 100 and a content of 0 to 300 moved by 20, `toMin` is -20, the way
    // back.
    const Vec2 toMin = view.min - (c.min + contentDelta);
    const Vec2 toMax = view.max - (c.max + contentDelta);
    Vec2 offset;
    if (horizontal) {
        // ContentBounds is at least view-sized, so apart from rounding only one end can show a
        // gap. The tolerance swallows that rounding and leaves the offset at exactly zero, which
        // Glide and OnDrag test for.
        if (toMin.x < -kFitTolerance) {
            offset.x = toMin.x;
        } else if (toMax.x > kFitTolerance) {
            offset.x = toMax.x;
        }
    }
    if (vertical) {
        if (toMax.y > kFitTolerance) {
            offset.y = toMax.y;
        } else if (toMin.y < -kFitTolerance) {
            offset.y = toMin.y;
        }
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vec2 anchoredPosition) {
    const Vec2 current = content->anchoredPosition();
    // Callers may compute both axes freely; a locked one is put back here.
    if (!horizontal) anchoredPosition.x = current.x;
    if (!vertical) anchoredPosition.y = current.y;
    if (anchoredPosition != current) content->SetAnchoredPosition(anchoredPosition);
}

Vec2 ScrollRect::normalizedPosition() {
    if (!content) return {};
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    Vec2 normalized;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = At(c.size(), axis) - At(view.size(), axis);
        const float scrolled = At(view.min, axis) - At(c.min, axis);
        // Not clamped: a content pulled past an end reports below 0 or above 1. With a view of 0
        // to 100 and a content of -50 to 250, 50 of 200 hidden units are scrolled, giving 0.25.
        // When nothing is hidden, the division is avoided and the side decides.
        At(normalized, axis) = hidden > 0.0f ? scrolled / hidden : (scrolled > 0.0f ? 1.0f : 0.0f);
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    Vec2 target = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = At(c.size(), axis) - At(view.size(), axis);
        // The reverse of normalizedPosition: 0.25 of 200 hidden units puts the content's lower
        // edge 50 below the view's. The content then moves by the difference from where that edge
        // is now.
        const float wantedMin = At(view.min, axis) - At(position, axis) * hidden;
        At(target, axis) += wantedMin - At(c.min, axis);
    }
    MoveContentTo(target);
}

// Clearing the speed lets a press catch a gliding list.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    if (!content) return;
    // OnDrag measures from this start and not from the event before, so the resisted part of an
    // elastic pull does not add up as drift.
    pointerStartLocal_ = View().CanvasToLocal(eventData.position);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!dragging_ || !content) return;
    Vec2 position = contentStart_ + (View().CanvasToLocal(eventData.position) - pointerStartLocal_);
    // ContentBounds reads where the content is now, so the wanted position is passed as a
    // difference from that.
    const Vec2 offset = OffsetToFit(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vec2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            // The position is already back at the end, and this returns the resisted part of the
            // pull. A pull of 100 past the end of a 100-long view has an offset of -100, and
            // subtracting -35.5 leaves the content 35.5 beyond.
            if (At(offset, axis) != 0.0f) At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
        }
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

// A single-axis list takes whichever wheel the user turns.
void ScrollRect::OnScroll(const PointerEventData& eventData) {
    if (!content) return;
    Vec2 delta = -eventData.scrollDelta;
    // The stronger axis wins: a delta of (3, -1) scrolls a vertical list by 3.
    if (vertical && !horizontal) delta = {0.0f, std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y};
    if (horizontal && !vertical) delta = {std::abs(delta.y) > std::abs(delta.x) ? delta.y : delta.x, 0.0f};
    Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; Glide springs it back in LateUpdate.
    if (movementType == MovementType::Clamped) position += OffsetToFit(position - content->anchoredPosition());
    MoveContentTo(position);
}

void ScrollRect::Glide(float dt) {
    const Vec2 offset = OffsetToFit({});
    if (offset == Vec2{} && velocity_ == Vec2{}) return;
    Vec2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = At(velocity_, axis);
        float& coordinate = At(position, axis);
        if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
            // The target is recomputed each frame from the remaining offset; `speed` carries the
            // spring's motion over.
            coordinate = SmoothDamp(coordinate, coordinate + At(offset, axis), speed, elasticity, dt);
        } else if (inertia) {
            // The power makes the slowdown independent of the frame rate: at 0.135 a speed of 1000
            // is 135 after one second, in however many steps.
            speed *= std::pow(decelerationRate, dt);
            coordinate += speed * dt;
        } else {
            speed = 0.0f;
        }
        // Decay alone would only creep towards zero, and the early return above needs exactly
        // zero.
        if (std::abs(speed) < kRestingSpeed) speed = 0.0f;
    }
    if (movementType == MovementType::Clamped) position += OffsetToFit(position - content->anchoredPosition());
    MoveContentTo(position);
}

void ScrollRect::ReportMove() {
    const Vec2 position = content->anchoredPosition();
    // The first call has nothing to compare with, so the starting position is recorded without an
    // event.
    const bool moved = hasPrevious_ && position != previousPosition_;
    // Stored before the listeners run, so if one of them moves the content, the next frame reports
    // it.
    previousPosition_ = position;
    hasPrevious_ = true;
    if (moved) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime;
    // The drag speed below divides by `dt`.
    if (dt <= 0.0f) return;
    if (!dragging_) {
        Glide(dt);
    } else if (inertia && hasPrevious_) {
        const Vec2 dragVelocity = (content->anchoredPosition() - previousPosition_) / dt;
        // Blending evens out jerky pointer steps, and holding still before release lets the speed
        // fade. A frame of 0.02 s takes over a fifth of the new speed.
        velocity_ = Vec2::Lerp(velocity_, dragVelocity, dt * kVelocityFollow);
    }
    ReportMove();
}

void ScrollRect::OnDisable() {
    // OnDrag ignores further events until a new drag begins.
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine
