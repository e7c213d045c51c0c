/*
 * Checks which contact callbacks are delivered, to whom, in what order and when. Tests place
 * objects whose recorders append to one shared log, step the world, and compare the entries or
 * their counts. Small behaviours destroy, hide or spawn objects from inside a callback, to check
 * delivery while the world changes under it. Counts run from the last time the log was cleared.
 */
#include <functional>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace physics_test {
namespace {

using PhysicsContactsTest = PhysicsScene;

// Makes one step's entries comparable as a single string, whichever side was called first.
std::string Sorted(std::vector<std::string> entries) {
    std::sort(entries.begin(), entries.end());
    std::string joined;
    for (const std::string& entry : entries) joined += entry + ";";
    return joined;
}

TEST_F(PhysicsContactsTest, TriggerEntersOnceStaysEachStepAndExitsOnceOnBothSides) {
    GameObject* gem = Place("gem", {0, 0});
    AddCircle(gem, 10.0f, true);
    Ball("hero", {-40, 0}, 5.0f)->GetComponent<Rigidbody2D>()->SetVelocity({300, 0});

    std::vector<std::string> steps;
    // The hero moves 6 units a step and overlaps the gem while within 15 of it, so 20 steps cover
    // the approach, about five steps of contact and the departure. Steps without entries are
    // dropped, which leaves the enter first and the exit last.
    for (int i = 0; i < 20; ++i) {
        const std::vector<std::string> entries = StepAndTake();
        if (!entries.empty()) steps.push_back(Sorted(entries));
    }

    const std::string enter = "gem:TriggerEnter:hero;hero:TriggerEnter:gem;";
    const std::string stay = "gem:TriggerStay:hero;hero:TriggerStay:gem;";
    const std::string exit = "gem:TriggerExit:hero;hero:TriggerExit:gem;";
    ASSERT_GE(steps.size(), 4u);
    // Whole steps are compared, so a step that delivers an enter or an exit must not deliver a
    // stay as well.
    EXPECT_EQ(steps.front(), enter);
    EXPECT_EQ(steps.back(), exit);
    for (size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i], stay) << "step " << i;
}

// A seeded battle must replay exactly, so the stays of one step may not follow the
// colliders' addresses: they come in the order the colliders were made.
TEST_F(PhysicsContactsTest, StaysOfAStepComeInTheOrderTheCollidersWereMade) {
    GameObject* zone = Place("zone", {0, 0});
    AddCircle(zone, 200.0f, true);
    std::vector<std::string> expected;
    for (int i = 0; i < 24; ++i) {
        const std::string name = "enemy" + std::to_string(i);
        // 7 and 24 share no factor, so the balls get 24 different columns 8 apart: x is -96, -40,
        // 16 for the first three. Creation order thus differs from order in space, and balls of
        // radius 3 don't touch each other.
        Ball(name, {float((i * 7) % 24 * 8 - 96), float(i % 5 * 12 - 24)}, 3.0f);
        expected.push_back("zone:TriggerStay:" + name);
    }
    Step(2);

    std::vector<std::string> zoneStays;
    for (const std::string& entry : StepAndTake()) {
        if (entry.starts_with("zone:TriggerStay:")) zoneStays.push_back(entry);
    }
    EXPECT_EQ(zoneStays, expected);
}

// Destroys the other object in the middle of delivery, when further enters of the same step may
// still be due.
class DestroyOtherOnEnter : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D* other) override { Destroy(other->gameObject()); }
};

TEST_F(PhysicsContactsTest, ReceiverDestroyingOthersDuringEnterGetsTheirExitsAndTheDestroyedGetNothing) {
    GameObject* blade = Place("blade", {0, 0});
    AddBody(blade, RigidbodyType2D::Kinematic);
    AddCircle(blade, 20.0f, true);
    blade->AddComponent<DestroyOtherOnEnter>();
    for (int i = 0; i < 5; ++i) Ball("enemy", {float(i * 4 - 8), 0}, 5.0f);

    Step(3);

    EXPECT_EQ(world.FindByPath("enemy"), nullptr);
    EXPECT_EQ(Count("blade:TriggerEnter:enemy"), 5);
    // The blade's recorder reads the other object's name on exit, so a destroyed enemy must stay
    // readable until that exit is delivered.
    EXPECT_EQ(Count("blade:TriggerExit:enemy"), 5);
    EXPECT_EQ(Count("blade:TriggerStay:enemy"), 0);
    EXPECT_EQ(Count("enemy:TriggerExit:blade"), 0);
    EXPECT_EQ(Count("enemy:TriggerStay:blade"), 0);
}

// An arrow: hides on the first enemy body it meets.
class HideOnEnter : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D* other) override {
        // The bush has neither the tag nor a body, so meeting it first doesn't hide the arrow.
        if (other->CompareTag("Enemy") && other->GetComponent<Rigidbody2D>()) gameObject()->SetActive(false);
    }
};

TEST_F(PhysicsContactsTest, ObjectHidingOnItsFirstHitTouchesNothingElseInThatStep) {
    GameObject* arrow = Place("arrow", {0, 0});
    AddBody(arrow, RigidbodyType2D::Kinematic);
    AddCircle(arrow, 20.0f, true);
    arrow->AddComponent<HideOnEnter>();
    AddCircle(Place("bush", {0, 10}), 5.0f);
    for (int i = 0; i < 3; ++i) Ball("enemy", {float(i * 5 - 5), 0}, 5.0f)->tag = "Enemy";

    Step(3);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(Count("arrow:TriggerEnter:enemy"), 1);
    EXPECT_EQ(Count("enemy:TriggerEnter:arrow"), 1) << "both sides of the hit";
    EXPECT_EQ(Count("enemy:TriggerExit:arrow"), 1) << "only the one that entered";
    EXPECT_EQ(Count("arrow:TriggerExit:enemy"), 0) << "hidden";
}

struct SwitchOff {
    const char* name;
    std::function<void(GameObject*)> off;
    std::function<void(GameObject*)> on;
    // False where the whole object goes inactive: it then gets no callback, not even the exit of
    // its own contact.
    bool switchedSideHearsExit;
};

TEST_F(PhysicsContactsTest, SwitchingEitherPartOffDeliversExitAndOnEntersAgain) {
    const std::vector<SwitchOff> cases = {
        {"collider disabled", [](GameObject* o) { o->GetComponent<CircleCollider2D>()->SetEnabled(false); },
         [](GameObject* o) { o->GetComponent<CircleCollider2D>()->SetEnabled(true); }, true},
        {"object deactivated", [](GameObject* o) { o->SetActive(false); }, [](GameObject* o) { o->SetActive(true); },
         false},
        {"body disabled", [](GameObject* o) { o->GetComponent<Rigidbody2D>()->SetEnabled(false); },
         [](GameObject* o) { o->GetComponent<Rigidbody2D>()->SetEnabled(true); }, true},
        {"body not simulated", [](GameObject* o) { o->GetComponent<Rigidbody2D>()->SetSimulated(false); },
         [](GameObject* o) { o->GetComponent<Rigidbody2D>()->SetSimulated(true); }, true},
    };
    float x = 0.0f;
    for (const SwitchOff& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* zone = Place("zone", {x, 0});
        AddCircle(zone, 20.0f, true);
        GameObject* hero = Ball("hero", {x, 0});
        x += 1000.0f;
        Step(2);
        ASSERT_EQ(Count("zone:TriggerEnter:hero"), 1);

        // Drops the first enter, so the counts below belong to switching off and on alone.
        log.clear();
        c.off(hero);
        EXPECT_EQ(Count("zone:TriggerExit:hero"), 1) << "delivered at once";
        EXPECT_EQ(Count("hero:TriggerExit:zone"), c.switchedSideHearsExit ? 1 : 0);
        Step(2);
        EXPECT_EQ(Count("zone:TriggerStay:hero"), 0);

        c.on(hero);
        Step(2);
        EXPECT_EQ(Count("zone:TriggerEnter:hero"), 1);
        Destroy(zone);
        Destroy(hero);
        Step();
        // Without this the next case would still count the enter checked above and see 2 instead
        // of 1.
        log.clear();
    }
}

TEST_F(PhysicsContactsTest, CollisionTellsEachSideTheOtherAndTheDirectionTowardItself) {
    GameObject* left = Ball("left", {-30, 0});
    GameObject* right = Ball("right", {30, 0});
    left->GetComponent<Rigidbody2D>()->SetVelocity({200, 0});
    right->GetComponent<Rigidbody2D>()->SetVelocity({-200, 0});
    // The gap is 60 - 20 = 40 and closes at 400 units a second, so the balls meet after about 0.1
    // s, or 5 of the 15 steps.
    Step(15);
    ASSERT_EQ(Count("left:CollisionEnter:right"), 1);
    ASSERT_EQ(Count("right:CollisionEnter:left"), 1);

    // Refers to the recorder's own record, which the exit further down overwrites, so the details
    // must be checked before the balls part.
    const Collision2D& seenByLeft = left->GetComponent<ContactRecorder>()->lastCollision;
    EXPECT_EQ(seenByLeft.collider, right->GetComponent<Collider2D>());
    EXPECT_EQ(seenByLeft.otherCollider, left->GetComponent<Collider2D>());
    EXPECT_EQ(seenByLeft.rigidbody, right->GetComponent<Rigidbody2D>());
    EXPECT_EQ(seenByLeft.gameObject(), right);
    // The normal points from the other collider toward the receiver, and the relative velocity is
    // the other's minus the receiver's: -200 - 200 = -400. Both change sign for the right ball.
    EXPECT_NEAR(seenByLeft.normal.x, -1.0f, 1e-3);
    EXPECT_NEAR(seenByLeft.relativeVelocity.x, -400.0f, 1.0f);
    EXPECT_NEAR(seenByLeft.point.x, 0.0f, 1.0f);
    const Collision2D& seenByRight = right->GetComponent<ContactRecorder>()->lastCollision;
    EXPECT_NEAR(seenByRight.normal.x, 1.0f, 1e-3);
    EXPECT_NEAR(seenByRight.relativeVelocity.x, 400.0f, 1.0f);

    left->GetComponent<Rigidbody2D>()->SetVelocity({-200, 0});
    right->GetComponent<Rigidbody2D>()->SetVelocity({200, 0});
    Step(3);
    EXPECT_EQ(Count("left:CollisionExit:right"), 1);
    EXPECT_EQ(Count("right:CollisionExit:left"), 1);
}

// Makes a body inside the zone and switches the zone off, all from the callback.
class SpawnAndCloseOnEnter : public Behaviour {
public:
    std::function<GameObject*()> spawn;
    GameObject* spawned = nullptr;
    // This flag and the next start at the opposite of the expected result, so a callback that
    // didn't run fails the test.
    bool spawnedSimulatedAtOnce = true;
    bool zoneShapesKeptInCallback = false;

    void OnTriggerEnter2D(Collider2D*) override {
        // Works once: a later enter must not spawn again or overwrite the flags.
        if (spawned) return;
        spawned = spawn();
        spawnedSimulatedAtOnce = spawned->GetComponent<Collider2D>()->isSimulating();
        auto* zone = gameObject()->GetComponent<Collider2D>();
        zone->SetEnabled(false);
        zoneShapesKeptInCallback = zone->bounds().size().x > 0.0f;
    }
};

TEST_F(PhysicsContactsTest, ChangesMadeInsideACallbackApplyOnceDeliveryEnds) {
    GameObject* zone = Place("zone", {0, 0});
    AddCircle(zone, 20.0f, true);
    auto* spawner = zone->AddComponent<SpawnAndCloseOnEnter>();
    // Overlaps the spawned ball just as the zone does but stays on. It shows that the ball does
    // get contacts, so the missing enter with the zone comes from the zone being off.
    GameObject* other = Place("other", {0, 0});
    AddCircle(other, 20.0f, true);
    spawner->spawn = [this] { return Ball("spawned", {0, 0}); };
    Ball("hero", {0, 0});

    Step(2);
    ASSERT_NE(spawner->spawned, nullptr);
    EXPECT_FALSE(spawner->spawnedSimulatedAtOnce);
    EXPECT_TRUE(spawner->zoneShapesKeptInCallback) << "the zone stays in the world until delivery ends";
    EXPECT_EQ(Count("hero:TriggerExit:zone"), 1) << "delivered within the same step";
    EXPECT_TRUE(spawner->spawned->GetComponent<Collider2D>()->isSimulating());
    Step(2);
    EXPECT_EQ(Count("spawned:TriggerEnter:other"), 1);
    EXPECT_EQ(Count("spawned:TriggerEnter:zone"), 0);
}

TEST_F(PhysicsContactsTest, ColliderOnAChildReachesTheChildAndTheBodyOwner) {
    GameObject* hero = Place("hero", {0, 0});
    AddBody(hero);
    // Place takes no parent, so the child is created directly and needs its recorder and log set
    // here.
    GameObject* weapon = world.CreateObject("weapon", &hero->transform());
    weapon->transform().localPosition = {30, 0};
    weapon->AddComponent<ContactRecorder>()->log = &log;
    AddCircle(weapon, 5.0f, true);
    Ball("enemy", {30, 0}, 5.0f);

    Step(2);
    EXPECT_EQ(weapon->GetComponent<Collider2D>()->attachedRigidbody(), hero->GetComponent<Rigidbody2D>());
    EXPECT_EQ(Count("weapon:TriggerEnter:enemy"), 1);
    EXPECT_EQ(Count("hero:TriggerEnter:enemy"), 1);
    // The enemy is told of the object that holds the collider, not of the body's owner.
    EXPECT_EQ(Count("enemy:TriggerEnter:weapon"), 1);

    weapon->transform().localPosition = {-30, 0};  // swung by an animation
    // Just the child's local position changed, so the step has to move the shape although the body
    // stays where it is.
    Step(2);
    EXPECT_EQ(Count("weapon:TriggerExit:enemy"), 1);
    EXPECT_TRUE(weapon->GetComponent<Collider2D>()->OverlapPoint({-30, 0}));
}

}  // namespace
}  // namespace physics_test
