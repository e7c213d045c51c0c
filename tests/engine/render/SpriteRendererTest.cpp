/*
 * Checks that a sprite component's cached picture follows its name and the renderer in use. The
 * fixture loads four small pictures into a renderer without a screen, publishes it through the
 * global Services pointer and builds one figure with an underlay. The tests draw once to fill the
 * cache, change a name or the renderer, then draw again and compare ids with a fresh lookup.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/NullRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using testing::SvgSquare;
using testing::TempDir;
using testing::WriteFile;

// A sprite keeps the picture it found until its name is set anew, so every way of
// renaming it must show on the next frame.
class SpriteRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"hero", "hero_hurt", "shadow", "shadow_big"}) {
            WriteFile(art.Path() / (std::string(name) + ".svg"), SvgSquare(8, "#ff0000"));
        }
        ASSERT_TRUE(renderer.LoadSprites(art.Path(), 1.0f));
        // MakeDraws finds its pictures through this global pointer. TearDown clears it because the
        // renderer belongs to the fixture and dies with it.
        Services::renderer = &renderer;
        figure = world.CreateObject("Figure")->AddComponent<SpriteRenderer>();
        figure->sprite = "hero";
        figure->underlay = Underlay{.sprite = "shadow", .offset = {}, .scale = {1.0f, 1.0f}, .sortingLayer = -1};
    }
    void TearDown() override { Services::renderer = nullptr; }

    std::array<SpriteDraw, 2> Draws() {
        std::array<SpriteDraw, 2> draws;
        // The figure comes first and its underlay second; the tests rely on these positions.
        EXPECT_EQ(figure->MakeDraws(draws), 2);
        return draws;
    }

    TempDir art;
    NullRenderer renderer;
    World world;
    SpriteRenderer* figure = nullptr;
};

TEST_F(SpriteRendererTest, ARenamedSpriteDrawsItsNewPictureWhicheverWayItWasRenamed) {
    struct Rename {
        const char* how;
        std::function<void(SpriteRenderer&)> apply;
        const char* expected;
    };
    // The lambda below captures this string by reference, so it has to outlive the loop.
    const std::string hurt = "hero_hurt";
    const Rename renames[] = {
        {"a literal", [](SpriteRenderer& s) { s.sprite = "hero_hurt"; }, "hero_hurt"},
        {"a string", [&](SpriteRenderer& s) { s.sprite = hurt; }, "hero_hurt"},
        {"a moved string", [](SpriteRenderer& s) { s.sprite = std::string("hero_hurt"); }, "hero_hurt"},
        {"an animation clip", [](SpriteRenderer& s) { s.SetAnimatedSprite("sprite", "hero_hurt"); }, "hero_hurt"},
        {"another drawn sprite's name",
         [&](SpriteRenderer& s) {
             auto* drawn = world.CreateObject("Other")->AddComponent<SpriteRenderer>();
             drawn->sprite = "hero_hurt";
             std::array<SpriteDraw, 2> draws;
             // Drawing the other sprite first makes it look up its own picture, so the name copied
             // next comes from a component that has already been resolved.
             drawn->MakeDraws(draws);
             s.sprite = drawn->sprite;
         },
         "hero_hurt"},
        {"clearing it", [](SpriteRenderer& s) { s.sprite.clear(); }, ""},
        {"its underlay's name", [](SpriteRenderer& s) { s.underlay->sprite = "shadow_big"; }, "hero"},
    };
    for (const Rename& rename : renames) {
        SCOPED_TRACE(rename.how);
        figure->sprite = "hero";
        figure->underlay->sprite = "shadow";
        // This draw is needed, not just a check: it makes the figure remember "hero", without
        // which no stale picture could show after the rename.
        ASSERT_EQ(Draws()[0].sprite, renderer.FindSprite("hero"));
        rename.apply(*figure);
        EXPECT_EQ(Draws()[0].sprite, renderer.FindSprite(rename.expected));
        EXPECT_EQ(Draws()[1].sprite, renderer.FindSprite(figure->underlay->sprite));
    }
}

// Ids follow the sorted names of a folder, so another folder gives the same name another id.
TEST_F(SpriteRendererTest, ANameFoundByOneRendererIsFoundAgainByTheNext) {
    ASSERT_EQ(Draws()[0].sprite, renderer.FindSprite("hero"));
    TempDir otherArt;
    // Two names sort before "hero" here, while in the fixture's folder it comes first, so its id
    // has to differ.
    for (const char* name : {"aura", "banner", "hero", "shadow"}) {
        WriteFile(otherArt.Path() / (std::string(name) + ".svg"), SvgSquare(8, "#0000ff"));
    }
    NullRenderer other;
    ASSERT_TRUE(other.LoadSprites(otherArt.Path(), 1.0f));
    // If the ids were equal, a remembered id would pass the checks below by luck.
    ASSERT_NE(other.FindSprite("hero"), renderer.FindSprite("hero"));
    Services::renderer = &other;
    EXPECT_EQ(Draws()[0].sprite, other.FindSprite("hero"));
    EXPECT_EQ(Draws()[1].sprite, other.FindSprite("shadow"));
    // Cleared here because the local renderer is destroyed before TearDown runs. It also shows
    // that, without a renderer, both draws are still made but carry no picture.
    Services::renderer = nullptr;
    EXPECT_TRUE(Draws()[0].sprite.IsNone());
}

}  // namespace
}  // namespace engine
