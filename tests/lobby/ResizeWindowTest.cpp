/*
 * Checks how a window takes its size from its children once it is activated. Each case describes
 * the children, the fitted axes, the margins and the minimum sizes; the fixture builds an inactive
 * window from it, and the test activates the window and compares its size over the following
 * frames.
 */
#include "lobby/ResizeWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UiTestScene.h"

namespace {

struct Child {
    float width;
    float height;
    bool active = true;
};

// The first six values after the children are copied straight into the component under test; size
// is the window size expected at the end.
struct FitCase {
    const char* name;
    std::vector<Child> children;
    bool horizontal;
    bool vertical;
    float space;
    float UD;
    float LR;
    float minWidth;
    float minHeight;
    engine::Vec2 size;
};

class ResizeWindowTest : public engine::test::UiScene, public ::testing::WithParamInterface<FitCase> {
protected:
    ResizeWindow* Build(const FitCase& c) {
        engine::RectTransform& canvas = MakeCanvas()->rectTransform();
        window = MakeRect(canvas, "Window", {0, 0, 10, 10});
        // The window stays inactive while the component gets its fields and children, so
        // activation in the test starts the fit with everything in place.
        window->gameObject()->SetActive(false);
        auto* fit = window->gameObject()->AddComponent<ResizeWindow>();
        fit->winRect = window;
        fit->Horizontal = c.horizontal;
        fit->Vertical = c.vertical;
        fit->space = c.space;
        fit->UD = c.UD;
        fit->LR = c.LR;
        fit->MinWidth = c.minWidth;
        fit->MinHeight = c.minHeight;
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            engine::RectTransform* child =
                MakeRect(*window, "Child" + std::to_string(i), {0, 0, c.children[i].width, c.children[i].height});
            child->gameObject()->SetActive(c.children[i].active);
            fit->childRect.push_back(child);
        }
        return fit;
    }
    engine::RectTransform* window = nullptr;
};

TEST_P(ResizeWindowTest, FitsItsChildrenAMomentAfterItBecomesActive) {
    const FitCase c = GetParam();
    Build(c);
    window->gameObject()->SetActive(true);
    Frame();
    // One frame after activation the window still has its built size of 10 by 10; the fit shows
    // after two more.
    EXPECT_EQ(window->size(), (engine::Vec2{10, 10})) << "the children lay themselves out first";
    Frame(2);
    EXPECT_EQ(window->size(), c.size);
}

// Height is the sum of the active children, one space per child including the last, and UD:
// 40+50+60 + 3*10 + 20 = 200. Without the hidden child it is 40+60 + 2*10 + 20 = 140. Width is the
// first child plus LR, 120+30 = 150, even when a later child is wider. An axis that is not fitted
// keeps just its margin.
INSTANTIATE_TEST_SUITE_P(
    Fits, ResizeWindowTest,
    ::testing::Values(
        FitCase{"ThreeStacked", {{100, 40}, {90, 50}, {80, 60}}, false, true, 10, 20, 0, 0, 0, {0, 200}},
        FitCase{"MinHeightWins", {{100, 40}, {90, 50}, {80, 60}}, false, true, 10, 20, 0, 0, 260, {0, 260}},
        FitCase{"HiddenChildLeftOut", {{100, 40}, {90, 50, false}, {80, 60}}, false, true, 10, 20, 0, 0, 0, {0, 140}},
        FitCase{"WidthOfTheFirstChild", {{120, 40}, {300, 50}}, true, false, 10, 20, 30, 0, 0, {150, 20}},
        FitCase{"MinWidthWins", {{120, 40}}, true, true, 5, 8, 30, 200, 0, {200, 53}},
        FitCase{"NeitherAxisKeepsTheMargins", {{120, 40}}, false, false, 5, 8, 30, 0, 0, {30, 8}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
