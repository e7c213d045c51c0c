#pragma once
// What the platform knows about the screen, in canvas units (y up, origin bottom-left).
// The desktop keeps the defaults; a phone reports the area clear of notches and bars.
#include "engine/ui/Canvas.h"

namespace engine {

// Landscape only; turning the device over moves a notch to the other side.
enum class ScreenOrientation { LandscapeLeft, LandscapeRight };

struct UiScreen {
    inline static Rect safeArea{0.0f, 0.0f, Canvas::kReferenceSize.x, Canvas::kReferenceSize.y};
    inline static ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

}  // namespace engine
