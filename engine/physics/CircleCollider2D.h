#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; its radius scales with the larger axis of the lossy scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(const ShapePose& pose, std::vector<ColliderShape>& out) const override;

private:
    float radius_ = 10.0f;
};

}  // namespace engine
