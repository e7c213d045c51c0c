#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Image : public Graphic {
public:
    std::string sprite;  // empty: a plain rectangle in `color`
    ImageType type = ImageType::Simple;
    Borders border;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's own size; unknown sprites leave it as is.
    void SetNativeSize();
    // The part of the rectangle the sprite covers, in local units: the whole rectangle,
    // or with preserveAspect the largest part of the sprite's shape, placed by the pivot.
    Rect DrawnLocalRect() const;
};

}  // namespace engine
