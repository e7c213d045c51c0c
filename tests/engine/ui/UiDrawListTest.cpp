/*
 * Builds small canvases and compares the flat list of paint items that BuildUiDrawList makes from
 * them: order, colour, rectangle, clip and text. The helpers rebuild the list from the world at
 * each call, so an edit to a component shows in the next call without a Frame(). Layout input has
 * y up from the parent's bottom-left corner, while the expected rectangles have y down from the
 * top of a 360-high canvas. A box at height y with height h is therefore expected at 360 - y - h.
 */
#include "engine/ui/UiDrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMetrics.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

class UiDrawListTest : public UiScene {
protected:
    // Copies the image quads out of a temporary list, which is gone when the loop ends; text runs
    // and sprite groups are skipped.
    std::vector<UiSpriteQuad> Quads() {
        std::vector<UiSpriteQuad> quads;
        for (const UiDrawItem& item : BuildUiDrawList(world).items) {
            if (const auto* quad = std::get_if<UiSpriteQuad>(&item)) quads.push_back(*quad);
        }
        return quads;
    }
    std::vector<std::string> SpriteNames() {
        std::vector<std::string> names;
        for (const UiSpriteQuad& quad : Quads()) names.push_back(quad.sprite);
        return names;
    }
    // The result points into `quads_`, which the next call replaces, so read it before calling
    // again. It is null when no quad has that sprite, and the first match wins when several do.
    const UiSpriteQuad* QuadOf(const std::string& sprite) {
        quads_ = Quads();
        for (const UiSpriteQuad& quad : quads_) {
            if (quad.sprite == sprite) return &quad;
        }
        return nullptr;
    }
    std::vector<UiSpriteQuad> quads_;
};

TEST_F(UiDrawListTest, PaintsCanvasesBySortingOrderThenParentsBeforeChildrenBeforeLaterSiblings) {
    // The canvas with the higher sorting order is created first, so creation order alone would
    // give the wrong list.
    Canvas* top = MakeCanvas("Top", 2);
    Canvas* base = MakeCanvas("Base", 0);
    MakeImage(top->rectTransform(), "Top", {0, 0, 10, 10}, "top");
    Image* panel = MakeImage(base->rectTransform(), "Panel", {0, 0, 100, 100}, "panel");
    MakeImage(panel->rectTransform(), "Icon", {0, 0, 10, 10}, "icon");
    MakeImage(base->rectTransform(), "Footer", {0, 0, 10, 10}, "footer");

    // From here to "Flat", each image has its own reason to paint nothing: an inactive object, a
    // disabled component, zero alpha, a fully faded group on itself or its parent, and zero width.
    MakeImage(base->rectTransform(), "Hidden", {0, 0, 10, 10}, "hidden")->gameObject()->SetActive(false);
    MakeImage(base->rectTransform(), "Disabled", {0, 0, 10, 10}, "disabled")->SetEnabled(false);
    MakeImage(base->rectTransform(), "Clear", {0, 0, 10, 10}, "clear")->color.a = 0.0f;
    Image* faded = MakeImage(base->rectTransform(), "Faded", {0, 0, 10, 10}, "faded");
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    MakeImage(faded->rectTransform(), "FadedChild", {0, 0, 10, 10}, "faded child");
    MakeImage(base->rectTransform(), "Flat", {0, 0, 0, 10}, "flat");

    EXPECT_EQ(SpriteNames(), (std::vector<std::string>{"panel", "icon", "footer", "top"}));
}

TEST_F(UiDrawListTest, ColourCarriesTheCanvasGroupAlphas) {
    Canvas* canvas = MakeCanvas();
    RectTransform* outer = RectTransform::Create("Outer", &canvas->rectTransform());
    outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* inner = RectTransform::Create("Inner", outer);
    inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage(*inner, "Dot", {0, 0, 10, 10}, "dot")->color = {1.0f, 0.0f, 0.0f, 0.8f};
    const UiSpriteQuad* dot = QuadOf("dot");
    ASSERT_NE(dot, nullptr);
    // The image's own 0.8 is multiplied by both nested groups: 0.8 x 0.5 x 0.5 = 0.2. The red,
    // green and blue parts stay as they were.
    EXPECT_EQ(dot->color, (Color{1.0f, 0.0f, 0.0f, 0.2f}));
}

TEST_F(UiDrawListTest, RectsAreInDrawSpaceAndTurnAboutTheirCentre) {
    Canvas* canvas = MakeCanvas();
    MakeImage(canvas->rectTransform(), "Corner", {0, 0, 100, 50}, "corner");
    Image* dial = MakeImage(canvas->rectTransform(), "Dial", {0, 0, 100, 50}, "dial");
    dial->rectTransform().SetPivot({0.5f, 0.5f});
    // With a centre pivot this puts the dial's middle at (320, 180), so its left edge is 320 - 50
    // = 270 and its top is 360 - 180 - 25 = 155.
    dial->rectTransform().SetAnchoredPosition({320, 180});
    dial->transform()->localRotation = 30.0f;
    dial->transform()->localScale = {-1.0f, 1.0f};

    ExpectRectNear(QuadOf("corner")->rect, {0, 310, 100, 50});
    const UiSpriteQuad* turned = QuadOf("dial");
    // The rectangle is the one before turning; the angle travels beside it, and the negative x
    // scale comes out as a flip and not as a negative width.
    ExpectRectNear(turned->rect, {270, 155, 100, 50});
    EXPECT_FLOAT_EQ(turned->rotation, 30.0f);
    EXPECT_TRUE(turned->flipX);
    EXPECT_FALSE(turned->flipY);
}

TEST_F(UiDrawListTest, MasksClipWhatIsBelowThemAndDropWhatLiesOutside) {
    Canvas* canvas = MakeCanvas();
    Image* view = MakeImage(canvas->rectTransform(), "View", {100, 100, 200, 100}, "view");
    view->gameObject()->AddComponent<RectMask2D>();
    // It spans x 150 to 230 in a view 200 wide, so 30 units stick out. That is enough overlap to
    // stay in the list, whereas "Outside" starts at 300 and is dropped.
    MakeImage(view->rectTransform(), "Partly", {150, 20, 80, 40}, "partly");
    MakeImage(view->rectTransform(), "Outside", {300, 0, 50, 50}, "outside");
    Image* window = MakeImage(view->rectTransform(), "Window", {50, 10, 50, 50}, "window");
    // The window's own picture is not painted, yet its rectangle still clips its children.
    window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    MakeImage(window->rectTransform(), "Framed", {0, 0, 100, 100}, "framed");

    EXPECT_EQ(SpriteNames(), (std::vector<std::string>{"view", "partly", "framed"}));
    // A mask clips what is below it and leaves the graphic on its own object unclipped.
    EXPECT_FALSE(QuadOf("view")->clip.has_value());
    ExpectRectNear(*QuadOf("partly")->clip, {100, 160, 200, 100});
    // The window's corner is at (100 + 50, 100 + 10) on the canvas, so its top is 360 - 110 - 50 =
    // 200. It lies wholly inside the view, so both masks together leave just the window's
    // rectangle.
    ExpectRectNear(*QuadOf("framed")->clip, {150, 200, 50, 50});
}

TEST_F(UiDrawListTest, TextRunKeepsTagsAndWrapsAtItsWidthWhenAsked) {
    Canvas* canvas = MakeCanvas();
    RectTransform* box = MakeRect(canvas->rectTransform(), "Label", {0, 0, 120, 40});
    Text* label = box->gameObject()->AddComponent<Text>();
    label->text = "<color=#11B0ED>▶</color> <b>3</b>";
    label->fontSize = 18.0f;
    label->bold = true;
    label->alignment = TextAlignment::MiddleCenter;
    label->lineSpacing = 1.2f;

    // Rebuilds the list on each call, so the second use sees the new `wrap`. Both at() and
    // std::get throw on a missing or different item, which fails the test without undefined
    // behaviour.
    auto run = [&] { return std::get<UiTextRun>(BuildUiDrawList(world).items.at(0)); };
    const UiTextRun wrapped = run();
    // The markup is passed on untouched; nothing at this stage strips the tags.
    EXPECT_EQ(wrapped.desc.text, label->text);
    EXPECT_FLOAT_EQ(wrapped.desc.fontSize, 18.0f);
    EXPECT_TRUE(wrapped.desc.bold);
    EXPECT_FLOAT_EQ(wrapped.desc.lineSpacing, 1.2f);
    EXPECT_FLOAT_EQ(wrapped.desc.wrapWidth, 120.0f);
    EXPECT_EQ(wrapped.alignment, TextAlignment::MiddleCenter);
    ExpectRectNear(wrapped.rect, {0, 320, 120, 40});
    label->wrap = false;
    // A width of 0 stands for "do not wrap".
    EXPECT_FLOAT_EQ(run().desc.wrapWidth, 0.0f);
}

// The renderer keeps one list and rebuilds it each frame: nothing of the last frame may stay.
TEST_F(UiDrawListTest, AListRebuiltInPlaceHoldsOnlyWhatThisFrameShows) {
    Canvas* canvas = MakeCanvas();
    MakeImage(canvas->rectTransform(), "Back", {0, 0, 100, 100}, "back");
    Image* badge = MakeImage(canvas->rectTransform(), "Badge", {0, 0, 10, 10}, "badge");
    RectTransform* box = MakeRect(canvas->rectTransform(), "Label", {0, 0, 120, 40});
    Text* label = box->gameObject()->AddComponent<Text>();
    label->text = "3";
    // Images and text go into one sequence, so their order relative to each other is compared too.
    auto describe = [](const UiDrawList& list) {
        std::vector<std::string> seen;
        for (const UiDrawItem& item : list.items) {
            if (const auto* quad = std::get_if<UiSpriteQuad>(&item)) seen.push_back(quad->sprite);
            if (const auto* run = std::get_if<UiTextRun>(&item)) seen.push_back(run->desc.text);
        }
        return seen;
    };

    UiDrawList kept;
    BuildUiDrawList(world, kept);
    EXPECT_EQ(describe(kept), (std::vector<std::string>{"back", "badge", "3"}));
    // One item goes, one changes and one is added, so the count stays at three and the contents
    // have to be right, not just the size.
    badge->gameObject()->SetActive(false);
    label->text = "12";
    MakeImage(canvas->rectTransform(), "Flag", {0, 0, 10, 10}, "flag");
    BuildUiDrawList(world, kept);
    EXPECT_EQ(describe(kept), (std::vector<std::string>{"back", "12", "flag"}));
    EXPECT_EQ(describe(kept), describe(BuildUiDrawList(world)));
}

// Sets the sprite size hook for one scope. The hook outlives a single test, so the destructor
// clears it however the test ends. It resets to null and does not bring back an earlier hook.
struct SpriteSizeOverride {
    explicit SpriteSizeOverride(Vec2 size) {
        // The size is captured by value because the constructor's parameter is gone by the time
        // the hook is called.
        UiMetrics::spriteSize = [size](std::string_view) { return std::optional<Vec2>(size); };
    }
    ~SpriteSizeOverride() { UiMetrics::spriteSize = nullptr; }
};

TEST_F(UiDrawListTest, FillsAreClampedAndPreservedAspectUsesTheSpriteShape) {
    const SpriteSizeOverride sprites({100, 50});
    Canvas* canvas = MakeCanvas();
    Image* bar = MakeImage(canvas->rectTransform(), "Bar", {0, 0, 100, 10}, "bar");
    bar->type = ImageType::Filled;
    bar->fillAmount = 1.5f;
    Image* empty = MakeImage(canvas->rectTransform(), "Empty", {0, 0, 100, 10}, "empty");
    empty->type = ImageType::Filled;
    // A fill of zero leaves nothing to paint, so this image is missing from the names below, while
    // the 1.5 above is cut to 1.
    empty->fillAmount = 0.0f;
    Image* portrait = MakeImage(canvas->rectTransform(), "Portrait", {150, 50, 100, 100}, "portrait");
    portrait->preserveAspect = true;
    Image* native = MakeImage(canvas->rectTransform(), "Native", {0, 0, 10, 10}, "native");
    native->SetNativeSize();

    EXPECT_EQ(SpriteNames(), (std::vector<std::string>{"bar", "portrait", "native"}));
    EXPECT_FLOAT_EQ(QuadOf("bar")->fillAmount, 1.0f);
    // A bottom pivot keeps the picture on the rect's bottom edge at y 50.
    ExpectRectNear(QuadOf("portrait")->rect, {150, 360 - 100, 100, 50});
    // The anchored position stays at (150, 50) but now marks the centre, so the box covers x 100
    // to 200 and y 0 to 100. The 100x50 picture is centred in it from y 25 to 75, which puts its
    // top at 360 - 75.
    portrait->rectTransform().SetPivot({0.5f, 0.5f});
    ExpectRectNear(QuadOf("portrait")->rect, {100, 360 - 75, 100, 50});
    // SetNativeSize() replaces the 10x10 rectangle with the size the hook reports.
    EXPECT_EQ(native->rectTransform().size(), (Vec2{100, 50}));
}

}  // namespace
}  // namespace engine::test
