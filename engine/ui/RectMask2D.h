#pragma once
// Clips the graphics below it to its rectangle, for drawing and for pointer hits.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectMask2D : public Behaviour {
public:
    // Rotated masks clip to their canvas-space bounding box: the draw list knows
    // only axis-aligned clips.
    Rect ClipRect() { return RectTransform::Of(*gameObject()).WorldBounds(); }
};

}  // namespace engine
