/*
 * Checks the static Physics2D overlap and ray queries against one small scene that SetUp builds
 * before each test. The queries run without any step, so colliders must be findable as soon as
 * they are set up. Hits are compared by object name and narrowed with masks of the form 1 <<
 * layer.
 */
#include <algorithm>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using Physics2DQueriesTest = PhysicsScene;

constexpr int kEnemy = 6;
constexpr int kPickup = 9;

// Sorting makes the tests independent of the order of the hits. Duplicates are kept, so a collider
// reported twice fails the comparison.
std::vector<std::string> Names(std::vector<Collider2D*> found) {
    std::vector<std::string> names;
    for (Collider2D* collider : found) names.push_back(collider->gameObject()->name);
    std::sort(names.begin(), names.end());
    return names;
}

class Physics2DQueriesScene : public Physics2DQueriesTest {
protected:
    void SetUp() override {
        Ball("near", {20, 0}, 5.0f, kEnemy);
        Ball("far", {200, 0}, 5.0f, kEnemy);
        AddCircle(Place("gem", {-20, 0}, kPickup), 3.0f, true);
        auto* capsule = Place("capsule", {0, 40}, kEnemy)->AddComponent<CapsuleCollider2D>();
        capsule->SetSize({10, 40});
    }
};

TEST_F(Physics2DQueriesScene, OverlapCircleFindsEachTouchingColliderOnceWithinTheMask) {
    using Names_ = std::vector<std::string>;
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 30.0f)), (Names_{"capsule", "gem", "near"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 30.0f, 1 << kEnemy)), (Names_{"capsule", "near"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 30.0f, 1 << kPickup)), (Names_{"gem"}));
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, -100}, 30.0f).empty());
    EXPECT_EQ(Physics2D::OverlapCircle({200, 0}, 1.0f)->gameObject()->name, "far");
    EXPECT_EQ(Physics2D::OverlapCircle({100, 0}, 10.0f), nullptr);
}

TEST_F(Physics2DQueriesScene, OverlapBoxHonoursItsTurn) {
    // The box spans x from 15 to 185: it reaches near, which covers 15 to 25, and stops short of
    // far, which starts at 195.
    EXPECT_EQ(Physics2D::OverlapBox({100, 0}, {170, 2}, 0.0f, 1 << kEnemy)->gameObject()->name, "near");
    EXPECT_EQ(Physics2D::OverlapBox({60, 40}, {2, 130}, 0.0f), nullptr);
    // A quarter turn makes the box span x from -5 to 125 at y 39 to 41, which crosses the capsule.
    EXPECT_EQ(Physics2D::OverlapBox({60, 40}, {2, 130}, 90.0f)->gameObject()->name, "capsule");
}

TEST_F(Physics2DQueriesScene, RaycastReportsTheClosestHitWithinTheMask) {
    RaycastHit2D hit = Physics2D::Raycast({-100, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "gem");
    // The gem's edge is at -20 - 3 = -23, which is 77 from the start at -100.
    EXPECT_NEAR(hit.distance, 77.0f, 0.1f);
    EXPECT_NEAR(hit.point.x, -23.0f, 0.1f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

    hit = Physics2D::Raycast({-100, 0}, {2, 0}, 1000.0f, 1 << kEnemy);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "near");
    EXPECT_FALSE(Physics2D::Raycast({-100, 0}, {1, 0}, 50.0f));
    EXPECT_FALSE(Physics2D::Raycast({-100, 0}, {0, 0}));
}

}  // namespace
}  // namespace physics_test
