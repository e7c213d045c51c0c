/*
 * Exercises the way from SVG art on disk to packed pixels: a rectangle packer, a reader of the
 * root element's size, and an atlas that indexes a folder first and rasterises a picture when it
 * is fetched. The atlas tests share a fixture that writes a small art tree, then index it, turn
 * names into ids and check sizes, rectangles and colours. Pixels come from the uploads still
 * queued on a page, so no renderer takes part. A sprite's page and rectangles mean something only
 * after Get or GetWithSilhouette has placed it; Unload sets the page back to -1.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>

#include <random>

#include "engine/render/SkylinePacker.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SvgSize.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using testing::ColorNear;
using testing::SvgSquare;
using testing::TempDir;
using testing::WriteFile;

// Rectangles are half-open, so neighbours that share an edge do not overlap: with a at x 0, width
// 10, and b at x 10, the test 10 < 10 fails.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(SkylinePacker, PlacesWithoutOverlapUntilFull) {
    SkylinePacker packer(256, 256);
    std::mt19937 random(7);
    // Sides average 22, so 400 tries offer roughly 190,000 pixels to a page of 65,536. The page
    // has to run out, which puts the refusals to the test as well.
    std::uniform_int_distribution<int> side(4, 40);
    std::vector<PixelRect> placed;
    for (int i = 0; i < 400; ++i) {
        const auto rect = packer.Insert(side(random), side(random));
        // A refusal does not end the loop, since a smaller rectangle drawn later may still fit a
        // gap.
        if (!rect) continue;
        EXPECT_GE(rect->x, 0);
        EXPECT_GE(rect->y, 0);
        EXPECT_LE(rect->x + rect->w, 256);
        EXPECT_LE(rect->y + rect->h, 256);
        for (const PixelRect& other : placed) ASSERT_FALSE(Overlap(*rect, other));
        placed.push_back(*rect);
    }
    // The bar is worked out in integers: 256 * 256 * 6 / 10 = 39321 of the 65536 pixels.
    int area = 0;
    for (const PixelRect& r : placed) area += r.w * r.h;
    EXPECT_GT(area, 256 * 256 * 6 / 10);  // a skyline should fill most of the page

    // One pixel wider than the page can never fit, and a side of zero is refused even though it
    // would take no room.
    EXPECT_FALSE(packer.Insert(257, 1));
    EXPECT_FALSE(packer.Insert(0, 5));
}

TEST(SvgSize, ReadsRootWidthHeightOrViewBox) {
    struct Case {
        const char* svg;
        std::optional<Vec2> size;
    };
    // The root's own width and height win over the viewBox, as 20.5 by 10 does over 1 by 1.
    // Percentages say nothing about size, so they fall back to the viewBox, whose third and fourth
    // numbers count: "-5,-5,30,40" gives 30 by 40. The stroke-width row guards against matching
    // "width" inside a longer attribute name, and a width alone without a viewBox gives no size.
    // The tags are left unclosed because the start tag is enough.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">)", Vec2{64, 32}},
        {R"(<?xml version="1.0"?><svg width='20.5px' height='10px' viewBox="0 0 1 1">)", Vec2{20.5f, 10}},
        {R"(<svg viewBox="0 0 48 24">)", Vec2{48, 24}},
        {R"(<svg width="100%" height="100%" viewBox="-5,-5,30,40">)", Vec2{30, 40}},
        {R"(<svg stroke-width="3" viewBox="0 0 8 9">)", Vec2{8, 9}},
        {R"(<svg width="10">)", std::nullopt},
        {"not an svg", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadSvgSize(c.svg), c.size) << c.svg;
}

// Reads the page through the uploads waiting for the renderer.
Color PagePixel(const SpriteAtlas& atlas, const Sprite& sprite, const PixelRect& rect, int dx, int dy) {
    // The offsets count from the corner of the given rectangle, so the same dx and dy hit matching
    // points of a picture and its silhouette.
    const int x = rect.x + dx;
    const int y = rect.y + dy;
    // The sprite must have been placed already: a page of -1 would turn into a huge index here.
    for (const PageUpload& upload : atlas.Pages()[static_cast<std::size_t>(sprite.page)].uploads) {
        const PixelRect& at = upload.rect;
        // An upload may cover only part of the page, so those that miss the point are passed over
        // and the first that holds it answers.
        if (x < at.x || y < at.y || x >= at.x + at.w || y >= at.y + at.h) continue;
        const SDL_Surface* pixels = upload.pixels.get();
        // Rows are stepped by pitch and not by width * 4, because SDL may pad the end of a row.
        // The column step takes four bytes per pixel for granted.
        const auto* row = static_cast<const Uint8*>(pixels->pixels) + (y - at.y) * pixels->pitch;
        Uint32 pixel;
        // Copying the bytes avoids reading a Uint32 through a pointer of another type.
        SDL_memcpy(&pixel, row + (x - at.x) * 4, 4);
        Uint8 r, g, b, a;
        SDL_GetRGBA(pixel, pixels->format, &r, &g, &b, &a);
        return Color::FromBytes(r, g, b, a);
    }
    // ADD_FAILURE marks the test as failed without returning, so a colour still has to be handed
    // back.
    ADD_FAILURE() << "no upload covers " << x << "," << y;
    return {};
}

class SpriteAtlasFolder : public ::testing::Test {
protected:
    // The art covers different cases: hero states its width and height, the button has only a
    // viewBox and is half transparent, and the weapon lies two folders deep under a numeric name.
    // The text file must not be counted as a sprite.
    void SetUp() override {
        WriteFile(dir.Path() / "hero.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32">)"
                  R"(<rect width="64" height="32" fill="#ff0000"/></svg>)");
        WriteFile(dir.Path() / "ui" / "button_primary.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">)"
                  R"(<circle cx="20" cy="20" r="10" fill="#00ff00" fill-opacity="0.5"/></svg>)");
        WriteFile(dir.Path() / "items" / "weapon" / "1.svg", SvgSquare(30, "#0000ff"));
        WriteFile(dir.Path() / "notes.txt", "not art");
    }
    TempDir dir;
};

// World size is half the SVG size, while pixels are the SVG size times the scale. For hero, 64 by
// 32 gives 32 by 16 in the world and, at 1.5, 96 by 48 pixels.
TEST_F(SpriteAtlasFolder, NamesSizesAndPixelsOfEverySvg) {
    const SpriteAtlas atlas = SpriteAtlas::Index(dir.Path(), 1.5f);
    EXPECT_EQ(atlas.Count(), 4u);  // three files and the placeholder
    struct Expect {
        const char* name;
        Vec2 world;
        int pixelsW;
        int pixelsH;
    };
    for (const Expect& e : {Expect{"hero", {32, 16}, 96, 48}, Expect{"ui/button_primary", {20, 20}, 60, 60},
                            Expect{"items/weapon/1", {15, 15}, 45, 45}}) {
        // Find would answer an unknown name with the placeholder, so the name is checked first to
        // keep a wrong lookup from showing up as a puzzling size.
        ASSERT_TRUE(atlas.Contains(e.name)) << e.name;
        const Sprite& sprite = atlas.GetWithSilhouette(atlas.Find(e.name));
        EXPECT_EQ(sprite.name, e.name);
        EXPECT_EQ(sprite.worldSize, e.world) << e.name;
        EXPECT_EQ(sprite.pixels.w, e.pixelsW) << e.name;
        EXPECT_EQ(sprite.pixels.h, e.pixelsH) << e.name;
        EXPECT_EQ(sprite.silhouette.w, sprite.pixels.w);
        EXPECT_GE(sprite.page, 0);
    }

    const Sprite& hero = atlas.GetWithSilhouette(atlas.Find("hero"));
    // The point 48,24 is the middle of the 96 by 48 picture, well away from smoothed edges.
    EXPECT_TRUE(ColorNear(PagePixel(atlas, hero, hero.pixels, 48, 24), Color{1, 0, 0, 1}));
    EXPECT_TRUE(ColorNear(PagePixel(atlas, hero, hero.silhouette, 48, 24), Color::White()));

    // The silhouette keeps the art's alpha, colour gone.
    const Sprite& button = atlas.GetWithSilhouette(atlas.Find("ui/button_primary"));
    // At 1.5 the button is 60 pixels wide with a circle of radius 15 around 30,30. The centre
    // therefore carries the half opacity, and the point 1,1 checked below lies outside the shape.
    const Color art = PagePixel(atlas, button, button.pixels, 30, 30);
    const Color shape = PagePixel(atlas, button, button.silhouette, 30, 30);
    // Half opacity has no exact byte value, 127 / 255 being 0.498 and 128 / 255 being 0.502, hence
    // the tolerance.
    EXPECT_NEAR(art.a, 0.5f, 0.02f);
    EXPECT_NEAR(shape.a, art.a, 0.01f);
    EXPECT_TRUE(ColorNear(shape, Color::White()));
    EXPECT_NEAR(PagePixel(atlas, button, button.silhouette, 1, 1).a, 0.0f, 0.01f);
}

TEST_F(SpriteAtlasFolder, PackedImagesNeverOverlapAndBigOnesGetOwnPages) {
    WriteFile(dir.Path() / "big.svg", SvgSquare(200, "#ffffff"));
    // With pages limited to 128, the 200 pixel square cannot share an ordinary page.
    const SpriteAtlas atlas = SpriteAtlas::Index(dir.Path(), 1.0f, 128);
    // Everything is placed before anything is compared, because fetching a picture fills in its
    // rectangles and may add pages.
    for (std::uint32_t i = 0; i < atlas.Count(); ++i) atlas.GetWithSilhouette(SpriteId{i});
    std::vector<std::pair<int, PixelRect>> used;
    for (std::uint32_t i = 0; i < atlas.Count(); ++i) {
        const Sprite& sprite = atlas.Get(SpriteId{i});
        const AtlasPage& page = atlas.Pages()[static_cast<std::size_t>(sprite.page)];
        // A picture and its own silhouette go through the list as separate rectangles, so they may
        // not cover each other either.
        for (const PixelRect& rect : {sprite.pixels, sprite.silhouette}) {
            EXPECT_LE(rect.x + rect.w, page.width);
            EXPECT_LE(rect.y + rect.h, page.height);
            for (const auto& [otherPage, other] : used) {
                // Equal coordinates are fine on different pages, so the page is compared along
                // with the rectangle.
                EXPECT_FALSE(otherPage == sprite.page && Overlap(rect, other)) << sprite.name;
            }
            used.emplace_back(sprite.page, rect);
        }
    }
    EXPECT_GE(atlas.Pages().size(), 2u);
    const Sprite& big = atlas.Get(atlas.Find("big"));
    // The big picture keeps its full size and is not shrunk to the page limit.
    EXPECT_EQ(big.pixels.w, 200);
}

TEST_F(SpriteAtlasFolder, MissingNamesGiveTheVisiblePlaceholder) {
    const SpriteAtlas atlas = SpriteAtlas::Index(dir.Path(), 1.0f);
    EXPECT_FALSE(atlas.Contains("ui/no_such_button"));
    const SpriteId missing = atlas.Find("ui/no_such_button");
    EXPECT_EQ(missing, SpriteAtlas::kPlaceholder);
    EXPECT_EQ(atlas.Find("ui/no_such_button"), missing);  // asking again is quiet and the same
    const Sprite& placeholder = atlas.Get(missing);
    EXPECT_GT(placeholder.pixels.w, 0);
    // The placeholder is opaque magenta at this point, which stands out against real art.
    EXPECT_TRUE(ColorNear(PagePixel(atlas, placeholder, placeholder.pixels, 1, 1), Color{1, 0, 1, 1}));
    // Comparing addresses shows that a default id leads to the very same Sprite, not to an equal
    // copy.
    EXPECT_EQ(&atlas.Get(SpriteId{}), &placeholder);

    // A folder that does not exist gives a usable atlas holding just the placeholder, not an
    // error.
    const SpriteAtlas empty = SpriteAtlas::Index(dir.Path() / "absent", 1.0f);
    EXPECT_EQ(empty.Count(), 1u);
    EXPECT_EQ(empty.Find("hero"), SpriteAtlas::kPlaceholder);
}

TEST_F(SpriteAtlasFolder, MeasuringOnlyGivesTheSameIdsAndSizes) {
    const SpriteAtlas drawn = SpriteAtlas::Index(dir.Path(), 2.0f);
    // Ids have to agree between the two ways of indexing, so that an id means the same picture in
    // both. The loop below checks this by comparing names at equal ids.
    const SpriteAtlas measured = SpriteAtlas::IndexSizesOnly(dir.Path());
    // This has to stop the test on a mismatch, since the loop uses the count of one atlas to index
    // the other.
    ASSERT_EQ(measured.Count(), drawn.Count());
    EXPECT_TRUE(measured.Pages().empty());
    for (std::uint32_t i = 0; i < drawn.Count(); ++i) {
        EXPECT_EQ(measured.Get(SpriteId{i}).name, drawn.Get(SpriteId{i}).name);
        EXPECT_EQ(measured.Get(SpriteId{i}).worldSize, drawn.Get(SpriteId{i}).worldSize);
        // Get places nothing in an atlas that only measures, so the page stays at -1 even after a
        // fetch.
        EXPECT_EQ(measured.Get(SpriteId{i}).page, -1);
    }
}

TEST_F(SpriteAtlasFolder, PicturesAreReadWhenFirstDrawnAndComeBackAfterUnload) {
    SpriteAtlas atlas = SpriteAtlas::Index(dir.Path(), 1.0f);
    EXPECT_TRUE(atlas.Pages().empty());
    EXPECT_EQ(atlas.WorldSize(atlas.Find("hero")), (Vec2{32, 16}));
    EXPECT_TRUE(atlas.Pages().empty());  // measuring rasterises nothing

    // The first fetch is what rasterises the picture, opens a page and queues its upload.
    const Sprite& hero = atlas.GetWithSilhouette(atlas.Find("hero"));
    ASSERT_EQ(atlas.Pages().size(), 1u);
    EXPECT_FALSE(atlas.Pages()[0].uploads.empty());
    EXPECT_TRUE(ColorNear(PagePixel(atlas, hero, hero.pixels, 16, 8), Color{1, 0, 0, 1}));

    // Unload drops the pages but keeps the Sprite entries, so the reference held in hero stays
    // usable and its world size survives.
    atlas.Unload();
    EXPECT_TRUE(atlas.Pages().empty());
    EXPECT_EQ(hero.page, -1);
    EXPECT_EQ(hero.worldSize, (Vec2{32, 16}));
    // Fetching again rasterises the picture anew into the same entry, which is why both references
    // share one address.
    const Sprite& again = atlas.Get(atlas.Find("hero"));
    EXPECT_EQ(&again, &hero);
    EXPECT_TRUE(ColorNear(PagePixel(atlas, again, again.pixels, 16, 8), Color{1, 0, 0, 1}));
}

TEST_F(SpriteAtlasFolder, SilhouettesArePlacedOnlyForPicturesThatAskForThem) {
    const SpriteAtlas atlas = SpriteAtlas::Index(dir.Path(), 1.0f);
    const SpriteId id = atlas.Find("ui/button_primary");
    const Sprite& plain = atlas.Get(id);
    EXPECT_EQ(plain.silhouette, PixelRect{});
    // This has to be a copy: plain refers to the atlas's own entry, and the next fetch overwrites
    // its rectangles.
    const PixelRect plainCell = plain.pixels;

    // Placed again, whole, beside its silhouette; the first cell is left alone.
    const Sprite& outlined = atlas.GetWithSilhouette(id);
    EXPECT_EQ(&outlined, &plain);
    EXPECT_NE(outlined.pixels, plainCell);
    EXPECT_FALSE(Overlap(outlined.pixels, plainCell) || Overlap(outlined.silhouette, plainCell));
    EXPECT_EQ(outlined.silhouette.w, outlined.pixels.w);
    // At scale 1 the button is 40 pixels wide, so 20,20 is the centre of its circle.
    EXPECT_TRUE(ColorNear(PagePixel(atlas, outlined, outlined.silhouette, 20, 20), Color::White()));
    EXPECT_NEAR(PagePixel(atlas, outlined, outlined.pixels, 20, 20).a, 0.5f, 0.02f);
    EXPECT_EQ(atlas.Get(id).pixels, outlined.pixels);  // a silhouette once placed stays
}

TEST_F(SpriteAtlasFolder, PrefetchedPicturesWaitThroughAnUnloadUntilDrawn) {
    SpriteAtlas atlas = SpriteAtlas::Index(dir.Path(), 1.0f);
    // The unknown name in the middle must be skipped without stopping the names after it.
    const std::string_view names[] = {"hero", "no/such/sprite", "items/weapon/1"};
    atlas.Prefetch(names);
    EXPECT_TRUE(ColorNear(PagePixel(atlas, atlas.Get(atlas.Find("items/weapon/1")),
                                    atlas.Get(atlas.Find("items/weapon/1")).pixels, 5, 5),
                          Color{0, 0, 1, 1}));

    // The hero was decoded with the rest: its file is no longer needed, and a scene
    // change before its first draw does not lose it.
    std::filesystem::remove(dir.Path() / "hero.svg");
    atlas.Unload();
    // The SVG is gone by now, so a red pixel can come only from the picture decoded during
    // Prefetch and kept through Unload.
    const Sprite& hero = atlas.Get(atlas.Find("hero"));
    EXPECT_EQ(hero.worldSize, (Vec2{32, 16}));
    EXPECT_TRUE(ColorNear(PagePixel(atlas, hero, hero.pixels, 16, 8), Color{1, 0, 0, 1}));
}

// The PNG is green and the SVG red, so the colour of one pixel tells which of the two was used.
TEST_F(SpriteAtlasFolder, PrerenderedPicturesAreUsedAtTheirScaleWhileFresh) {
    const std::filesystem::path baked = dir.Path() / "baked";
    std::filesystem::create_directories(baked);
    // 64 by 32 is exactly what hero.svg measures at scale 1.
    SurfacePtr green(SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(green.get(), nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    // IMG_SavePNG returns 0 on success.
    ASSERT_EQ(IMG_SavePNG(green.get(), (baked / "hero.png").string().c_str()), 0);
    const auto pixelAt = [&](float scale, bool stale) {
        const auto svgTime = std::filesystem::last_write_time(dir.Path() / "hero.svg");
        // Setting the time by hand avoids waiting on the clock. A PNG as old as its SVG still
        // counts as fresh, while one an hour older is stale.
        std::filesystem::last_write_time(baked / "hero.png", stale ? svgTime - std::chrono::hours(1) : svgTime);
        SpriteAtlas atlas = SpriteAtlas::Index(dir.Path(), scale);
        // The folder is named after indexing but before the first fetch, which is when the source
        // of the pixels is chosen.
        atlas.UsePrerendered(baked);
        const Sprite& hero = atlas.GetWithSilhouette(atlas.Find("hero"));
        return PagePixel(atlas, hero, hero.pixels, 4, 4);
    };
    EXPECT_TRUE(ColorNear(pixelAt(1.0f, false), Color{0, 1, 0, 1}));
    EXPECT_TRUE(ColorNear(pixelAt(1.0f, true), Color{1, 0, 0, 1}));
    // At scale 2 hero needs 128 by 64 pixels, so the 64 by 32 PNG is passed over and the SVG is
    // drawn.
    EXPECT_TRUE(ColorNear(pixelAt(2.0f, false), Color{1, 0, 0, 1}));
}

TEST_F(SpriteAtlasFolder, BrokenFilesDrawThePlaceholder) {
    WriteFile(dir.Path() / "empty.svg", "");
    WriteFile(dir.Path() / "garbage.svg", "<svg width=\"10\"");
    for (const bool pixels : {true, false}) {
        const SpriteAtlas atlas = pixels ? SpriteAtlas::Index(dir.Path(), 1.0f) : SpriteAtlas::IndexSizesOnly(dir.Path());
        for (const char* name : {"empty", "garbage"}) {
            SCOPED_TRACE(name);
            // A broken file still gets its name into the index; only its picture is replaced.
            ASSERT_TRUE(atlas.Contains(name));
            const Sprite& drawn = atlas.Get(atlas.Find(name));
            EXPECT_EQ(drawn.worldSize, atlas.Get(SpriteAtlas::kPlaceholder).worldSize);
            // An atlas with pixels hands out the placeholder entry itself. For the measuring atlas
            // only the equal size is required.
            if (pixels) EXPECT_EQ(&drawn, &atlas.Get(SpriteAtlas::kPlaceholder));
        }
        EXPECT_EQ(atlas.Get(atlas.Find("hero")).worldSize, (Vec2{32, 16}));
    }
}

// Collects what SDL logs while it lives.
class LogCapture {
public:
    LogCapture() {
        // The old function is fetched before the new one is set, or the destructor would restore
        // Keep with a pointer to a dead object. SDL holds on to this, so the object must stay
        // where it is while installed.
        SDL_LogGetOutputFunction(&previous_, &previousData_);
        SDL_LogSetOutputFunction(&LogCapture::Keep, this);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(previous_, previousData_); }

    std::vector<std::string> lines;

private:
    // SDL takes a plain function pointer, so this is static and gets its object back through the
    // user data.
    static void Keep(void* self, int, SDL_LogPriority, const char* message) {
        static_cast<LogCapture*>(self)->lines.emplace_back(message);
    }

    SDL_LogOutputFunction previous_ = nullptr;
    void* previousData_ = nullptr;
};

TEST_F(SpriteAtlasFolder, BrokenArtGivesThePlaceholderAndOneLogLine) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The garbage row passes its length of 11 because a string built from the bare literal would
    // end at the first zero byte.
    const Case cases[] = {
        {"empty", ""},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11)},
        {"cut short", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" hei)"},
        {"no size", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)"},
        {"nan size", R"(<svg xmlns="http://www.w3.org/2000/svg" width="nan" height="nan" viewBox="0 0 nan inf"/>)"},
        {"huge", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e9" height="1e9"><rect width="9" height="9"/></svg>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(dir.Path() / "broken.svg", c.bytes);
        for (const bool draw : {true, false}) {
            // The capture starts before the atlas is built, so messages from indexing and from
            // fetching both count, and each pass begins with no lines.
            LogCapture log;
            const SpriteAtlas atlas = draw ? SpriteAtlas::Index(dir.Path(), 1.5f) : SpriteAtlas::IndexSizesOnly(dir.Path());
            const Sprite& placeholder = atlas.Get(SpriteAtlas::kPlaceholder);
            // The second look shows that a failed picture is remembered and not reported again.
            for (int look = 0; look < 2; ++look) {
                const Sprite& drawn = atlas.Get(atlas.Find("broken"));
                EXPECT_EQ(drawn.worldSize, placeholder.worldSize);
                if (draw) EXPECT_EQ(&drawn, &placeholder);
            }
            EXPECT_EQ(atlas.Get(atlas.Find("hero")).worldSize, (Vec2{32, 16})) << "the rest of the art loads";
            // Exactly one line is allowed, so a message about any healthy file would fail the test
            // too.
            ASSERT_EQ(log.lines.size(), 1u) << (draw ? "drawn" : "measured");
            EXPECT_NE(log.lines[0].find("broken"), std::string::npos) << log.lines[0];
        }
    }
}

}  // namespace
}  // namespace engine
