/*
 * Fits an image to its sprite, either by resizing its rectangle or by working out the part the
 * sprite covers.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiMetrics.h"

namespace engine {

void Image::SetNativeSize() {
    const std::optional<Vec2> native = UiMetrics::SpriteSize(sprite);
    if (!native) return;
    rectTransform().SetSizeWithCurrentAnchors(Axis::Horizontal, native->x);
    rectTransform().SetSizeWithCurrentAnchors(Axis::Vertical, native->y);
}

Rect Image::DrawnLocalRect() const {
    Rect r = rectTransform().rect();
    // Sliced images ignore preserveAspect and fill the whole rectangle.
    const std::optional<Vec2> native = preserveAspect && type != ImageType::Sliced ? UiMetrics::SpriteSize(sprite)
                                                                                   : std::nullopt;
    // Keeps the ratio divisions below away from zero.
    if (!native || native->x <= 0.0f || native->y <= 0.0f || r.isEmpty()) return r;
    const Vec2 pivot = rectTransform().pivot();
    const float spriteRatio = native->x / native->y;
    // A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1, so its height becomes 50;
    // pivot 0.5 moves y up by 25.
    if (spriteRatio > r.width / r.height) {
        const float fitted = r.width / spriteRatio;
        r.y += (r.height - fitted) * pivot.y;
        r.height = fitted;
    } else {
        const float fitted = r.height * spriteRatio;
        r.x += (r.width - fitted) * pivot.x;
        r.width = fitted;
    }
    return r;
}

}  // namespace engine
