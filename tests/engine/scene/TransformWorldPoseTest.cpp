/*
 * Compares the combined world pose of nested transforms with the separate position and scale
 * queries, and with points sent through the whole chain. Both tests build a root, a hand and a
 * sword under a mirrored root, because a mirror reverses the direction in which children turn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"

namespace {

using engine::Vec2;

// A mirrored, scaled and turned chain, as a figure's hand under its flipped root.
TEST(TransformWorldPoseTest, PlacesLikeTheSeparateQueriesAndTurnsAsTheMirroredArtShows) {
    engine::World world;
    engine::Transform& root = world.CreateObject("Root")->transform();
    root.localPosition = {100.0f, -40.0f};
    // A negative x scale mirrors everything below the root. The uneven sizes show that scale is
    // carried down the chain as lossyScale does it.
    root.localScale = {-1.0f, 2.0f};
    root.localRotation = 15.0f;
    engine::Transform& hand = world.CreateObject("Hand", &root)->transform();
    hand.localPosition = {6.5f, 8.5f};
    hand.localRotation = 70.0f;
    hand.localScale = {0.5f, 1.5f};
    engine::Transform& sword = world.CreateObject("Sword", &hand)->transform();
    sword.localPosition = {-6.5f, -8.5f};
    sword.localRotation = -20.0f;

    for (const engine::Transform* t : {&root, &hand, &sword}) {
        const engine::WorldPose pose = t->worldPose();
        EXPECT_NEAR(pose.position.x, t->position().x, 1e-3f);
        EXPECT_NEAR(pose.position.y, t->position().y, 1e-3f);
        EXPECT_FLOAT_EQ(pose.scale.x, t->lossyScale().x);
        EXPECT_FLOAT_EQ(pose.scale.y, t->lossyScale().y);
    }
    // The root's mirror acts on its children and not on its own turn, so it keeps 15. Below it
    // each turn changes sign: the hand has 15 - 70 = -55 and the sword -55 + 20 = -35.
    EXPECT_FLOAT_EQ(root.worldPose().rotation, 15.0f);
    EXPECT_FLOAT_EQ(hand.worldPose().rotation, 15.0f - 70.0f) << "the root mirrors the hand's turn";
    EXPECT_FLOAT_EQ(sword.worldPose().rotation, 15.0f - 70.0f + 20.0f);

}

// A figure's root mirrored for facing and its hand swinging a sword: drawn with its
// pose, the sword's tip lands where the chain of transforms puts it.
TEST(TransformWorldPoseTest, ASwingUnderAMirroredRootIsDrawnWhereItIs) {
    engine::World world;
    engine::Transform& root = world.CreateObject("Root")->transform();
    // All scales here have size 1, so no skew arises and position, turn and scale together can
    // describe the chain exactly.
    root.localScale = {-1.0f, 1.0f};
    engine::Transform& hand = world.CreateObject("Hand", &root)->transform();
    hand.localPosition = {6.5f, 8.5f};
    hand.localRotation = 70.0f;
    engine::Transform& sword = world.CreateObject("Sword", &hand)->transform();
    sword.localPosition = {-6.5f, -8.5f};
    sword.localRotation = -20.0f;

    const engine::WorldPose pose = sword.worldPose();
    const Vec2 tip{10.0f, 4.0f};
    // Rotations are kept in degrees, while the cosine and sine take radians. Here the sword's turn
    // is -70 + 20 = -50 degrees.
    const float r = pose.rotation * 3.14159265f / 180.0f;
    // The order matters: the tip is scaled, mirror included, then turned, then moved. Turning
    // before mirroring would swing it the wrong way.
    const Vec2 scaled{tip.x * pose.scale.x, tip.y * pose.scale.y};
    const Vec2 drawn = pose.position + Vec2{scaled.x * std::cos(r) - scaled.y * std::sin(r),
                                            scaled.x * std::sin(r) + scaled.y * std::cos(r)};
    // TransformPoint goes through the chain itself and serves as the reference for the drawn
    // point.
    const Vec2 exact = sword.TransformPoint(tip);
    EXPECT_NEAR(drawn.x, exact.x, 1e-3f);
    EXPECT_NEAR(drawn.y, exact.y, 1e-3f);
}

}  // namespace
