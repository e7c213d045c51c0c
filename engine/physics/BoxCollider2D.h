#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in the object's own space, turning with it.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    void BuildShapes(const ShapePose& pose, std::vector<ColliderShape>& out) const override;

private:
    Vec2 size_{20.0f, 20.0f};
};

}  // namespace engine
