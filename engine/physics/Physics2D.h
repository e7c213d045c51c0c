#pragma once
// Unity-style entry points to the current physics world: the layer collision
// matrix and shape queries. Queries see triggers too, and take a mask of layers.
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kDefaultRayDistance = 100000.0f;

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kAllLayers);
    static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = kAllLayers);
    // A box of the given full size turned by `degrees`.
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float degrees, int layerMask = kAllLayers);
    // The first collider along the ray; a ray that starts inside a collider does not hit it.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kDefaultRayDistance,
                                int layerMask = kAllLayers);
};

}  // namespace engine
