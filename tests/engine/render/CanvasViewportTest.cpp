/*
 * Checks the mapping between window pixels, the 640 by 360 canvas and the world. The canvas is
 * scaled by the smaller of width / 640 and height / 360 and centred, which leaves bars where the
 * window has room to spare. Window y runs down while canvas and world y run up, so conversions to
 * and from the window flip it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/CanvasViewport.h"

namespace engine {
namespace {

struct LetterboxCase {
    int width;
    int height;
    float scale;
    // Whole pixels, rounded outwards: 1000 x 700 has scale 1000 / 640 = 1.5625, so the canvas
    // spans y 68.75 to 631.25 and the rectangle 68 to 632, a height of 564.
    PixelRect canvas;
};

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, FitsTheCanvasCentredAtSixteenByNine) {
    const LetterboxCase& c = GetParam();
    const CanvasViewport viewport(c.width, c.height);
    EXPECT_FLOAT_EQ(viewport.Scale(), c.scale);
    EXPECT_EQ(viewport.CanvasPixels(), c.canvas);

    // The canvas corners land on the canvas rectangle; y is flipped.
    const Vec2 topLeft = viewport.CanvasToWindow({0.0f, CanvasViewport::kHeight});
    const Vec2 bottomRight = viewport.CanvasToWindow({CanvasViewport::kWidth, 0.0f});
    // The exact corner can lie up to a pixel inside the rounded rectangle, as 68.75 against 68.
    EXPECT_NEAR(topLeft.x, c.canvas.x, 1.0f);
    EXPECT_NEAR(topLeft.y, c.canvas.y, 1.0f);
    EXPECT_NEAR(bottomRight.x, c.canvas.x + c.canvas.w, 1.0f);
    EXPECT_NEAR(bottomRight.y, c.canvas.y + c.canvas.h, 1.0f);

    for (const Vec2 window : {Vec2{0.0f, 0.0f}, Vec2{c.width * 0.5f, c.height * 0.5f}, Vec2{123.0f, 45.0f}}) {
        const Vec2 back = viewport.CanvasToWindow(viewport.WindowToCanvas(window));
        EXPECT_NEAR(back.x, window.x, 1e-3f);
        EXPECT_NEAR(back.y, window.y, 1e-3f);
    }
    const Vec2 centre = viewport.WindowToCanvas({c.width * 0.5f, c.height * 0.5f});
    EXPECT_NEAR(centre.x, 320.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 180.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         ::testing::Values(LetterboxCase{1280, 720, 2.0f, {0, 0, 1280, 720}},
                                           LetterboxCase{640, 360, 1.0f, {0, 0, 640, 360}},
                                           LetterboxCase{1920, 720, 2.0f, {320, 0, 1280, 720}},    // wider
                                           LetterboxCase{1280, 1024, 2.0f, {0, 152, 1280, 720}},   // taller
                                           LetterboxCase{1000, 700, 1.5625f, {0, 68, 1000, 564}},  // uneven
                                           LetterboxCase{2400, 1080, 3.0f, {240, 0, 1920, 1080}},
                                           LetterboxCase{3840, 2160, 6.0f, {0, 0, 3840, 2160}},     // 4K
                                           LetterboxCase{4096, 2160, 6.0f, {128, 0, 3840, 2160}}),  // cinema 4K
                         [](const ::testing::TestParamInfo<LetterboxCase>& info) {
                             const LetterboxCase& c = info.param;
                             // GoogleTest wants these names unique and made of letters, digits and
                             // underscores, so a size can be listed only once.
                             return "Window" + std::to_string(c.width) + "x" + std::to_string(c.height);
                         });

TEST(Letterbox, PointsInTheBarsMapOutsideTheCanvas) {
    const CanvasViewport wide(1920, 720);
    // The side bars are 320 wide and the scale is 2, so x = 100 maps to (100 - 320) / 2 = -110 and
    // 1800 to 740.
    EXPECT_LT(wide.WindowToCanvas({100.0f, 360.0f}).x, 0.0f);
    EXPECT_GT(wide.WindowToCanvas({1800.0f, 360.0f}).x, CanvasViewport::kWidth);
    const CanvasViewport tall(1280, 1024);
    // The bars above and below are 152 high: y = 10 maps to 360 - (10 - 152) / 2 = 431, and 1010
    // to -69.
    EXPECT_GT(tall.WindowToCanvas({640.0f, 10.0f}).y, CanvasViewport::kHeight);
    EXPECT_LT(tall.WindowToCanvas({640.0f, 1010.0f}).y, 0.0f);
}

TEST(Camera, MapsWorldToCanvasByHalfHeight) {
    const OrthoCamera camera{{100.0f, 50.0f}, 90.0f};  // zoomed in twice
    // Half the canvas height over the camera's half height: 180 / 90 = 2. A point 10 right of the
    // camera centre therefore lands at 320 + 20 = 340.
    EXPECT_FLOAT_EQ(CanvasViewport::CameraZoom(camera), 2.0f);
    const Vec2 centre = CanvasViewport::WorldToCanvas(camera, {100.0f, 50.0f});
    EXPECT_FLOAT_EQ(centre.x, 320.0f);
    EXPECT_FLOAT_EQ(centre.y, 180.0f);
    const Vec2 upRight = CanvasViewport::WorldToCanvas(camera, {110.0f, 60.0f});
    EXPECT_FLOAT_EQ(upRight.x, 340.0f);
    EXPECT_FLOAT_EQ(upRight.y, 200.0f);
    const Vec2 back = CanvasViewport::CanvasToWorld(camera, upRight);
    EXPECT_FLOAT_EQ(back.x, 110.0f);
    EXPECT_FLOAT_EQ(back.y, 60.0f);
}

}  // namespace
}  // namespace engine
