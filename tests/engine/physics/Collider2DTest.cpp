/*
 * Probes collider shapes with OverlapPoint and reads contacts back from the log that the recorders
 * fill. A test sets up its objects, advances the world with Step and compares. Transform edits on
 * an existing collider get a step before the shape is probed, while radius and offset setters are
 * probed straight away.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using Collider2DTest = PhysicsScene;

struct PointCase {
    Vec2 point;
    bool inside;
};

void ExpectPoints(const Collider2D& collider, std::initializer_list<PointCase> cases) {
    for (const PointCase& c : cases) {
        EXPECT_EQ(collider.OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
}

TEST_F(Collider2DTest, ColliderWithoutRigidbodyIsAStaticObstacleThatFollowsItsTransform) {
    GameObject* wall = Place("wall", {50, 0});
    auto* box = wall->AddComponent<BoxCollider2D>();
    box->SetSize({20, 200});
    GameObject* ball = Ball("ball", {0, 0});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({200, 0});
    // 20 steps of 0.02 s at speed 200 would carry the ball 80 units. The wall's near face is at 50
    // - 10 = 40, so a ball of radius 10 has to stop at 30.
    Step(20);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(Count("ball:CollisionEnter:wall"), 1);
    EXPECT_NEAR(ball->transform().position().x, 50 - 10 - 10, 1.0f);
    EXPECT_EQ(wall->transform().position(), (Vec2{50, 0}));

    wall->transform().localPosition = {500, 0};
    Step();
    ExpectPoints(*box, {{{500, 90}, true}, {{50, 0}, false}});
}

TEST_F(Collider2DTest, CapsuleIsABoxBetweenTwoRoundEnds) {
    struct Case {
        CapsuleDirection2D direction;
        bool swap;
    };
    for (const Case& c : {Case{CapsuleDirection2D::Vertical, false}, Case{CapsuleDirection2D::Horizontal, true}}) {
        SCOPED_TRACE(c.swap ? "horizontal" : "vertical");
        const auto at = [&](float x, float y) { return c.swap ? Vec2{y, x} : Vec2{x, y}; };
        GameObject* object = Place("capsule", {0, 0});
        auto* capsule = object->AddComponent<CapsuleCollider2D>();
        capsule->SetDirection(c.direction);
        capsule->SetSize(at(20, 60));
        // A width of 20 gives round ends of radius 10, centred 20 from the middle. (9, 28) is
        // within the bounding box but sqrt(9*9 + 8*8) = 12.0 from the end's centre, so it is
        // outside.
        ExpectPoints(*capsule, {{at(0, 29), true}, {at(0, -29), true}, {at(9.5f, 0), true},
                                {at(9, 28), false}, {at(-9, -28), false}, {at(11, 0), false}});
        EXPECT_NEAR(capsule->bounds().size().x, at(20, 60).x, 0.5f);
        EXPECT_NEAR(capsule->bounds().size().y, at(20, 60).y, 0.5f);
        Destroy(object);
        Step();
    }
}

TEST_F(Collider2DTest, CapsuleTriggerIsHitAtBothEndsAsOneCollider) {
    GameObject* magnet = Place("magnet", {0, 0});
    AddBody(magnet, RigidbodyType2D::Kinematic);
    auto* capsule = magnet->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({20, 60});
    capsule->SetTrigger(true);
    Ball("top", {0, 28}, 4.0f);
    Ball("bottom", {0, -28}, 4.0f);
    Ball("middle", {0, 0}, 12.0f);
    // The distance to the upper end's centre (0, 20) is sqrt(13*13 + 9*9) = 15.8, more than the
    // radii 10 + 3.
    Ball("corner", {13, 29}, 3.0f);
    Step(2);
    EXPECT_EQ(Count("magnet:TriggerEnter:top"), 1);
    EXPECT_EQ(Count("magnet:TriggerEnter:bottom"), 1);
    EXPECT_EQ(Count("magnet:TriggerEnter:middle"), 1) << "touching every part, still one contact";
    EXPECT_EQ(Count("magnet:TriggerEnter:corner"), 0);
}

TEST_F(Collider2DTest, ShapesFollowScaleAndSettersWithoutRestartingContacts) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* zone = Place("zone", {0, 0});
    zone->transform().SetParent(&parent->transform());
    auto* circle = AddCircle(zone, 10.0f, true);
    Ball("enemy", {0, 0}, 5.0f);
    Step(2);
    ASSERT_EQ(Count("zone:TriggerEnter:enemy"), 1);

    parent->transform().localScale = {2, 2};
    zone->transform().localScale = {1.5f, 0.5f};
    Step();
    // The scales multiply to (3, 1) and the circle follows the larger axis: 10 * 3 = 30.
    ExpectPoints(*circle, {{{29, 0}, true}, {{31, 0}, false}});
    circle->SetRadius(4.0f);
    circle->SetOffset({3, 0});
    // Radius 4 * 3 = 12 around x = 3 * 3 = 9 covers -3 to 21. That still overlaps the enemy at the
    // origin, so neither a second enter nor an exit may follow.
    ExpectPoints(*circle, {{{15, 0}, true}, {{-10, 0}, false}});
    Step(2);
    EXPECT_EQ(Count("zone:TriggerEnter:enemy"), 1);
    EXPECT_EQ(Count("zone:TriggerExit:enemy"), 0);

    circle->SetOffset({100, 0});
    Step(2);
    EXPECT_EQ(Count("zone:TriggerExit:enemy"), 1);
}

TEST_F(Collider2DTest, BoxTurnsWithItsTransform) {
    GameObject* object = Place("box", {0, 0});
    object->transform().localRotation = 45.0f;
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize({20, 20});
    // At 45 degrees the corners sit on the axes at 14.1 and the faces cross the diagonals at 10.
    // (9, 9) is 12.7 out and so outside, though the unturned box would hold it.
    ExpectPoints(*box, {{{0, 13.5f}, true}, {{13.5f, 0}, true}, {{9, 9}, false}});
}

TEST_F(Collider2DTest, AddingARigidbodyTakesTheColliderOverAndRemovingItLeavesAStaticCollider) {
    GameObject* object = Place("crate", {0, 0});
    auto* circle = AddCircle(object, 10.0f);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);

    Rigidbody2D* body = AddBody(object);
    EXPECT_EQ(circle->attachedRigidbody(), body);
    body->SetVelocity({100, 0});
    Step(5);
    ExpectPoints(*circle, {{{19, 0}, true}, {{-5, 0}, false}});

    Destroy(body);
    Step();
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    EXPECT_TRUE(circle->isSimulating());
    Step(5);
    EXPECT_TRUE(circle->OverlapPoint(object->transform().position()));
    // Had the velocity outlived the body, the six steps since its removal would have brought x to
    // about 22.
    EXPECT_NEAR(object->transform().position().x, 10.0f, 2.0f) << "no longer moving";
}

TEST_F(Collider2DTest, TriggerFlagChangeTurnsACollisionIntoATrigger) {
    GameObject* hero = Ball("hero", {0, 0});
    GameObject* enemy = Ball("enemy", {15, 0});
    Step(2);
    ASSERT_EQ(Count("hero:CollisionEnter:enemy"), 1);
    enemy->GetComponent<Collider2D>()->SetTrigger(true);
    // The collision may have pushed the two apart, so the hero is put back where it overlaps the
    // enemy.
    hero->transform().localPosition = {10, 0};
    Step(2);
    EXPECT_EQ(Count("hero:CollisionExit:enemy"), 1);
    EXPECT_EQ(Count("hero:TriggerEnter:enemy"), 1);
}

}  // namespace
}  // namespace physics_test
