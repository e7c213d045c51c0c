/*
 * Runs rigid bodies in a small physics scene and checks where they end up when driven by velocity,
 * MovePosition, pushes or a written transform, and when held by sleep, drag or frozen rotation.
 * Tests place objects, set a motion, advance whole fixed steps with Step, then read the body, its
 * transform or the recorded events. Bodies from earlier loop passes stay in the scene, so each
 * pass uses its own y, far from the others. Expected distances hang on kStep, which the force case
 * fixes at 0.02.
 */
#include <cmath>

#include "engine/core/Random.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using Rigidbody2DTest = PhysicsScene;

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(Rigidbody2DTest, VelocityMovesTheBodyAndItsTransformByVelocityTimesStep) {
    struct Case {
        RigidbodyType2D type;
        Vec2 velocity;
    };
    float y = 0.0f;
    for (const Case& c : {Case{RigidbodyType2D::Dynamic, {100, 0}}, Case{RigidbodyType2D::Dynamic, {-30, 45}},
                          Case{RigidbodyType2D::Kinematic, {0, -250}}, Case{RigidbodyType2D::Kinematic, {1000, 1000}}}) {
        GameObject* object = Place("body", {0, y});
        Rigidbody2D* body = AddBody(object, c.type);
        AddCircle(object, 5.0f);
        body->SetVelocity(c.velocity);
        Step();
        ExpectNear(object->transform().position(), Vec2{0, y} + c.velocity * kStep, 1e-3f);
        Step(9);
        // Ten steps have passed since the start, not nine: (100, 0) gives 2 units at the first
        // check and 20 here. The wider tolerance leaves room for rounding that adds up.
        ExpectNear(object->transform().position(), Vec2{0, y} + c.velocity * (10 * kStep), 1e-2f);
        ExpectNear(body->position(), object->transform().position(), 1e-4f);
        ExpectNear(body->velocity(), c.velocity, 1e-3f);
        y += 10000.0f;
    }
}

TEST_F(Rigidbody2DTest, MovePositionReachesTheTargetInOneStepAndKeepsTheVelocity) {
    struct Case {
        const char* name;
        RigidbodyType2D type;
        Vec2 velocity;
        Vec2 target;
    };
    const Case cases[] = {
        {"kinematic", RigidbodyType2D::Kinematic, {0, 0}, {40, 10}},
        {"dynamic", RigidbodyType2D::Dynamic, {20, 0}, {-30, 5}},
        {"too far for one step", RigidbodyType2D::Kinematic, {0, 0}, {900, 0}},
    };
    float y = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = Place("body", {0, y});
        Rigidbody2D* body = AddBody(object, c.type);
        AddCircle(object, 5.0f);
        body->SetVelocity(c.velocity);
        // Targets are absolute, so the y of this pass is added. The dynamic case goes left to -30
        // while its velocity points right at 20: it must land on the target, not 0.4 beside it,
        // and still have its 20 afterwards.
        body->MovePosition(c.target + Vec2{0, y});
        Step();
        ExpectNear(object->transform().position(), c.target + Vec2{0, y}, 1e-2f);
        ExpectNear(body->velocity(), c.velocity, 1e-3f);
        y += 10000.0f;
    }
}

TEST_F(Rigidbody2DTest, MovePositionPushesWhatItMeetsAndIsStoppedByWhatItCannotPush) {
    GameObject* pusher = Place("pusher", {0, 0});
    AddBody(pusher, RigidbodyType2D::Kinematic);
    AddCircle(pusher, 10.0f);
    GameObject* ball = Ball("ball", {25, 0});
    GameObject* mover = Ball("mover", {0, 500});
    GameObject* wall = Place("wall", {30, 500});
    wall->AddComponent<BoxCollider2D>()->SetSize({10, 100});
    for (int i = 1; i <= 10; ++i) {
        pusher->GetComponent<Rigidbody2D>()->MovePosition({i * 5.0f, 0});
        mover->GetComponent<Rigidbody2D>()->MovePosition({i * 5.0f, 500});
        Step();
    }
    // The pusher's last target is 50 and its radius is 10, so a ball beyond 69 was driven ahead of
    // it and not passed through.
    EXPECT_GT(ball->transform().position().x, 50.0f + 19.0f);
    // The wall is 10 wide around x = 30, so its near face is at 25. The mover's centre must stay
    // below 16 although its last target was 50.
    EXPECT_LT(mover->transform().position().x, 30.0f - 5.0f - 9.0f);
}

TEST_F(Rigidbody2DTest, MovingTheTransformTeleportsTheBodyBeforeTheNextStep) {
    GameObject* hero = Ball("hero", {0, 0});
    Rigidbody2D* body = hero->GetComponent<Rigidbody2D>();
    body->SetVelocity({50, 0});
    GameObject* gem = Place("gem", {500, 300});
    AddCircle(gem, 10.0f, true);
    Step(2);

    // The written transform must win over the body's own position but leave its velocity alone:
    // the next step starts at 500 and adds 50 * 0.02 = 1.
    hero->transform().localPosition = {500, 300};
    Step();
    ExpectNear(body->position(), Vec2{500 + 50 * kStep, 300}, 1e-3f);
    Step();
    EXPECT_EQ(Count("hero:TriggerEnter:gem"), 1);
}

class SteerToward : public Behaviour {
public:
    Vec2 target;
    float speed = 80.0f;
    // Replaces the velocity on each call, so what a collision did to it does not last. The crowd
    // has to be kept apart by its contacts, against a steady pull of 80.
    void FixedUpdate() override {
        auto* body = gameObject()->GetComponent<Rigidbody2D>();
        body->SetVelocity((target - body->position()).normalized() * speed);
    }
};

TEST_F(Rigidbody2DTest, CrowdingCirclesArePushedApartWhileSteeringIntoEachOther) {
    Random::InitState(5);
    constexpr float kRadius = 10.0f;
    std::vector<GameObject*> crowd;
    // Forty circles of radius 10 start in a 40 by 40 square, so they overlap heavily, and all of
    // them steer for the same default target.
    for (int i = 0; i < 40; ++i) {
        GameObject* enemy = Ball("enemy", {Random::Range(-20.0f, 20.0f), Random::Range(-20.0f, 20.0f)}, kRadius);
        enemy->AddComponent<SteerToward>();
        crowd.push_back(enemy);
    }
    Step(150);
    float closest = 1e9f;
    for (size_t i = 0; i < crowd.size(); ++i) {
        for (size_t j = i + 1; j < crowd.size(); ++j) {
            closest = std::min(closest, Vec2::Distance(crowd[i]->transform().position(), crowd[j]->transform().position()));
        }
    }
    // Touching circles have centres 20 apart; 19 allows a 5% overlap under pressure.
    EXPECT_GT(closest, 2 * kRadius * 0.95f);
}

TEST_F(Rigidbody2DTest, FrozenRotationKeepsTheTransformUprightWhenHitOffCentre) {
    for (bool frozen : {true, false}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        const float y = frozen ? 0.0f : 1000.0f;
        GameObject* crate = Place("crate", {0, y});
        AddBody(crate)->SetFreezeRotation(frozen);
        crate->AddComponent<BoxCollider2D>()->SetSize({20, 20});
        // The ball flies 8 above the crate's centre, within its half height of 10, so the hit has
        // leverage to turn it. The gap of 25 closes at 8 units a step, well inside the ten steps.
        Ball("ball", {-40, y + 8}, 5.0f)->GetComponent<Rigidbody2D>()->SetVelocity({400, 0});
        Step(10);
        EXPECT_EQ(crate->transform().rotation() == 0.0f, frozen);
        EXPECT_NEAR(crate->GetComponent<Rigidbody2D>()->rotation(), crate->transform().rotation(), 1e-3f);
    }
}

TEST_F(Rigidbody2DTest, ImpulsesAndForcesChangeVelocityByMass) {
    struct Case {
        float mass;
        bool impulse;
        Vec2 push;
        Vec2 velocity;
    };
    float y = 0.0f;
    // An impulse changes velocity by push / mass, as 100 / 2 = 50. A force also scales with the
    // step, as 1000 / 2 * 0.02 = 10.
    for (const Case& c : {Case{1.0f, true, {100, 0}, {100, 0}}, Case{2.0f, true, {100, 50}, {50, 25}},
                          Case{0.5f, true, {0, -10}, {0, -20}}, Case{2.0f, false, {1000, 0}, {10, 0}}}) {
        SCOPED_TRACE(c.mass);
        Rigidbody2D* body = Ball("body", {0, y})->GetComponent<Rigidbody2D>();
        body->SetMass(c.mass);
        c.impulse ? body->AddImpulse(c.push) : body->AddForce(c.push);
        Step();
        ExpectNear(body->velocity(), c.velocity, 1e-2f);
        y += 1000.0f;
    }
}

TEST_F(Rigidbody2DTest, SleepingOrUnsimulatedBodiesStayPutUntilWokenOrRestored) {
    GameObject* sleeper = Ball("sleeper", {0, 0});
    Rigidbody2D* body = sleeper->GetComponent<Rigidbody2D>();
    body->SetVelocity({100, 0});
    body->Sleep();
    EXPECT_FALSE(body->IsAwake());
    Step(5);
    EXPECT_EQ(sleeper->transform().position(), (Vec2{0, 0}));
    body->WakeUp();
    body->SetVelocity({100, 0});
    Step();
    EXPECT_TRUE(body->IsAwake());
    EXPECT_GT(sleeper->transform().position().x, 1.0f);

    body->SetSimulated(false);
    const Vec2 held = sleeper->transform().position();
    Step(5);
    EXPECT_EQ(sleeper->transform().position(), held);
    body->SetSimulated(true);
    Step();
    // No new velocity is set after the pause, so this move also shows that the body kept its 100
    // while unsimulated.
    EXPECT_GT(sleeper->transform().position().x, held.x + 1.0f);
}

TEST_F(Rigidbody2DTest, LinearDragSlowsTheBody) {
    Rigidbody2D* dragged = Ball("dragged", {0, 0})->GetComponent<Rigidbody2D>();
    dragged->SetLinearDrag(5.0f);
    dragged->SetVelocity({100, 0});
    Step(25);
    // 25 steps are half a second, and decay at rate 5 leaves about 100 * e^-2.5 = 8. The bounds
    // leave room for how the solver integrates it.
    EXPECT_LT(dragged->velocity().x, 20.0f);
    EXPECT_GT(dragged->velocity().x, 0.0f);
}

}  // namespace
}  // namespace physics_test
