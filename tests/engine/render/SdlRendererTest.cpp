/*
 * Draws real frames into an offscreen target and checks single pixels, the bounds of drawn areas
 * and the renderer's counters. The fixture writes small SVG files to a temporary folder, opens a
 * target and builds an SdlRenderer on it that loads those files and the fonts. A test then passes
 * its draw calls to Frame, and reads pixels or Stats once the frame has ended. World and canvas
 * positions have y up while window pixels have y down, so the expected pixels are worked out from
 * the scale and the flipped axis. One test runs a NullRenderer beside the real one to compare
 * measurements and sprite lookups.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SdlRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using testing::ColorNear;
using testing::FontFile;
using testing::Near;
using testing::SvgHalves;
using testing::SvgSquare;
using testing::TempDir;
using testing::WriteFile;

// Half blue is at least 0.5 away on some channel from the red, green, blue, white and black used
// below, far more than the tolerances, so untouched background cannot pass for a drawn colour.
constexpr Color kClear{0.0f, 0.0f, 0.5f, 1.0f};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

// 1280x720: two window pixels per canvas unit. The art is rasterised at 1,
// so a 40-unit SVG is a 20-unit sprite covering 40 pixels.
class SoftwareFrame : public ::testing::Test {
protected:
    // The art has to be on disk before Open, which loads the whole folder. A fatal failure inside
    // Open makes GoogleTest skip the test body.
    void SetUp() override {
        WriteFile(art.Path() / "red.svg", SvgSquare(40, "#ff0000"));
        WriteFile(art.Path() / "white.svg", SvgSquare(40, "#ffffff"));
        WriteFile(art.Path() / "halves.svg", SvgHalves(40));
        Open(1280, 720);
    }

    void Open(int width, int height) {
        // The old renderer draws through the old target, so it has to go before that target is
        // replaced.
        renderer.reset();
        target = OffscreenTarget::Create(width, height);
        ASSERT_TRUE(target);
        renderer = std::make_unique<SdlRenderer>(target->Renderer());
        ASSERT_TRUE(renderer->LoadSprites(art.Path(), 1.0f));
        ASSERT_TRUE(renderer->LoadFonts(FontFile("NanumGothic.ttf"), FontFile("NanumGothicBold.ttf")));
    }

    SpriteDraw Sprite(const char* name, Vec2 position = {}) {
        SpriteDraw draw;
        // Looks the name up in the current renderer, so call it after Open. The name is the file's
        // path below the art folder without its extension.
        draw.sprite = renderer->FindSprite(name);
        draw.position = position;
        return draw;
    }

    // Sorting works across the whole frame, so the picture and the counters are complete only
    // after EndFrame. Read them after this returns.
    void Frame(const std::function<void()>& draws) {
        renderer->BeginFrame(kClear);
        draws();
        renderer->EndFrame();
    }

    Color At(int x, int y) const { return target->PixelAt(x, y); }

    // Bounds of pixels that differ from the clear colour inside a window rectangle.
    std::optional<PixelRect> Ink(const PixelRect& area) const {
        // Starts with impossible bounds, so the first differing pixel sets all four. If right is
        // still -1 at the end, nothing was drawn in the area.
        int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                // A tolerance of 0.01 is about two steps out of 255, so faint smoothed edges count
                // as ink as well.
                if (Near(At(x, y), kClear, 0.01f)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0) return std::nullopt;
        // Both edges are included, hence the + 1: a single pixel gives a width and height of 1.
        return PixelRect{left, top, right - left + 1, bottom - top + 1};
    }

    // Members are destroyed in reverse order: the renderer first, then the target it draws on,
    // then the folder. Keep them in this order.
    TempDir art;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SoftwareFrame, SpriteAppearsWhereTheCameraPutsIt) {
    // The second value is half the visible height in world units. 180 shows 360 units over 720
    // pixels, two pixels each, so the sprite at (150, 50) sits 200 pixels right of the centre and
    // 100 above it.
    renderer->SetCamera({{50.0f, 0.0f}, 180.0f});
    Frame([&] { renderer->DrawSprite(Sprite("red", {50.0f, 0.0f})); renderer->DrawSprite(Sprite("red", {150.0f, 50.0f})); });
    EXPECT_TRUE(ColorNear(At(640, 360), kRed));
    EXPECT_TRUE(ColorNear(At(640 + 18, 360 - 18), kRed));
    EXPECT_TRUE(ColorNear(At(640 + 22, 360), kClear));
    EXPECT_TRUE(ColorNear(At(640 + 200, 360 - 100), kRed));

    // Zooming in doubles the size on screen.
    renderer->SetCamera({{50.0f, 0.0f}, 90.0f});
    Frame([&] { renderer->DrawSprite(Sprite("red", {50.0f, 0.0f})); });
    // At four pixels per unit the 20-unit sprite reaches 40 pixels from the centre, so 38 is
    // inside and 42 outside.
    EXPECT_TRUE(ColorNear(At(640 + 38, 360), kRed));
    EXPECT_TRUE(ColorNear(At(640 + 42, 360), kClear));
}

TEST_F(SoftwareFrame, PivotFlipRotationAndScalePlaceTheArt) {
    struct Case {
        const char* what;
        std::function<void(SpriteDraw&)> change;
        Vec2 probe;  // window offset from the centre
        Color expected;
    };
    // Unchanged, the art covers 20 pixels either side of the centre, red on the left. Rotation
    // runs anticlockwise in degrees, which is why 90 takes the left side to the bottom. With the
    // pivot at {0, 0} the art spans 40 pixels right and up from the centre, so the probe at (30,
    // -30) hits its blue half.
    const Case cases[] = {
        {"left is red", [](SpriteDraw&) {}, {-10, 0}, kRed},
        {"right is blue", [](SpriteDraw&) {}, {10, 0}, kBlue},
        {"flip swaps", [](SpriteDraw& d) { d.flipX = true; }, {-10, 0}, kBlue},
        {"negative scale mirrors too", [](SpriteDraw& d) { d.scale = {-1, 1}; }, {10, 0}, kRed},
        {"quarter turn puts left at the bottom", [](SpriteDraw& d) { d.rotation = 90; }, {0, 10}, kRed},
        {"quarter turn puts right at the top", [](SpriteDraw& d) { d.rotation = 90; }, {0, -10}, kBlue},
        {"three quarters put right at the bottom", [](SpriteDraw& d) { d.rotation = 270; }, {0, 10}, kBlue},
        {"half turn swaps sides", [](SpriteDraw& d) { d.rotation = 180; }, {-10, 0}, kBlue},
        {"bottom-left pivot grows up and right", [](SpriteDraw& d) { d.pivot = {0, 0}; }, {30, -30}, kBlue},
        {"bottom-left pivot leaves the lower left", [](SpriteDraw& d) { d.pivot = {0, 0}; }, {-10, 10}, kClear},
        {"wider scale reaches further", [](SpriteDraw& d) { d.scale = {2, 1}; }, {35, 0}, kBlue},
    };
    for (const Case& c : cases) {
        SpriteDraw draw = Sprite("halves");
        c.change(draw);
        Frame([&] { renderer->DrawSprite(draw); });
        EXPECT_TRUE(ColorNear(At(640 + static_cast<int>(c.probe.x), 360 + static_cast<int>(c.probe.y)), c.expected))
            << c.what;
    }
}

TEST_F(SoftwareFrame, LaterLayersAndLowerSpritesPaintOnTop) {
    Frame([&] {
        SpriteDraw red = Sprite("red");
        // Drawn first, yet it must end up on top: the layer outranks the order of the calls.
        red.sort.layer = 1;
        renderer->DrawSprite(red);
        renderer->DrawSprite(Sprite("white"));
    });
    EXPECT_TRUE(ColorNear(At(640, 360), kRed));

    // Same layer, y-sorted: the one lower in the world covers the other.
    Frame([&] {
        SpriteDraw low = Sprite("red", {0, 0});
        low.sort.y = 0.0f;
        SpriteDraw high = Sprite("white", {0, 5});
        high.sort.y = 5.0f;
        renderer->DrawSprite(low);
        renderer->DrawSprite(high);
    });
    // White is 5 units higher and covers rows 330 to 370, red covers 340 to 380. Row 360 lies in
    // both and shows the winner; row 335 belongs to white alone.
    EXPECT_TRUE(ColorNear(At(640, 360), kRed));
    EXPECT_TRUE(ColorNear(At(640, 360 - 25), Color::White()));
}

TEST_F(SoftwareFrame, ColourMultipliesAndTintAdds) {
    struct Case {
        const char* sprite;
        Color color;
        Color tint;
        Color expected;
    };
    // The result is art times colour plus tint, channel by channel. In the last row white times
    // 0.5 gives 0.5, and the tint lifts red to 0.75.
    const Case cases[] = {
        {"white", kGreen, Color::Black(), kGreen},
        {"red", Color::White(), kBlue, Color{1, 0, 1, 1}},
        {"red", Color::White(), Color{0, 0.5f, 0, 1}, Color{1, 0.5f, 0, 1}},
        {"white", Color{0.5f, 0.5f, 0.5f, 1}, Color{0.25f, 0, 0, 1}, Color{0.75f, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SpriteDraw draw = Sprite(c.sprite);
        draw.color = c.color;
        draw.tint = c.tint;
        Frame([&] { renderer->DrawSprite(draw); });
        EXPECT_TRUE(ColorNear(At(640, 360), c.expected)) << c.sprite;
        EXPECT_TRUE(ColorNear(At(640 + 30, 360), kClear)) << "tint stays inside the art";
    }
}

TEST_F(SoftwareFrame, OutlineRingsTheSilhouetteUnderTheSprite) {
    const int justOutside = 640 + 20 + 3;  // the art ends 20 pixels right of the centre
    Frame([&] { renderer->DrawSprite(Sprite("red")); });
    EXPECT_TRUE(ColorNear(At(justOutside, 360), kClear));

    SpriteDraw outlined = Sprite("red");
    // The ring runs from 20 to 26 pixels off the centre, so a probe at 23 hits it and one at 29 is
    // past it.
    outlined.outline = {true, kGreen, 3.0f};  // canvas units: six pixels here
    Frame([&] { renderer->DrawSprite(outlined); });
    EXPECT_TRUE(ColorNear(At(justOutside, 360), kGreen));
    EXPECT_TRUE(ColorNear(At(640, 360 + 20 + 3), kGreen));
    EXPECT_TRUE(ColorNear(At(640 + 20 + 3, 360 - 20 - 3), kGreen));  // corners too
    EXPECT_TRUE(ColorNear(At(640, 360), kRed));
    EXPECT_TRUE(ColorNear(At(640 + 20 + 9, 360), kClear));
}

TEST_F(SoftwareFrame, ClipsAndLetterboxBarsBoundTheDrawing) {
    SpriteDraw clipped = Sprite("red");
    // The clip is in canvas units, so its left edge is window column 640. The sprite spans 620 to
    // 660 and loses its left half.
    clipped.clip = RectF{320, 0, 320, 360};  // the right half of the canvas
    Frame([&] { renderer->DrawSprite(clipped); });
    EXPECT_TRUE(ColorNear(At(630, 360), kClear));
    EXPECT_TRUE(ColorNear(At(650, 360), kRed));

    // The 720-pixel canvas is centred in 1000, which leaves bars of (1000 - 720) / 2 = 140. Open
    // also builds a new renderer, so sprites have to be looked up again.
    Open(1280, 1000);  // taller: bars above and below
    Frame([&] {
        renderer->DrawSprite(Sprite("red", {0, 180}));  // straddles the top edge
        renderer->DrawSprite(Sprite("red", {0, 400}));  // wholly above
    });
    EXPECT_TRUE(ColorNear(At(5, 5), Color::Black()));
    EXPECT_TRUE(ColorNear(At(5, 995), Color::Black()));
    EXPECT_TRUE(ColorNear(At(5, 500), kClear));
    EXPECT_TRUE(ColorNear(At(640, 140 + 5), kRed));  // the canvas starts 140 pixels down
    // The straddling sprite would cover rows 120 to 160, but the bar has to hide the part above
    // 140.
    EXPECT_TRUE(ColorNear(At(640, 140 - 5), Color::Black()));
    // The view ends 180 units above the centre and the second sprite starts at 390, so it is
    // dropped. The straddling one still counts as visible.
    EXPECT_EQ(renderer->Stats().culled, 1);
}

TEST_F(SoftwareFrame, MissingSpriteDrawsTheCheckeredPlaceholder) {
    // Looking up an unknown name does not fail: the draw goes ahead and the gap becomes visible on
    // screen.
    Frame([&] { renderer->DrawSprite(Sprite("enemy/never_drawn")); });
    EXPECT_TRUE(ColorNear(At(640 - 14, 360 - 14), Color{1, 0, 1, 1}));
    // Eight pixels to the right is a square of the other colour.
    EXPECT_TRUE(ColorNear(At(640 - 14 + 8, 360 - 14), Color::Black()));
}

TEST_F(SoftwareFrame, ImagesFillSolidOrPartially) {
    ImageDraw panel;
    // Image rectangles are in canvas units measured from the bottom left, so this one covers
    // columns 0 to 200 and rows 620 to 720. Without a sprite the image is a plain block of its
    // colour.
    panel.rect = {0, 0, 100, 50};
    panel.color = kGreen;
    ImageDraw bar;
    bar.sprite = renderer->FindSprite("red");
    bar.rect = {200, 100, 100, 20};
    bar.fill = ImageFill::Horizontal;
    // Fills from the left: half of 100 units from 200 ends at 250, so the probe at 220 is red and
    // the one at 280 is clear.
    bar.fillAmount = 0.5f;
    Frame([&] {
        renderer->DrawImage(panel);
        renderer->DrawImage(bar);
    });
    EXPECT_TRUE(ColorNear(At(10, 710), kGreen));
    EXPECT_TRUE(ColorNear(At(210, 710), kClear));
    EXPECT_TRUE(ColorNear(At(2 * 220, 720 - 2 * 110), kRed));
    EXPECT_TRUE(ColorNear(At(2 * 280, 720 - 2 * 110), kClear));
}

TEST_F(SoftwareFrame, QuadsShareOneCallPerTextureAndBlendRun) {
    // Lays out 20 columns by 10 rows, 30 units apart. Everything stays inside the view, since a
    // culled sprite would spoil the triangle count below.
    const auto drawCrowd = [&](bool tintOne) {
        for (int i = 0; i < 200; ++i) {
            SpriteDraw draw = Sprite(i % 3 == 0 ? "red" : (i % 3 == 1 ? "white" : "halves"),
                                     {static_cast<float>(i % 20) * 30 - 300, static_cast<float>(i / 20) * 30 - 150});
            draw.sort.y = draw.position.y;
            if (tintOne && i == 100) draw.tint = kBlue;
            renderer->DrawSprite(draw);
            ImageDraw solid;
            solid.rect = {static_cast<float>(i), 10, 5, 5};
            renderer->DrawImage(solid);
        }
    };
    Frame([&] { drawCrowd(false); });
    // Three kinds of sprite and the solid blocks fit in one call, which works only while they
    // share a texture. 200 sprites and 200 blocks at two triangles each make 800.
    EXPECT_EQ(renderer->Stats().geometryCalls, 1);
    EXPECT_EQ(renderer->Stats().triangles, 400 * 2);

    Frame([&] { drawCrowd(true); });
    // One call for what comes before the tinted sprite, one for its additive part and one for what
    // follows.
    EXPECT_EQ(renderer->Stats().geometryCalls, 3);  // the additive tint splits the run once

    Frame([&] {
        drawCrowd(false);
        TextDraw label;
        label.text = "점수 1234";
        label.box = {10, 300, 200, 30};
        // Puts the label above the crowd, so its different texture adds one call at the end and
        // does not split the run.
        label.sort.layer = 10;
        renderer->DrawText(label);
    });
    EXPECT_EQ(renderer->Stats().geometryCalls, 2);
}

TEST_F(SoftwareFrame, TextInksInsideItsBoxWithItsAlignment) {
    TextDraw text;
    text.text = "가나다 ABC";
    text.box = {100, 200, 200, 40};  // window x 200..600, y 240..320
    text.style.size = 16;
    // Larger than the box on every side, so ink that leaks out of the box is seen and not cut off.
    const PixelRect around{150, 200, 500, 160};
    const auto inkFor = [&](HAlign h, VAlign v) {
        // Changes the shared text, so each call has to set both alignments.
        text.style.hAlign = h;
        text.style.vAlign = v;
        Frame([&] { renderer->DrawText(text); });
        return Ink(around);
    };
    // Measured in canvas units, so the width is doubled before it is compared with pixels.
    const Vec2 measured = renderer->MeasureText(text.text, text.style);

    const auto left = inkFor(HAlign::Left, VAlign::Top);
    ASSERT_TRUE(left);
    // The tolerances leave room for the small blank margins that glyphs carry inside their own
    // width.
    EXPECT_GE(left->x, 200);
    EXPECT_LE(left->x, 204);
    EXPECT_GE(left->y, 240);
    EXPECT_NEAR(left->w, measured.x * 2.0f, 6.0f);

    const auto right = inkFor(HAlign::Right, VAlign::Bottom);
    ASSERT_TRUE(right);
    EXPECT_LE(right->x + right->w, 600);
    EXPECT_GE(right->x + right->w, 594);
    EXPECT_LE(right->y + right->h, 320);
    EXPECT_GT(right->y, left->y);

    const auto centre = inkFor(HAlign::Center, VAlign::Middle);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x + centre->w * 0.5f, 400.0f, 4.0f);
    EXPECT_NEAR(centre->y + centre->h * 0.5f, 280.0f, 6.0f);
}

TEST_F(SoftwareFrame, WorldTextFollowsTheCameraAndItsZoom) {
    TextDraw text;
    text.text = "피해 345";
    text.style.size = 10;
    text.box = {0, 0, 100, 20};
    Frame([&] { renderer->DrawText(text); });
    const auto onCanvas = Ink({0, 0, 1280, 720});

    text.space = Space::World;
    // Halving the default half height of 180 doubles the zoom, so the ink should be about twice as
    // wide and high as on the canvas.
    renderer->SetCamera({{0, 0}, 90});  // two canvas units per world unit
    Frame([&] { renderer->DrawText(text); });
    const auto inWorld = Ink({0, 0, 1280, 720});
    ASSERT_TRUE(onCanvas && inWorld);
    EXPECT_GE(inWorld->x, 640);  // the box starts at the world origin, the screen centre
    EXPECT_LE(inWorld->x, 646);
    // The box is 20 world units high at four pixels each, so it reaches 80 pixels above the
    // centre.
    EXPECT_GE(inWorld->y, 360 - 80);
    EXPECT_NEAR(static_cast<float>(inWorld->w), onCanvas->w * 2.0f, 6.0f);
    EXPECT_NEAR(static_cast<float>(inWorld->h), onCanvas->h * 2.0f, 4.0f);
}

TEST_F(SoftwareFrame, RichTextColoursAndOutlineShowInPixels) {
    // Counts pixels in an area ten pixels larger than the box on every side. Smoothed edges mix
    // with the background and mostly miss the tolerance, so the limits below are set low.
    const auto countNear = [&](Color wanted) {
        int count = 0;
        for (int y = 230; y < 330; ++y) {
            for (int x = 190; x < 610; ++x) count += Near(At(x, y), wanted, 0.1f) ? 1 : 0;
        }
        return count;
    };
    TextDraw text;
    text.text = "<color=#FF0000>빨강</color> 하양";
    text.box = {100, 200, 200, 40};
    text.style.size = 20;
    Frame([&] { renderer->DrawText(text); });
    EXPECT_GT(countNear(kRed), 30);
    EXPECT_GT(countNear(Color::White()), 30);
    // Shows that the black pixels counted further down come from the outline and not from plain
    // text.
    EXPECT_EQ(countNear(Color::Black()), 0);

    text.effect = {TextEffect::Kind::Outline, Color::Black(), 1.0f};
    Frame([&] { renderer->DrawText(text); });
    // The outline is expected to add plenty of black, while the red inside it must stay visible.
    EXPECT_GT(countNear(Color::Black()), 100);
    EXPECT_GT(countNear(kRed), 10);
}

TEST_F(SoftwareFrame, ScreenshotSavesTheLastFrame) {
    Frame([&] { renderer->DrawSprite(Sprite("red")); });
    const auto file = art.Path() / "shot.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, which is
    // what the lookup below reads.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, which can be more than width times 4 because of padding.
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    };
    EXPECT_TRUE(ColorNear(pixel(640, 360), kRed));
    EXPECT_TRUE(ColorNear(pixel(10, 10), kClear));

    // The folder is not created on demand; saving into a missing one reports failure.
    EXPECT_FALSE(renderer->SaveScreenshot(art.Path() / "no_such_dir" / "shot.png"));
}

TEST_F(SoftwareFrame, NullRendererCountsAndMeasuresAlike) {
    // Gives both renderers the same window size, so that their text measurements can be compared.
    Open(640, 360);
    NullRenderer null(640, 360);
    ASSERT_TRUE(null.LoadSprites(art.Path(), 1.0f));
    ASSERT_TRUE(null.LoadFonts(FontFile("NanumGothic.ttf"), FontFile("NanumGothicBold.ttf")));
    // Both loaded the same folder, so one name has to give the same sprite in either renderer.
    EXPECT_EQ(null.FindSprite("halves"), renderer->FindSprite("halves"));
    EXPECT_EQ(null.GetSprite(null.FindSprite("halves")).worldSize, Vec2(20, 20));

    TextStyle style;
    style.wrap = true;
    const char* text = "정말 판매하시겠습니까? <b>강화된 장비</b>가 포함되어있습니다.";
    renderer->BeginFrame(kClear);
    EXPECT_EQ(null.MeasureText(text, style, 120.0f), renderer->MeasureText(text, style, 120.0f));

    // Default draws have no sprite and no text, yet each call is still counted.
    null.BeginFrame(kClear);
    null.DrawSprite({});
    null.DrawImage({});
    null.DrawImage({});
    null.DrawText({});
    null.EndFrame();
    EXPECT_EQ(null.Stats().sprites, 1);
    EXPECT_EQ(null.Stats().images, 2);
    EXPECT_EQ(null.Stats().texts, 1);
    EXPECT_EQ(null.FramesEnded(), 1);
    // No picture is kept here, so there is nothing to save and the call reports failure.
    EXPECT_FALSE(null.SaveScreenshot(art.Path() / "null.png"));
}

TEST_F(SoftwareFrame, CanvasSizedArtFillsTheWholeCanvas) {
    WriteFile(art.Path() / "backdrop.svg", SvgSquare(1400, "#ff0000"));
    // Loads the folder again into the live renderer to pick up the new file. The sprite is looked
    // up afterwards, so it belongs to this load.
    ASSERT_TRUE(renderer->LoadSprites(art.Path(), 1.0f));
    ImageDraw backdrop;
    backdrop.sprite = renderer->FindSprite("backdrop");
    backdrop.rect = {0, 0, 640, 360};
    Frame([&] { renderer->DrawImage(backdrop); });
    // Points near the edges, the centre and in between: a piece missing from the large image would
    // show the clear colour at one of them. Naming the first element as a pair gives the whole
    // list its type.
    for (const auto& [x, y] : {std::pair{20, 20}, {640, 360}, {1260, 700}, {1100, 600}, {30, 700}}) {
        EXPECT_TRUE(ColorNear(At(x, y), kRed)) << x << "," << y;
    }
}

}  // namespace
}  // namespace engine
