#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/Handle.h"

namespace engine {

// What a pointer handler learns about the pointer. Positions are canvas space (y up).
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  // since this pointer's previous position
    Vec2 pressPosition;
    Vec2 scrollDelta;
    bool dragging = false;
    bool useDragThreshold = true;
    ObjectHandle hit;  // the top-most raycast target under the pointer, at press, drag, release and scroll
};

}  // namespace engine
