#pragma once
// A window onto sprites inside the UI: the sprite renderers below this object are drawn
// at this object's place in the canvas paint order, in canvas units, clipped by the
// masks above, instead of in the world pass (which would paint them under the UI).
// Their y-sorting among themselves is kept.
#include <vector>

#include "engine/render/DrawCommands.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SpriteView : public Graphic {
public:
    SpriteView() { raycastTarget = false; }

    // The draws of the enabled renderers below, in canvas space; also marks those
    // renderers as drawn by the UI.
    std::vector<SpriteDraw> CollectDraws() const;
};

}  // namespace engine
