/*
 * Exercises keyboard or gamepad style focus over UI controls: directional steps, submit, shortcut
 * keys and tab steps. Input is handed to the navigator with Submit and takes effect in the frame
 * that follows, which is why Send always pairs the two. The navigator chooses its targets from the
 * controls that are reachable in the world at that time, so the tests change focus indirectly by
 * hiding, disabling or covering buttons. The shared 3x3 keypad gives each step a predictable
 * neighbour, and the click counters show which button a submit or shortcut really pressed.
 */
#include "engine/ui/FocusNavigator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/KeyShortcut.h"
#include "engine/ui/TabBar.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::test {
namespace {

class FocusNavigatorTest : public UiScene {
protected:
    FocusNavigator navigator{world};
    RectTransform* root = nullptr;
    int clicks[9] = {};
    Button* grid[9] = {};

    void SetUp() override {
        navigator.highlightSprite = "ui/focus_frame";
        root = &MakeCanvas()->rectTransform();
        // A 3x3 keypad, 1 at the top left, 9 at the bottom right.
        for (int i = 0; i < 9; ++i) {
            const float x = 200.0f + 80.0f * static_cast<float>(i % 3);
            // The y axis points up, so later rows get smaller values. Index 5 is column 2, row 1,
            // and lands at (360, 180).
            const float y = 240.0f - 60.0f * static_cast<float>(i / 3);
            grid[i] = MakeButton(*root, "Key" + std::to_string(i + 1), {x, y, 60.0f, 40.0f}, clicks[i]);
        }
        // Lets the navigator take its initial focus, so each test starts with grid[0] focused.
        Frame();
    }

    void Send(NavigationInput input) {
        navigator.Submit(input);
        Frame();
    }
    void Move(Vec2 direction) { Send({.move = direction}); }
    void Press() { Send({.submit = true}); }
};

TEST_F(FocusNavigatorTest, OpensOnTheTopLeftControlWithItsHighlight) {
    EXPECT_EQ(navigator.focused(), grid[0]);
    EXPECT_TRUE(navigator.highlightShown());
}

// from and to are indexes into grid, one less than the number in the button's name: 4 is the
// centre button, "Key6" is 5.
struct StepCase {
    const char* name;
    int from;
    Vec2 direction;
    int to;
};

class FocusStepTest : public FocusNavigatorTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FocusStepTest, MovesToTheNearestControlInTheDirection) {
    const StepCase& step = GetParam();
    // A refused focus would make the step start elsewhere and the result meaningless, so the test
    // stops here.
    ASSERT_TRUE(navigator.Focus(*grid[step.from]));
    Move(step.direction);
    EXPECT_EQ(navigator.focused(), grid[step.to]);
}

// From the centre, each direction has one button straight ahead. At an edge the focus stays where
// it is: stepping right from index 2 neither wraps within the row nor moves on to index 3.
INSTANTIATE_TEST_SUITE_P(Keypad, FocusStepTest,
                         ::testing::Values(StepCase{"CentreUp", 4, {0, 1}, 1}, StepCase{"CentreDown", 4, {0, -1}, 7},
                                           StepCase{"CentreLeft", 4, {-1, 0}, 3},
                                           StepCase{"CentreRight", 4, {1, 0}, 5},
                                           StepCase{"EdgeStaysPut", 2, {1, 0}, 2},
                                           StepCase{"BottomStaysPut", 7, {0, -1}, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusNavigatorTest, SkipsInactiveAndNonInteractableControls) {
    ASSERT_TRUE(navigator.Focus(*grid[3]));
    grid[4]->interactable = false;
    Move({1, 0});
    EXPECT_EQ(navigator.focused(), grid[5]);
    // Index 8 is directly below 5. With it hidden, the step goes diagonally to 7 instead of
    // staying put, so a target need not be in the same column.
    grid[8]->gameObject()->SetActive(false);
    Move({0, -1});
    EXPECT_EQ(navigator.focused(), grid[7]) << "the nearest below once 9 is hidden";
}

TEST_F(FocusNavigatorTest, SubmitPressesTheFocusedControlOnly) {
    ASSERT_TRUE(navigator.Focus(*grid[4]));
    Press();
    EXPECT_EQ(clicks[4], 1);
    EXPECT_EQ(clicks[0] + clicks[1] + clicks[3] + clicks[5], 0);
}

TEST_F(FocusNavigatorTest, APopupKeepsTheFocusInsideAndGivesItBackWhenClosed) {
    ASSERT_TRUE(navigator.Focus(*grid[4]));
    Canvas* popupCanvas = MakeCanvas("Popup", 5);
    RectTransform& popup = popupCanvas->rectTransform();
    // The shade covers the whole 640x360 canvas at a higher order, which puts all nine keys out of
    // reach while the popup is open. The focus must move to OK without any input, and return to
    // index 4, not to the initial control, once the popup is hidden.
    MakeImage(popup, "Shade", {0, 0, 640, 360});
    int ok = 0;
    Button* okButton = MakeButton(popup, "OK", {290, 160, 60, 40}, ok);
    Frame();
    EXPECT_EQ(navigator.focused(), okButton);
    Move({-1, 0});
    EXPECT_EQ(navigator.focused(), okButton) << "the covered keypad is out of reach";
    popupCanvas->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(navigator.focused(), grid[4]);
}

TEST_F(FocusNavigatorTest, PointerUseHidesTheHighlightUntilTheNextStep) {
    Send({.pointerUsed = true});
    EXPECT_FALSE(navigator.highlightShown());
    Move({1, 0});
    EXPECT_TRUE(navigator.highlightShown());
    EXPECT_EQ(navigator.focused(), grid[0]) << "the first step only shows where the focus is";
}

TEST_F(FocusNavigatorTest, SuspendedIgnoresEverything) {
    // SetUp has already focused grid[0], so a press that got through would be counted in
    // clicks[0].
    navigator.suspended = true;
    Press();
    Move({1, 0});
    EXPECT_EQ(clicks[0], 0);
    EXPECT_FALSE(navigator.highlightShown());
}

TEST_F(FocusNavigatorTest, KeyShortcutsPressTheirButtonsWhileReachable) {
    // The focus is still on grid[0], so the click on grid[1] comes from the shortcut and not from
    // a submit.
    grid[1]->gameObject()->AddComponent<KeyShortcut>()->key = "2";
    Send({.keys = {"2"}});
    EXPECT_EQ(clicks[1], 1);
    grid[1]->interactable = false;
    Send({.keys = {"2"}});
    EXPECT_EQ(clicks[1], 1);
}

TEST_F(FocusNavigatorTest, TabStepsWalkTheTabBarAndWrap) {
    auto* bar = root->gameObject()->AddComponent<TabBar>();
    // The tabs are indexes 0 to 2 with 1 disabled. Forward from 0 skips to 2, forward again wraps
    // to 0, and back from 0 wraps to 2. A step also presses the tab it reaches, hence the click on
    // grid[2].
    for (int i = 0; i < 3; ++i) bar->Add(*grid[i]);
    grid[1]->interactable = false;
    Send({.tabStep = 1});
    EXPECT_EQ(bar->current(), 2) << "the disabled tab is skipped";
    EXPECT_EQ(clicks[2], 1);
    Send({.tabStep = 1});
    EXPECT_EQ(bar->current(), 0);
    Send({.tabStep = -1});
    EXPECT_EQ(bar->current(), 2);
}

}  // namespace
}  // namespace engine::test
