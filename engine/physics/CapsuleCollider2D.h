#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A stadium of the given full size: a box between two end circles on one body. When
// the size along the direction is not longer than across it, it is a single circle.
class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

protected:
    void BuildShapes(const ShapePose& pose, std::vector<ColliderShape>& out) const override;

private:
    Vec2 size_{20.0f, 40.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
