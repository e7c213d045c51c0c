/*
 * Drags, taps and wheels a vertical list through the simulated pointer and reads the outcome from
 * the content's anchored y. A pointer call is followed by Frame() before the result is read.
 * Scrolled 0 is the top of the list and 800 its end, the 1000 units of content less the 200 of the
 * view. Pointer positions are in canvas units with y up, so an upward drag moves further down the
 * list.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

// A 200x200 vertical list at (100, 50) whose 1000-unit content starts at the top.
class UiScrollRect : public UiScene {
protected:
    void SetUp() override {
        Image* view = MakeImage(MakeCanvas()->rectTransform(), "List", {100, 50, 200, 200});
        view->gameObject()->AddComponent<RectMask2D>();
        content = RectTransform::Create("Content", &view->rectTransform());
        // Anchoring to the view's top edge with a top pivot makes anchored y 0 mean "content top
        // at view top". The x delta of 0 then gives the view's width and the y delta is the full
        // height.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        list = view->gameObject()->AddComponent<ScrollRect>();
        list->content = content;
        list->horizontal = false;
        Frame();
    }

    float scrolled() const { return content->anchoredPosition().y; }

    void Drag(Vec2 from, Vec2 to, int steps) {
        pointer.Down(from);
        Frame();
        // Counting from 1 makes the last move land exactly on `to`, and a frame per step spreads
        // the movement over time, which gives the list its release speed.
        for (int i = 1; i <= steps; ++i) {
            pointer.MoveTo(from + (to - from) * (float(i) / float(steps)));
            Frame();
        }
        pointer.Up(to);
        Frame();
    }

    RectTransform* content = nullptr;
    ScrollRect* list = nullptr;
};

TEST_F(UiScrollRect, DragPastTheThresholdScrollsTheListAndCancelsTheClick) {
    int clicks = 0;
    Button* item = MakeButton(*content, "Item", {10, 900, 180, 80}, clicks);

    pointer.Down({200, 180});
    Frame();
    pointer.MoveTo({200, 183});
    Frame();
    EXPECT_FLOAT_EQ(scrolled(), 0.0f);
    EXPECT_TRUE(item->isPressed());

    // The 3-unit move stayed under the drag threshold; 20 units pass it and take the press from
    // the button. Scrolling counts from here, not from the press at 180: 240 - 200 = 40.
    pointer.MoveTo({200, 200});
    Frame();
    EXPECT_FALSE(item->isPressed());
    pointer.MoveTo({200, 240});
    Frame();
    EXPECT_FLOAT_EQ(scrolled(), 40.0f);
    pointer.Up({200, 240});
    Frame();
    EXPECT_EQ(clicks, 0);

    Tap(item->rectTransform().position() + Vec2{5, 5});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScrollRect, InertiaKeepsTheListGlidingWithDecayingSpeed) {
    Drag({200, 100}, {200, 200}, 5);
    float previousSpeed = list->velocity().y;
    float previousPosition = scrolled();
    ASSERT_GT(previousSpeed, 100.0f);
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        EXPECT_LT(list->velocity().y, previousSpeed);
        EXPECT_GT(scrolled(), previousPosition);
        previousSpeed = list->velocity().y;
        previousPosition = scrolled();
    }
    Frame(600);
    EXPECT_EQ(list->velocity().y, 0.0f);
    const float rest = scrolled();
    Frame();
    EXPECT_EQ(scrolled(), rest);
    // Resting short of 800 shows that the decay stopped the list and not its end.
    EXPECT_LT(rest, 800.0f);
}

TEST_F(UiScrollRect, PressStopsAGlidingList) {
    Drag({200, 100}, {200, 200}, 5);
    pointer.Down({200, 150});
    Frame();
    const float held = scrolled();
    Frame(10);
    EXPECT_EQ(list->velocity().y, 0.0f);
    EXPECT_EQ(scrolled(), held);
}

TEST_F(UiScrollRect, ElasticEndGivesWayPartlyAndSpringsBack) {
    pointer.Down({200, 200});
    Frame();
    pointer.MoveTo({200, 190});
    Frame();
    pointer.MoveTo({200, 90});
    Frame();
    // The pointer pulls far past the top, but the content may follow only part of the way.
    EXPECT_LT(scrolled(), -10.0f);
    EXPECT_GT(scrolled(), -100.0f);
    pointer.Up({200, 90});
    Frame(60);
    EXPECT_NEAR(scrolled(), 0.0f, 0.5f);
}

TEST_F(UiScrollRect, ClampedListStopsAtBothEnds) {
    list->movementType = MovementType::Clamped;
    Drag({200, 200}, {200, 100}, 4);
    EXPECT_FLOAT_EQ(scrolled(), 0.0f);
    // Sixty notches must add up to more than the 800 units available, so the clamp decides the
    // result.
    for (int i = 0; i < 60; ++i) pointer.Scroll({200, 150}, {0, -1});
    Frame();
    EXPECT_FLOAT_EQ(scrolled(), 800.0f);
}

TEST_F(UiScrollRect, WheelAndNormalizedPositionMoveTheContent) {
    Vec2 reported{-1, -1};
    list->onValueChanged.AddListener([&](Vec2 position) { reported = position; });
    EXPECT_FLOAT_EQ(list->normalizedPosition().y, 1.0f);

    pointer.Scroll({200, 150}, {0, -1});  // towards the user: further down the list
    Frame();
    EXPECT_FLOAT_EQ(scrolled(), list->scrollSensitivity);
    // Normalized y runs from 1 at the top to 0 at the end, so one notch takes off its share of
    // 800.
    EXPECT_FLOAT_EQ(reported.y, 1.0f - list->scrollSensitivity / 800.0f);

    list->SetNormalizedPosition({0, 0});
    Frame();
    EXPECT_FLOAT_EQ(scrolled(), 800.0f);
    EXPECT_FLOAT_EQ(reported.y, 0.0f);
}

}  // namespace
}  // namespace engine::test
