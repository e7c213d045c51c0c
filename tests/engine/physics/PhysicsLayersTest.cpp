/*
 * Checks the layer matrix that decides which pairs of layers may touch. It is set through static
 * Physics2D calls, read back directly, and then observed through contact counts and positions in
 * the stepped world. Objects get their layer when placed, and one test changes it while a contact
 * is open.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using PhysicsLayersTest = PhysicsScene;

constexpr int kHero = 3;
constexpr int kPathEnemy = 6;
constexpr int kGhost = 12;

TEST_F(PhysicsLayersTest, MatrixIsSymmetricAndIgnoresLayersOutsideTheRange) {
    Physics2D::IgnoreLayerCollision(kGhost, kPathEnemy);
    struct Case {
        int a, b;
        bool ignored;
    };
    // The pair set above is asked for in both orders. -1 and 32 lie outside the range and must
    // read as not ignored.
    for (const Case& c : {Case{kGhost, kPathEnemy, true}, Case{kPathEnemy, kGhost, true}, Case{kGhost, kGhost, false},
                          Case{kHero, kPathEnemy, false}, Case{-1, kPathEnemy, false}, Case{32, kGhost, false}}) {
        EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(c.a, c.b), c.ignored) << c.a << "/" << c.b;
    }
    Physics2D::IgnoreLayerCollision(kPathEnemy, kGhost, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kGhost, kPathEnemy));
}

TEST_F(PhysicsLayersTest, IgnoredLayersNeitherTouchNorPush) {
    Physics2D::IgnoreLayerCollision(kGhost, kPathEnemy);
    GameObject* ghost = Ball("ghost", {0, 0}, 10.0f, kGhost);
    GameObject* enemy = Ball("enemy", {5, 0}, 10.0f, kPathEnemy);
    GameObject* hero = Ball("hero", {300, 0}, 10.0f, kHero);
    GameObject* other = Ball("other", {305, 0}, 10.0f, kPathEnemy);
    Step(10);
    EXPECT_EQ(Count("ghost:CollisionEnter:enemy"), 0);
    // The circles overlap by 15, so a push would change the distance; the exact comparison demands
    // that there is none.
    EXPECT_EQ(Vec2::Distance(ghost->transform().position(), enemy->transform().position()), 5.0f);
    EXPECT_EQ(Count("hero:CollisionEnter:other"), 1) << "the control pair does collide";
    EXPECT_GT(Vec2::Distance(hero->transform().position(), other->transform().position()), 19.0f);
}

TEST_F(PhysicsLayersTest, ChangingAnObjectsLayerOrTheMatrixEndsAndRestoresTouchingContacts) {
    Physics2D::IgnoreLayerCollision(kGhost, kPathEnemy);
    GameObject* hero = Place("hero", {0, 0}, kHero);
    AddBody(hero, RigidbodyType2D::Kinematic);
    AddCircle(hero, 30.0f, true);
    Ball("enemy", {10, 0}, 10.0f, kPathEnemy);
    Step(2);
    ASSERT_EQ(Count("hero:TriggerEnter:enemy"), 1);

    // Neither object is moved, so the new layer alone has to end the contact. The log isn't
    // cleared, so the counts grow from here: one exit, two enters, two exits, three enters.
    hero->layer = kGhost;
    Step(2);
    EXPECT_EQ(Count("hero:TriggerExit:enemy"), 1);
    hero->layer = kHero;
    Step(2);
    EXPECT_EQ(Count("hero:TriggerEnter:enemy"), 2);

    Physics2D::IgnoreLayerCollision(kHero, kPathEnemy);
    Step(2);
    EXPECT_EQ(Count("hero:TriggerExit:enemy"), 2);
    Physics2D::IgnoreLayerCollision(kHero, kPathEnemy, false);
    Step(2);
    EXPECT_EQ(Count("hero:TriggerEnter:enemy"), 3);
}

}  // namespace
}  // namespace physics_test
