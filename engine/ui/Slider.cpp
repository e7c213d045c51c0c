/*
 * Keeps a value within a range and shows it through the anchors of the fill and the handle. A
 * pointer position becomes a share of the track, then a value, and ends in Set, which constrains
 * it, drops non-changes, updates the visuals and notifies. The range setters send the current
 * value through Set again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

float Slider::Constrained(float value) const {
    // Sorted first, since std::clamp needs its bounds in order; the minimum may be the larger one.
    const float clamped = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

float Slider::normalizedValue() const {
    if (std::abs(max_ - min_) < 1e-6f) return 0.0f;
    // Works for a reversed range too: from 10 down to 0, a value of 4 gives -6 / -10, or 0.6.
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::Set(float value, bool notify) {
    const float constrained = Constrained(value);
    // Also ends the loop when a listener sets the same value again.
    if (constrained == value_) return;
    value_ = constrained;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::RangeChanged() {
    Set(value_, true);
    // Set returns early when the value stays, but its place may still shift: 5 sits at 0.5 of 0 to
    // 10 and at 0.25 of 0 to 20.
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    min_ = value;
    RangeChanged();
}

void Slider::SetMaxValue(float value) {
    max_ = value;
    RangeChanged();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    RangeChanged();
}

void Slider::SetNormalizedValue(float normalized) { SetValue(min_ + (max_ - min_) * normalized); }

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) fill->SetAnchors({0.0f, fill->anchorMin().y}, {t, fill->anchorMax().y});
    if (RectTransform* handle = handleRect.get()) {
        handle->SetAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
    }
}

RectTransform& Slider::Track() {
    for (RectTransform* part : {handleRect.get(), fillRect.get()}) {
        if (RectTransform* container = part ? part->parentRect() : nullptr) return *container;
    }
    return rectTransform();
}

void Slider::FollowPointer(Vec2 canvasPoint) {
    RectTransform& track = Track();
    const Rect r = track.rect();
    // A track without width has no share to compute.
    if (r.width <= 0.0f) return;
    const Vec2 local = track.CanvasToLocal(canvasPoint);
    // With a left edge at -50 and a width of 200, a local x of 30 gives 0.4.
    SetNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) FollowPointer(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (IsInteractable()) FollowPointer(eventData.position);
}

}  // namespace engine
