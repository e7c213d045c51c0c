#pragma once
// The graphics of all active canvases in paint order: canvases by sortingOrder (ties
// in creation order), inside a canvas parents before children and earlier siblings
// before later ones. Drawing walks it forwards, pointer hits backwards.
#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class World;

struct PaintedGraphic {
    Graphic* graphic = nullptr;
    float groupAlpha = 1.0f;  // product of the CanvasGroups above
    std::optional<Rect> clip;  // canvas space, from the masks above
    bool blocksRaycasts = true;
    bool shown = true;  // false for the graphic of a Mask that hides it
};

std::vector<PaintedGraphic> CollectPaintOrder(World& world);
// The same into `painted`, cleared first: a list kept from one frame to the next
// takes a steady UI without allocating.
void CollectPaintOrder(World& world, std::vector<PaintedGraphic>& painted);

// The top-most raycast target under a canvas point, or null.
GameObject* RaycastUi(World& world, Vec2 canvasPoint);

}  // namespace engine
