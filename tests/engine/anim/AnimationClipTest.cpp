/*
 * Checks how keyed curves of numbers, colours and sprite names are read at a given time. Each
 * segment follows the mode of the key it starts from, and times outside the keys take the nearest
 * end's value.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"

using namespace engine;

namespace {

struct CurveCase {
    const char* label;
    Interpolation interpolation;
    float time;
    float expected;
};

TEST(AnimationClipTest, FloatKeysInterpolateByTheModeOfTheKeyTheyLeave) {
    // Smooth follows t * t * (3 - 2t): at 0.25 that is 0.15625, and over a rise of 10 gives
    // 1.5625. The last row shows that the mode belongs to one key: the first segment steps, while
    // the second runs straight from 10 to 4 and passes 7 halfway.
    const CurveCase cases[] = {
        {"linear midway", Interpolation::Linear, 0.5f, 5.0f},
        {"linear quarter", Interpolation::Linear, 0.25f, 2.5f},
        {"step holds until the next key", Interpolation::Step, 0.99f, 0.0f},
        {"step reaches the next key", Interpolation::Step, 1.0f, 10.0f},
        {"smooth eases in", Interpolation::Smooth, 0.25f, 1.5625f},
        {"smooth meets linear midway", Interpolation::Smooth, 0.5f, 5.0f},
        {"before the first key", Interpolation::Linear, -1.0f, 0.0f},
        {"after the last key", Interpolation::Linear, 3.0f, 4.0f},
        {"second segment is linear", Interpolation::Step, 1.5f, 7.0f},
    };
    for (const CurveCase& c : cases) {
        const std::vector<FloatKey> keys{{0.0f, 0.0f, c.interpolation}, {1.0f, 10.0f}, {2.0f, 4.0f}};
        EXPECT_NEAR(Evaluate(keys, c.time), c.expected, 1e-4f) << c.label;
    }
}

TEST(AnimationClipTest, SingleKeyAndCoincidentKeysHoldTheirValues) {
    EXPECT_EQ(Evaluate(std::vector<FloatKey>{{0.3f, 7.0f}}, 0.0f), 7.0f);
    // Two keys at 0.5 make a jump. Up to it the curve heads for the first one's value 1, and at
    // 0.5 itself the later key wins with 5.
    const std::vector<FloatKey> jump{{0.0f, 0.0f}, {0.5f, 1.0f}, {0.5f, 5.0f}, {1.0f, 5.0f}};
    EXPECT_EQ(Evaluate(jump, 0.5f), 5.0f);
    EXPECT_NEAR(Evaluate(jump, 0.25f), 0.5f, 1e-6f);
}

TEST(AnimationClipTest, SteppedEvaluationIgnoresTheKeyMode) {
    const std::vector<FloatKey> keys{{0.0f, 0.0f}, {1.0f, 1.0f}};
    EXPECT_EQ(EvaluateStepped(keys, 0.9f), 0.0f);
    EXPECT_EQ(EvaluateStepped(keys, 1.0f), 1.0f);
}

TEST(AnimationClipTest, ColoursBlendPerChannelAndSpritesSwitchAtTheirKeys) {
    const std::vector<ColorKey> colors{{0.0f, {0, 0, 0, 1}}, {2.0f, {1, 0.5f, 0, 0}}};
    // Alpha is blended like the other channels, from 1 to 0, so it is 0.5 halfway.
    EXPECT_EQ(Evaluate(colors, 1.0f), (AnimColor{0.5f, 0.25f, 0, 0.5f}));
    const std::vector<SpriteKey> sprites{{0.0f, "walk_0"}, {0.2f, "walk_1"}, {0.4f, "walk_2"}};
    EXPECT_EQ(Evaluate(sprites, 0.19f), "walk_0");
    EXPECT_EQ(Evaluate(sprites, 0.2f), "walk_1");
    EXPECT_EQ(Evaluate(sprites, 9.0f), "walk_2");
}

}  // namespace
