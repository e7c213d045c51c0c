#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/DrawCommands.h"

namespace engine {

// A vertex in the image rectangle's own frame: position from its bottom-left
// corner, and the matching point of the sprite as a 0..1 fraction (y-up).
struct MeshVertex {
    Vec2 position;
    Vec2 texel;
};

struct ImageMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

struct ImageShape {
    Vec2 size;                // of the rectangle
    Vec2 spriteSize;          // of the sprite, for slice borders
    NineSlice slice;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1.0f;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool clockwise = true;
};

// Replaces `out` with the triangles that draw the shape.
void BuildImageMesh(const ImageShape& shape, ImageMesh& out);

}  // namespace engine
