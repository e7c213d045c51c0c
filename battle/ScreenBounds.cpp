/*
 * Tests a sprite's world rectangle against the rectangle seen by the main camera. The sprite's box
 * comes from its art size, scale and pivot, the view from the camera's position and orthographic
 * size. A missing or inactive camera makes the test succeed.
 */
#include "battle/ScreenBounds.h"

#include <cmath>

#include "engine/platform/Services.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

struct Box {
    engine::Vec2 min;
    engine::Vec2 max;

    // The comparisons are inclusive, so boxes that merely touch overlap, and a box shrunk to a
    // point still counts when inside.
    bool Overlaps(const Box& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

const engine::Camera2D* ActiveCamera() {
    const engine::Camera2D* camera = engine::Camera2D::main();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

Box ViewOf(const engine::Camera2D& camera) {
    const engine::Vec2 centre = camera.gameObject()->transform().position();
    // orthographicSize is half the view's height: 90 gives a view 320 wide and 180 high.
    const engine::Vec2 half{camera.orthographicSize * ScreenBounds::kAspect, camera.orthographicSize};
    return {centre - half, centre + half};
}

// A sprite whose art is unknown (no renderer) counts as its pivot point.
Box BoxOf(const engine::SpriteRenderer& sprite) {
    const engine::Transform& transform = sprite.gameObject()->transform();
    const engine::Vec2 position = transform.position();
    if (!engine::Services::renderer) return {position, position};
    const engine::Renderer& renderer = *engine::Services::renderer;
    const engine::Vec2 art = renderer.SpriteSize(renderer.FindSprite(sprite.sprite));
    const engine::Vec2 scale = transform.lossyScale();
    // A mirrored sprite has a negative scale, which would swap the box's corners without the
    // absolute value.
    const engine::Vec2 size{art.x * std::abs(scale.x), art.y * std::abs(scale.y)};
    // The pivot is a fraction of the size: width 20 with pivot 0.5 at x 100 spans 90 to 110.
    const engine::Vec2 low = position - engine::Vec2{size.x * sprite.pivot.x, size.y * sprite.pivot.y};
    return {low, low + size};
}

}  // namespace

bool ScreenBounds::IsVisible(const engine::SpriteRenderer& sprite) {
    const engine::Camera2D* camera = ActiveCamera();
    return !camera || ViewOf(*camera).Overlaps(BoxOf(sprite));
}
