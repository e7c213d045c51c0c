/*
 * Pins the numeric results of the battle maths helpers: an approximate arctangent, a turning blend
 * between vectors and an angle blend. The expected values are worked out by hand from the
 * formulas.
 */
#include "battle/BattleMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;

struct Atan2Case {
    float y;
    float x;
    float expected;
};

TEST(BattleMathTest, Atan2UsesTheGamesApproximationInEveryQuadrant) {
    const Atan2Case cases[] = {
        {1.0f, 0.0f, 1.57f},
        {-1.0f, 0.0f, -1.5707965f},
        {0.0f, 0.0f, 0.0f},
        {0.5f, 1.0f, 0.5f / (1.0f + 0.28f * 0.25f)},
        {0.5f, -1.0f, -0.5f / (1.0f + 0.07f) + 3.141593f},
        {-0.5f, -1.0f, 0.5f / (1.0f + 0.07f) - 3.141593f},
        {2.0f, 1.0f, 1.5707965f - 2.0f / (4.0f + 0.28f)},
        {-2.0f, 1.0f, 1.5707965f + 2.0f / 4.28f - 3.141593f},
    };
    for (const Atan2Case& c : cases) {
        // The exact comparison fixes the approximation itself, and the one below bounds its error.
        // For y 0.5 and x 1 the result is 0.5 / 1.07, about 0.4673, against a true 0.4636.
        EXPECT_FLOAT_EQ(BattleMath::Atan2(c.y, c.x), c.expected) << c.y << ", " << c.x;
        EXPECT_NEAR(BattleMath::Atan2(c.y, c.x), std::atan2(c.y, c.x), 0.01f) << c.y << ", " << c.x;
    }
}

TEST(BattleMathTest, SlerpTurnsAboutTheOriginAndBlendsLengths) {
    const Vec2 half = BattleMath::Slerp({10.0f, 0.0f}, {0.0f, 20.0f}, 0.5f);
    EXPECT_NEAR(half.magnitude(), 15.0f, 1e-4f);
    EXPECT_NEAR(std::atan2(half.y, half.x), 3.14159265f / 4.0f, 1e-5f);
    EXPECT_NEAR(BattleMath::Slerp({10.0f, 0.0f}, {0.0f, 20.0f}, 1.0f).y, 20.0f, 1e-4f);
    // Both vectors point the same way, so the angle between them is zero and just the length
    // blends: 100 + 0.4 x 50 = 120.
    const Vec2 along = BattleMath::Slerp({100.0f, 0.0f}, {150.0f, 0.0f}, 0.4f);
    EXPECT_NEAR(along.x, 120.0f, 1e-4f);
    EXPECT_NEAR(along.y, 0.0f, 1e-4f);
}

TEST(BattleMathTest, LerpAngleTakesTheShorterWay) {
    // From 170 to -170 the short way is +20 degrees through 180, so half of it ends at 180 and not
    // at 0.
    EXPECT_FLOAT_EQ(BattleMath::LerpAngle(170.0f, -170.0f, 0.5f), 180.0f);
    EXPECT_FLOAT_EQ(BattleMath::LerpAngle(10.0f, 50.0f, 0.25f), 20.0f);
    // A blend factor above 1 is held at 1, so the result stops at the target.
    EXPECT_FLOAT_EQ(BattleMath::LerpAngle(10.0f, 50.0f, 3.0f), 50.0f);
}

}  // namespace
