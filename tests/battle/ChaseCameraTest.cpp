/*
 * Moves the hero and checks where the chase camera stands after whole physics steps of 0.02 s. At
 * speed 5 a step closes 5 x 0.02 = 0.1 of the remaining gap.
 */
#include "battle/ChaseCamera.h"

#include "tests/battle/BattleTestScene.h"

namespace battle_test {
namespace {

class ChaseCameraTest : public BattleScene {
protected:
    ChaseCamera* camera = MakeCamera();

    ChaseCamera* MakeCamera() {
        auto* chase = world.CreateObject("Main Camera")->AddComponent<ChaseCamera>();
        chase->chasingSpeed = 5.0f;
        // The limits are wide enough to stay out of the way of the tests that don't set their own.
        chase->minlimitX = chase->minlimitY = -1000.0f;
        chase->maxlimitX = chase->maxlimitY = 1000.0f;
        StartBehaviours();
        return chase;
    }
    engine::Vec2 CameraAt() const { return camera->transform()->position(); }
};

TEST_F(ChaseCameraTest, ClosesAFractionOfTheGapEachPhysicsStep) {
    PlaceHero({100.0f, -50.0f});
    Steps(1);
    EXPECT_NEAR(CameraAt().x, 10.0f, 1e-4f);
    EXPECT_NEAR(CameraAt().y, -5.0f, 1e-4f);
    Steps(1);
    // The second step takes a tenth of the 90 units left: 10 + 9 = 19.
    EXPECT_NEAR(CameraAt().x, 19.0f, 1e-4f);
    EXPECT_NEAR(CameraAt().y, -9.5f, 1e-4f);
}

TEST_F(ChaseCameraTest, StaysWithinItsLimits) {
    camera->maxlimitX = 15.0f;
    camera->minlimitY = -4.0f;
    PlaceHero({100.0f, -50.0f});
    Steps(10);
    EXPECT_FLOAT_EQ(CameraAt().x, 15.0f);
    EXPECT_FLOAT_EQ(CameraAt().y, -4.0f);
}

TEST_F(ChaseCameraTest, AFastCameraLandsOnTheHeroWithoutOvershooting) {
    // Speed 500 gives a fraction of 10 per step, which must be held at 1. Unclamped, the camera
    // would fly to 400, 300.
    camera->chasingSpeed = 500.0f;
    PlaceHero({40.0f, 30.0f});
    Steps(1);
    EXPECT_EQ(CameraAt(), (engine::Vec2{40.0f, 30.0f}));
}

}  // namespace
}  // namespace battle_test
