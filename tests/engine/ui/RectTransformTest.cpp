/*
 * Verifies the layout arithmetic that turns anchors, pivot, anchored position and size delta into
 * a rectangle on a 640x360 canvas with its origin at the bottom left. Most tests hang children on
 * a 200x100 panel and compare their world bounds with values worked out by hand. Others change the
 * panel or write to the Transform directly, to show that the two representations stay in step: a
 * parent's resize moves its children, and a moved Transform changes the anchored position.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

class UiRectTransform : public UiScene {
protected:
    // A 200x100 panel centred on the canvas: canvas rect (220, 130) to (420, 230).
    RectTransform* MakePanel() {
        // Only the size is set, so the centred position relies on the default anchors and pivot.
        RectTransform* panel = RectTransform::Create("Panel", &MakeCanvas()->rectTransform());
        panel->SetSizeDelta({200.0f, 100.0f});
        return panel;
    }
};

struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

TEST_F(UiRectTransform, AnchorsPivotAndSizePlaceTheRectInsideItsParent) {
    // The pivot is placed at the anchor plus the anchored position. For "top-right" that is (420,
    // 230) + (-10, -5) = (410, 225), and a pivot of (1, 1) puts the rectangle's origin 50x20 below
    // and to the left, at (360, 205). Where the anchors differ, the size is their distance plus
    // the delta: 200 - 20 by 100 - 10 for "stretched with margins".
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {50, 20}, {295, 170, 50, 20}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {50, 20}, {230, 135, 50, 20}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -5}, {50, 20}, {360, 205, 50, 20}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -10}, {230, 135, 180, 90}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {220, 190, 200, 30}},
        {"pivot bottom-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {}, {40, 40}, {280, 180, 40, 40}},
        {"quarter anchors", {0.25f, 0}, {0.75f, 0.5f}, {0.5f, 0.5f}, {}, {}, {270, 130, 100, 50}},
    };
    RectTransform* panel = MakePanel();
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* child = RectTransform::Create(c.name, panel);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        ExpectRectNear(child->WorldBounds(), c.expected);
    }
}

TEST_F(UiRectTransform, OffsetsAndSizeWithCurrentAnchorsEditTheEdges) {
    RectTransform* child = RectTransform::Create("Child", MakePanel());
    child->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the offsets are edge distances from the parent's corners: the left
    // edge is 220 + 10, the bottom 130 + 10, and the size 200 - 20 by 100 - 30.
    child->SetOffsetMin({10, 10});
    child->SetOffsetMax({-10, -20});
    ExpectRectNear(child->WorldBounds(), {230, 140, 180, 70});
    EXPECT_EQ(child->offsetMin(), (Vec2{10, 10}));
    EXPECT_EQ(child->offsetMax(), (Vec2{-10, -20}));

    // The anchors stay stretched, so the requested width is stored relative to the parent's: 100 -
    // 200 = -100. The height must not change.
    child->SetSizeWithCurrentAnchors(Axis::Horizontal, 100.0f);
    EXPECT_FLOAT_EQ(child->size().x, 100.0f);
    EXPECT_FLOAT_EQ(child->sizeDelta().x, -100.0f);
    EXPECT_FLOAT_EQ(child->size().y, 70.0f);
}

TEST_F(UiRectTransform, ChildrenFollowTheirParentsResize) {
    RectTransform* panel = MakePanel();
    RectTransform* fill = RectTransform::Create("Fill", panel);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({});
    RectTransform* badge = RectTransform::Create("Badge", panel);
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({10, 10});

    // The panel grows around its centre and now spans (170, 80) to (470, 280). The fill takes all
    // of it, and the badge keeps its own size in the top right corner.
    panel->SetSizeDelta({300.0f, 200.0f});
    ExpectRectNear(fill->WorldBounds(), {170, 80, 300, 200});
    ExpectRectNear(badge->WorldBounds(), {460, 270, 10, 10});
}

TEST_F(UiRectTransform, MovingTheTransformDirectlyBecomesTheAnchoredPosition) {
    RectTransform* panel = MakePanel();
    RectTransform* child = RectTransform::Create("Child", panel);
    child->SetAnchors({0, 0}, {0, 0});
    child->SetAnchoredPosition({20, 20});

    // An animation or tween writes the Transform.
    child->transform()->localPosition += Vec2{5, 0};
    EXPECT_EQ(child->anchoredPosition(), (Vec2{25, 20}));
    // Widening the panel moves its left edge from 220 to 170. The child follows that corner with
    // the new offset of 25, so the direct move has to survive the relayout.
    panel->SetSizeDelta({300.0f, 100.0f});
    EXPECT_EQ(child->position(), (Vec2{170 + 25, 130 + 20}));

    // Re-parenting keeps the place on screen, or with worldPositionStays off the anchored position.
    RectTransform* other = RectTransform::Create("Other", panel);
    other->SetAnchoredPosition({40, 0});
    child->transform()->SetParent(other->transform());
    EXPECT_EQ(child->position(), (Vec2{195, 150}));
    // Read while the child is still under the other parent, so it is measured from that parent's
    // corner. Carrying it over unchanged therefore moves the child on screen.
    const Vec2 anchored = child->anchoredPosition();
    child->transform()->SetParent(panel->transform(), false);
    EXPECT_EQ(child->anchoredPosition(), anchored);
    EXPECT_EQ(child->position(), (Vec2{170, 130}) + anchored);
}

TEST_F(UiRectTransform, CornersAndContainmentFollowRotationAndScale) {
    RectTransform* panel = MakePanel();
    panel->transform()->localRotation = 90.0f;
    panel->transform()->localScale = {2.0f, 1.0f};
    const auto corners = panel->GetWorldCorners();
    // Bottom-left (-100, -50) scaled to (-200, -50), turned a quarter to (50, -200).
    EXPECT_NEAR(corners[0].x, 320 + 50, 1e-3f);
    EXPECT_NEAR(corners[0].y, 180 - 200, 1e-3f);
    // Scaled to 400x100 and then turned a quarter, the panel reaches 50 to each side and 200 up
    // and down. The offset (40, 190) is inside only because of that, and (90, 0) would be inside
    // only without the turn.
    EXPECT_TRUE(panel->Contains({320 + 40, 180 + 190}));
    EXPECT_FALSE(panel->Contains({320 + 90, 180}));
    // The way back undoes the rotation first and the scale second: the offset (0, 100) turns into
    // (100, 0), and dividing by the x scale of 2 gives 50.
    EXPECT_NEAR(panel->CanvasToLocal({320, 180 + 100}).x, 50.0f, 1e-3f);
}

TEST_F(UiRectTransform, CanvasCoversTheReferenceAreaWhateverItsTransformSays) {
    Canvas* canvas = MakeCanvas();
    // These values would shift and enlarge the child if they took part in the layout. After
    // FitToScreen the stretched child must still cover exactly the reference area.
    canvas->transform()->localPosition = {77, 13};
    canvas->transform()->localScale = {3, 3};
    RectTransform* child = RectTransform::Create("Full", &canvas->rectTransform());
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({});
    canvas->FitToScreen();
    ExpectRectNear(child->WorldBounds(), {0, 0, 640, 360});
}

}  // namespace
}  // namespace engine::test
