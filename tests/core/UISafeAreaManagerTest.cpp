/*
 * Checks that a panel's anchors follow the screen's safe area when the component is added and
 * after the screen turns. The safe area and orientation are global values: the tests set them
 * directly, then run frames so that the component can notice.
 */
#include <gtest/gtest.h>

#include "core/UISafeAreaManager.h"
#include "core/UiFactory.h"
#include "engine/core/World.h"

namespace {

class UISafeAreaManagerTest : public ::testing::Test {
protected:
    // Puts the shared screen values back for the tests that follow.
    void TearDown() override {
        engine::UiScreen::safeArea = {0.0f, 0.0f, engine::Canvas::kReferenceSize.x, engine::Canvas::kReferenceSize.y};
        engine::UiScreen::orientation = engine::ScreenOrientation::LandscapeLeft;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(1.0f / 60);
    }

    engine::World world;
};

TEST_F(UISafeAreaManagerTest, FitsAtCreationAndAgainWithinATenthOfASecondOfTurning) {
    engine::UiScreen::safeArea = {32.0f, 0.0f, 576.0f, 360.0f};  // a notch on the left
    engine::RectTransform* panel = UiFactory::CreateRect("SafeArea", *UiFactory::CreateCanvas("Canvas"), kStretch);
    panel->gameObject()->AddComponent<UISafeAreaManager>();
    // Anchors are fractions of the 640 by 360 reference size: 32 / 640 = 0.05 and (32 + 576) / 640
    // = 0.95.
    EXPECT_EQ(panel->anchorMin(), (engine::Vec2{0.05f, 0.0f}));
    EXPECT_EQ(panel->anchorMax(), (engine::Vec2{0.95f, 1.0f}));

    engine::UiScreen::safeArea = {0.0f, 18.0f, 608.0f, 342.0f};
    // Seven frames of 1/60 s are about 0.117 s, just past a tenth of a second.
    Frames(7);
    EXPECT_EQ(panel->anchorMin(), (engine::Vec2{0.05f, 0.0f})) << "no turn, no new fit";

    engine::UiScreen::orientation = engine::ScreenOrientation::LandscapeRight;
    Frames(7);
    // Now 18 / 360 = 0.05 from the bottom and 608 / 640 = 0.95 across.
    EXPECT_EQ(panel->anchorMin(), (engine::Vec2{0.0f, 0.05f}));
    EXPECT_EQ(panel->anchorMax(), (engine::Vec2{0.95f, 1.0f}));
}

}  // namespace
