/*
 * Checks that a shake stays within its magnitude, leaves a switched-off axis alone and puts the
 * object back afterwards. The fixture builds one started shaker, and each test steps frames past
 * the shake's duration to see where it settles.
 */
#include "battle/ShakeObject.h"

#include <cmath>

#include "engine/core/Random.h"
#include "tests/battle/BattleTestScene.h"

namespace battle_test {
namespace {

class ShakeObjectTest : public BattleScene {
protected:
    ShakeObject* shaker = MakeShaker();

    ShakeObject* MakeShaker() {
        // A fixed seed makes the jitter the same on each run.
        engine::Random::InitState(11);
        engine::GameObject* object = world.CreateObject("Shake");
        object->transform().localPosition = {3.0f, 4.0f};
        auto* shake = object->AddComponent<ShakeObject>();
        // Started while the object stands at 3, 4, which is the position that resetPos later
        // returns to.
        StartBehaviours();
        return shake;
    }
    engine::Vec2 At() const { return shaker->transform()->localPosition; }
};

TEST_F(ShakeObjectTest, JittersWithinTheMagnitudeOnTheChosenAxesThenSettlesBack) {
    shaker->dirY = false;
    shaker->ShakeObj(0.1f, 10.0f);
    bool moved = false;
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_LE(std::abs(At().x - 3.0f), 10.0f);
        EXPECT_FLOAT_EQ(At().y, 4.0f);
        moved = moved || At().x != 3.0f;
        Frames(1);
    }
    EXPECT_TRUE(moved);
    Frames(2);
    EXPECT_NEAR(At().x, 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(At().y, 4.0f);
}

TEST_F(ShakeObjectTest, ResetPosReturnsToTheStartPositionNotToWhereTheShakeBegan) {
    shaker->transform()->localPosition = {20.0f, 20.0f};
    shaker->ShakeObj(0.05f, 5.0f);
    Frames(5);
    EXPECT_NEAR(At().x, 20.0f, 1e-5f);
    EXPECT_NEAR(At().y, 20.0f, 1e-5f);

    shaker->resetPos = true;
    shaker->ShakeObj(0.05f, 5.0f);
    Frames(5);
    EXPECT_EQ(At(), (engine::Vec2{3.0f, 4.0f}));
}

TEST_F(ShakeObjectTest, ANewShakeReplacesTheRunningOneWithoutKeepingItsOffset) {
    shaker->ShakeObj(1.0f, 50.0f);
    Frames(3);
    shaker->ShakeObj(0.05f, 1.0f);
    // Each axis may be off by at most 1, so the diagonal is at most the square root of 2. An
    // offset left from the shake of 50 could exceed that.
    EXPECT_LE((At() - engine::Vec2{3.0f, 4.0f}).magnitude(), std::sqrt(2.0f) + 1e-4f);
    Frames(5);
    EXPECT_NEAR((At() - engine::Vec2{3.0f, 4.0f}).magnitude(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace battle_test
