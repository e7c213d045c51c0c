/*
 * Checks how sprite renderers placed below a SpriteView enter the UI's paint list. The fixture
 * puts the view's frame between an image created before it and one created after it, and Part()
 * hangs renderers on a stand object inside the frame. After a Frame() the tests look at the
 * group's place among the images and at the position, colour and clip of its draws.
 */
#include "engine/ui/SpriteView.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiDrawList.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

class SpriteViewTest : public UiScene {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        MakeImage(canvas->rectTransform(), "Under", {0, 0, 640, 360}, "ui/panel");
        frame = MakeRect(canvas->rectTransform(), "Frame", {100, 50, 200, 200});
        view = frame->gameObject()->AddComponent<SpriteView>();
        stand = world.CreateObject("Stand", frame->transform());
        // MakeRect gives the frame a bottom-left pivot at (100, 50), so the stand ends up at (200,
        // 70) on the canvas.
        stand->transform().localPosition = {100, 20};
        MakeImage(canvas->rectTransform(), "Over", {0, 0, 50, 50}, "ui/ribbon");
    }

    SpriteRenderer* Part(const std::string& name, Vec2 at) {
        GameObject* part = world.CreateObject(name, &stand->transform());
        part->transform().localPosition = at;
        auto* renderer = part->AddComponent<SpriteRenderer>();
        renderer->sprite = name;
        return renderer;
    }

    // A sprite group counts as one entry however many parts it draws, and text runs are left out.
    std::vector<std::string> PaintOrder() {
        std::vector<std::string> order;
        for (const UiDrawItem& item : BuildUiDrawList(world).items) {
            if (const auto* quad = std::get_if<UiSpriteQuad>(&item)) order.push_back(quad->sprite);
            if (std::holds_alternative<UiSpriteGroup>(item)) order.push_back("sprites");
        }
        return order;
    }

    Canvas* canvas = nullptr;
    RectTransform* frame = nullptr;
    SpriteView* view = nullptr;
    GameObject* stand = nullptr;
};

TEST_F(SpriteViewTest, SpritesBelowArePaintedInCanvasSpaceAtTheViewsPlaceInTheUiOrder) {
    SpriteRenderer* body = Part("body", {0, 0});
    Part("hand", {5, 8});
    Frame();
    EXPECT_EQ(PaintOrder(), (std::vector<std::string>{"ui/panel", "sprites", "ui/ribbon"}));
    const auto draws = view->CollectDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].space, Space::Canvas);
    EXPECT_NEAR(draws[0].position.x, 200.0f, 1e-3f);  // the frame's left edge, the stand, the part
    EXPECT_NEAR(draws[0].position.y, 70.0f, 1e-3f);
    // The hand's own offset of 5 is added to the stand's 200.
    EXPECT_NEAR(draws[1].position.x, 205.0f, 1e-3f);
    EXPECT_TRUE(body->drawnByUi);  // so the world pass leaves it out
}

TEST_F(SpriteViewTest, HiddenPartsAreLeftOutAndTheGroupsAlphaAndTheMaskApply) {
    Part("body", {0, 0});
    Part("hidden", {0, 0})->gameObject()->SetActive(false);
    // Both the alpha and the mask sit on the canvas object, above the view, so they have to reach
    // the part through its ancestors.
    canvas->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    canvas->gameObject()->AddComponent<RectMask2D>();
    Frame();
    for (const UiDrawItem& item : BuildUiDrawList(world).items) {
        if (const auto* group = std::get_if<UiSpriteGroup>(&item)) {
            ASSERT_EQ(group->draws.size(), 1u);
            EXPECT_FLOAT_EQ(group->draws[0].color.a, 0.5f);
            EXPECT_TRUE(group->clip.has_value());
            // Leaving at the first group means the line after the loop is reached only when no
            // group was painted, which would otherwise pass with nothing checked.
            return;
        }
    }
    ADD_FAILURE() << "no sprites painted";
}

}  // namespace
}  // namespace engine::test
