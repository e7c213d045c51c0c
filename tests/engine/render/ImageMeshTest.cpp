/*
 * Builds meshes for radial, horizontal and nine-slice images and checks their total area, the x
 * positions of their vertices and the texels, which are fractions of the source from 0 to 1. Tests
 * pass one ImageMesh to several builds, so BuildImageMesh must replace what the mesh held before.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ImageMesh.h"

namespace engine {
namespace {

float Area(const ImageMesh& mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[i]].position;
        const Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        // The absolute value lets either winding count as positive, so overlapping triangles add
        // up instead of cancelling out.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

std::vector<float> DistinctX(const ImageMesh& mesh) {
    std::vector<float> xs;
    for (const MeshVertex& v : mesh.vertices) xs.push_back(v.position.x);
    std::sort(xs.begin(), xs.end());
    // unique drops only neighbours that are exactly equal, hence the sort, and hence vertices of
    // one column must share the very same x.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

TEST(ImageMesh, RadialFillCoversTheSweptShare) {
    ImageMesh mesh;
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        BuildImageMesh({{80, 40}, {}, {}, ImageFill::Radial, amount, FillOrigin::Top, true}, mesh);
        // The amount is a share of area, not of true angle: at 0.125 the sweep from the top centre
        // must reach the corner (80, 40), a triangle of 40 * 20 / 2 = 400. A real 45 degrees would
        // cover 200.
        EXPECT_NEAR(Area(mesh), 80.0f * 40.0f * amount, 0.5f) << amount;
    }
    BuildImageMesh({{80, 40}, {}, {}, ImageFill::Radial, 0.0f, FillOrigin::Top, true}, mesh);
    // The mesh still held the full image from the last pass, so this also shows that it was
    // cleared.
    EXPECT_TRUE(mesh.indices.empty());
}

TEST(ImageMesh, RadialFillTurnsTheChosenWayFromItsOrigin) {
    ImageMesh mesh;
    struct Case {
        FillOrigin origin;
        bool clockwise;
        bool rightHalf;  // else upper half
        bool expectInside;
    };
    // A quarter from the top clockwise lies in the right half; anticlockwise in the left.
    for (const Case& c : {Case{FillOrigin::Top, true, true, true}, Case{FillOrigin::Top, false, true, false},
                          Case{FillOrigin::Right, false, false, true}, Case{FillOrigin::Right, true, false, false}}) {
        BuildImageMesh({{100, 100}, {}, {}, ImageFill::Radial, 0.25f, c.origin, c.clockwise}, mesh);
        bool inside = true;
        for (const MeshVertex& v : mesh.vertices) {
            // Points on the dividing line sit at 50 itself, hence the small allowance. One vertex
            // on the wrong side is enough to turn inside false.
            inside = inside && (c.rightHalf ? v.position.x >= 50.0f - 1e-3f : v.position.y >= 50.0f - 1e-3f);
            EXPECT_NEAR(v.texel.x, v.position.x / 100.0f, 1e-5f);
            EXPECT_NEAR(v.texel.y, v.position.y / 100.0f, 1e-5f);
        }
        EXPECT_EQ(inside, c.expectInside);
    }
}

TEST(ImageMesh, NineSliceKeepsBordersAndShrinksThemWhenTight) {
    ImageMesh mesh;
    BuildImageMesh({{100, 40}, {20, 20}, {5, 5, 5, 5}}, mesh);
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_EQ(DistinctX(mesh), (std::vector<float>{0, 5, 95, 100}));
    for (const MeshVertex& v : mesh.vertices) {
        if (v.position.x == 5.0f) {
            // The border takes 5 of the 20 source units, so it ends at 5 / 20; the far one begins
            // at 15 / 20.
            EXPECT_FLOAT_EQ(v.texel.x, 0.25f);
        }
        if (v.position.x == 95.0f) {
            EXPECT_FLOAT_EQ(v.texel.x, 0.75f);
        }
    }
    BuildImageMesh({{6, 40}, {20, 20}, {5, 5, 5, 5}}, mesh);
    // Borders of 5 + 5 do not fit in 6, so each shrinks to 3 and the middle column has no width
    // left.
    EXPECT_EQ(DistinctX(mesh), (std::vector<float>{0, 3, 6}));
    EXPECT_NEAR(Area(mesh), 6.0f * 40.0f, 1e-3f);
}

TEST(ImageMesh, HorizontalFillCutsFromEitherSide) {
    ImageMesh mesh;
    BuildImageMesh({{100, 10}, {}, {}, ImageFill::Horizontal, 0.25f, FillOrigin::Left}, mesh);
    EXPECT_EQ(DistinctX(mesh), (std::vector<float>{0, 25}));
    for (const MeshVertex& v : mesh.vertices) EXPECT_NEAR(v.texel.x, v.position.x / 100.0f, 1e-5f);

    BuildImageMesh({{100, 10}, {}, {}, ImageFill::Horizontal, 0.25f, FillOrigin::Right}, mesh);
    EXPECT_EQ(DistinctX(mesh), (std::vector<float>{75, 100}));

    // A sliced bar half full: the left border and part of the middle.
    BuildImageMesh({{100, 10}, {20, 10}, {5, 5, 0, 0}, ImageFill::Horizontal, 0.5f, FillOrigin::Left}, mesh);
    // Half of 100 cuts at 50, inside the stretched middle, so the area is 50 * 10 = 500.
    EXPECT_EQ(DistinctX(mesh), (std::vector<float>{0, 5, 50}));
    EXPECT_NEAR(Area(mesh), 500.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
