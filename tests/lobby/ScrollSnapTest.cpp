/*
 * Exercises a horizontally paged strip with ten pages of 100 units. Button paging slides the strip
 * over several frames and wraps at both ends, while dragging changes the page count and the target
 * but leaves the strip in place. The fixture steps frames by hand, so positions can be checked in
 * the middle of a slide as well as at its end.
 */
#include "lobby/ScrollSnap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::test::kFrame;

constexpr float kPage = 100.0f;
constexpr int kSlideFrames = 21;  // progress 3 per second reaches 1 within 20 frames

class ScrollSnapTest : public engine::test::UiScene {
protected:
    void SetUp() override {
        engine::RectTransform& viewport = MakeCanvas()->rectTransform();
        strip = MakeRect(viewport, "Strip", {0, 0, kPage * 10, 50});
        // The strip starts away from the origin, so the tests notice if paging drops the starting
        // x or touches y.
        strip->SetAnchoredPosition({20.0f, 5.0f});
        snap = viewport.gameObject()->AddComponent<ScrollSnap>();
        snap->contents = strip;
        snap->snapsize = kPage;
        snap->snapDist = 50.0f;
        // One frame passes before any test pages, giving the component its start-up with the
        // fields already set.
        Frame();
    }

    void Page(int page) {
        snap->ScrollPage(page);
        Frame(kSlideFrames);
    }
    float X() const { return strip->anchoredPosition().x; }
    // Later pages move the strip left from its start: page 3 rests at 20 - 300 = -280.
    float PageX(int page) const { return 20.0f - kPage * static_cast<float>(page); }

    engine::RectTransform* strip = nullptr;
    ScrollSnap* snap = nullptr;
};

struct PagingCase {
    const char* name;
    std::vector<int> before;  // pages turned first, each slide let finish
    int page;
    int index;  // page shown afterwards
};

class ScrollSnapPaging : public ScrollSnapTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(ScrollSnapPaging, SlidesToThePageAndEndsExactlyOnIt) {
    const PagingCase c = GetParam();
    for (const int page : c.before) Page(page);
    const float start = X();
    snap->ScrollPage(c.page);
    Frame(5);
    const float target = PageX(c.index);
    // The call itself takes one step and the five frames take five more, which makes six steps of
    // 3 * kFrame.
    const float progress = 6.0f * 3.0f * kFrame;  // the first step is taken at once
    EXPECT_NEAR(X(), start + (target - start) * progress, 1e-3f);
    Frame(kSlideFrames - 5);
    EXPECT_EQ(snap->index, c.index);
    EXPECT_EQ(X(), target);
    EXPECT_EQ(strip->anchoredPosition().y, 5.0f);
}

// Indices run from 0 to 9. Nine turns right reach 9 and the tenth wraps to 0; a turn left from 0
// gives 9, and another gives 8.
INSTANTIATE_TEST_SUITE_P(
    Paging, ScrollSnapPaging,
    ::testing::Values(PagingCase{"RightFromTheFirst", {}, 1, 1}, PagingCase{"LeftFromThird", {1, 1}, -1, 1},
                      PagingCase{"RightFromTheLastWrapsToTheFirst", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 0},
                      PagingCase{"LeftFromTheFirstWrapsToTheLast", {}, -1, 9},
                      PagingCase{"LeftAfterAWrapBack", {-1}, -1, 8}),
    [](const ::testing::TestParamInfo<PagingCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollSnapTest, APressDuringASlideFinishesItFirst) {
    snap->ScrollPage(1);
    Frame(3);
    snap->ScrollPage(1);
    // The strip jumps to the end of the slide in progress, and the new slide takes its first step.
    EXPECT_NEAR(X(), PageX(1) - kPage * 3.0f * kFrame, 1e-3f);
    Frame(kSlideFrames);
    EXPECT_EQ(X(), PageX(2));
    EXPECT_EQ(snap->index, 2);
}

TEST_F(ScrollSnapTest, ShowSpecificIndexPlacesTheStripOnePageShortWithoutTurningThePage) {
    Page(1);
    // The argument 4 puts the strip where page 3 rests, at 20 - 300 = -280, and index keeps the
    // page turned to before.
    snap->ShowSpecificIndex(4);
    EXPECT_EQ(X(), PageX(3));
    EXPECT_EQ(snap->index, 1);
}

TEST_F(ScrollSnapTest, DraggingCountsPagesAndMovesOnlyTheTarget) {
    engine::PointerEventData event;
    event.position = {300.0f, 20.0f};
    snap->OnPointerDown(event);
    snap->OnBeginDrag(event);
    EXPECT_TRUE(snap->isDrag);

    // The pointer is 60 from where it was pressed, more than the snapDist of 50, so the page goes
    // up. Each OnDrag call counts, even with an unchanged position: the second call gives page 2.
    // The target offset is 50 times the new index, hence 50 and then 100.
    event.position = {360.0f, 20.0f};  // past the drag distance
    snap->OnDrag(event);
    EXPECT_EQ(snap->index, 1);
    EXPECT_EQ(snap->lastPos.x, X() + 50.0f);
    snap->OnDrag(event);
    EXPECT_EQ(snap->index, 2);
    EXPECT_EQ(snap->lastPos.x, X() + 100.0f);

    // Now 20 from the press point, below 50, so each call counts down. The target lies on the
    // other side of the strip, 50 times index 1 to the left.
    event.position = {320.0f, 20.0f};  // short of it
    snap->OnDrag(event);
    EXPECT_EQ(snap->index, 1);
    EXPECT_EQ(snap->lastPos.x, X() - 50.0f);
    snap->OnDrag(event);
    snap->OnDrag(event);
    EXPECT_EQ(snap->index, 0) << "never below the first page";
    EXPECT_EQ(X(), PageX(0)) << "a drag never moves the strip";

    snap->OnPointerUp(event);
    snap->OnEndDrag(event);
    EXPECT_FALSE(snap->isDrag);
    // The distance of the last drag, 320 - 300, is still there after the release.
    EXPECT_EQ(snap->dragDistance, 20.0f);
}

TEST_F(ScrollSnapTest, DraggingRaisesThePageCountUpToTen) {
    engine::PointerEventData event;
    event.position = {0.0f, 0.0f};
    snap->OnPointerDown(event);
    event.position = {80.0f, 0.0f};
    // Twelve calls, each far enough to count, would reach 12 if the index had no upper limit.
    for (int step = 0; step < 12; ++step) snap->OnDrag(event);
    EXPECT_EQ(snap->index, ScrollSnap::kDragIndexLimit);
}

}  // namespace
