#pragma once
// Whether world sprites are inside the main camera's 16:9 view.
#include "engine/math/Vec2.h"

namespace engine {
class SpriteRenderer;
}

class ScreenBounds {
public:
    static constexpr float kAspect = 16.0f / 9.0f;

    // Without a camera everything counts as on screen.
    static bool IsVisible(const engine::SpriteRenderer& sprite);
};
