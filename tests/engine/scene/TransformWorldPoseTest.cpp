#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

using engine::Vec2;

// A mirrored, scaled and turned chain, as a figure's hand under its flipped root.
TEST(TransformWorldPoseTest, MatchesTheSeparateQueriesThroughMirroredAndTurnedParents) {
    engine::World world;
    engine::Transform& root = world.CreateObject("Root")->transform();
    root.localPosition = {100.0f, -40.0f};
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
        EXPECT_FLOAT_EQ(pose.rotation, t->rotation());
        EXPECT_FLOAT_EQ(pose.scale.x, t->lossyScale().x);
        EXPECT_FLOAT_EQ(pose.scale.y, t->lossyScale().y);
    }
}

}  // namespace
