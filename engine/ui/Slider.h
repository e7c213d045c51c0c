#pragma once
// A value between minValue and maxValue, set by code or by pressing and dragging
// along its track (left to right). The track is the handle's parent rectangle, else the
// fill's parent, else the slider's own.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    UiEvent<float> onValueChanged;  // only on a real change
    Ref<RectTransform> fillRect;    // stretched from the left edge to the value
    Ref<RectTransform> handleRect;  // placed at the value

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    float value() const { return value_; }
    float normalizedValue() const;

    // Changing the range or the rounding re-clamps the value, notifying when it moves.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool whole);
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    // Also picks up a fill or handle assigned after the value was set.
    void LateUpdate() override;

private:
    void Set(float value, bool notify);
    float Constrained(float value) const;
    void RangeChanged();
    void UpdateVisuals();
    RectTransform& Track();
    void FollowPointer(Vec2 canvasPoint);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
};

}  // namespace engine
