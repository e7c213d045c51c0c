/*
 * Checks the area around the hero that lists enemies as they enter and tracks the nearest one.
 * Enemies get in through the physics trigger or through AddEnemy, and the same list is published
 * to the battle. Steps advances the physics, which changes the lists, while Frames runs the scan
 * that measures distances, so the tests call them in that order. Distances are squared throughout.
 */
#include "battle/TargetObjectCheck.h"

#include <limits>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/battle/BattleTestScene.h"

namespace battle_test {
namespace {

class TargetObjectCheckTest : public BattleScene {
protected:
    TargetObjectCheck* ring = MakeRing(100.0f);

    TargetObjectCheck* MakeRing(float radius) {
        // The area is a child of the hero, and its trigger circle belongs to this body.
        hero->AddComponent<engine::Rigidbody2D>();
        engine::GameObject* area = world.CreateObject("TargetChecker", &hero->transform());
        auto* circle = area->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetTrigger(true);
        return area->AddComponent<TargetObjectCheck>();
    }

    engine::GameObject* Spawn(engine::Vec2 at, const char* tag = "Enemy") {
        engine::GameObject* enemy = world.CreateObject(tag);
        enemy->tag = tag;
        enemy->transform().SetPosition(at);
        enemy->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        enemy->AddComponent<engine::CircleCollider2D>()->SetRadius(5.0f);
        // One physics step for each enemy lets its entry register before the next is made, which
        // fixes the order of the list.
        Steps(1);
        return enemy;
    }

    std::vector<engine::GameObject*> Listed() const {
        std::vector<engine::GameObject*> out;
        for (const auto& entry : ring->enemyList) out.push_back(entry.get());
        return out;
    }
    std::vector<engine::GameObject*> Published() const {
        std::vector<engine::GameObject*> out;
        for (const auto& entry : battle->enemyPos) out.push_back(entry.get());
        return out;
    }
};

TEST_F(TargetObjectCheckTest, ListsEnemiesInOrderOfEntryAndPublishesThem) {
    engine::GameObject* second = nullptr;
    engine::GameObject* first = Spawn({50.0f, 0.0f});
    // Inside the radius but with another tag, so it must not be listed. The enemy at 500 has the
    // right tag but lies beyond the radius of 100.
    Spawn({0.0f, 40.0f}, "Weapon");
    second = Spawn({-30.0f, 0.0f});
    Spawn({500.0f, 0.0f});
    EXPECT_EQ(Listed(), (std::vector<engine::GameObject*>{first, second}));
    EXPECT_EQ(Published(), Listed());
}

TEST_F(TargetObjectCheckTest, DistIsTheLastListedEnemysWhileTheNearestIsTracked) {
    engine::GameObject* near = Spawn({10.0f, 0.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(ring->dist, 100.0f);
    EXPECT_FLOAT_EQ(ring->closerDistSqr, 100.0f);

    Spawn({0.0f, 30.0f});
    Frames(1);
    EXPECT_EQ(ring->nearestEnemy.get(), near);
    EXPECT_FLOAT_EQ(ring->closerDistSqr, 100.0f);
    // The second enemy is 30 away and last in the list, so dist becomes 900, while the nearest
    // stays at 10 squared.
    EXPECT_FLOAT_EQ(ring->dist, 900.0f);
    EXPECT_EQ(ring->enemyCount, 2);
}

TEST_F(TargetObjectCheckTest, DistancesAreMeasuredFromTheSetPoint) {
    engine::GameObject* point = world.CreateObject("Body", &hero->transform());
    point->transform().localPosition = {0.0f, 20.0f};
    ring->tr = point;
    Spawn({0.0f, 50.0f});
    Frames(1);
    // From the point at height 20 the enemy is 30 away, giving 900; measured from the hero it
    // would be 2500.
    EXPECT_FLOAT_EQ(ring->dist, 900.0f);
}

TEST_F(TargetObjectCheckTest, LeavingTheAreaClearsTheTargetAndBothLists) {
    engine::GameObject* enemy = Spawn({20.0f, 0.0f});
    engine::GameObject* other = Spawn({60.0f, 0.0f});
    Frames(1);
    ASSERT_EQ(ring->nearestEnemy.get(), enemy);

    other->transform().SetPosition({900.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(ring->nearestEnemy.get(), enemy);
    EXPECT_EQ(Listed(), (std::vector<engine::GameObject*>{enemy}));

    enemy->transform().SetPosition({-900.0f, 0.0f});
    Steps(2);
    EXPECT_FALSE(ring->nearestEnemy);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Published().empty());
    EXPECT_EQ(ring->dist, 0.0f);
    // With no target the nearest distance goes back to infinity, so the next enemy is closer
    // whatever its distance.
    EXPECT_EQ(ring->closerDistSqr, std::numeric_limits<float>::infinity());
}

TEST_F(TargetObjectCheckTest, ADyingEnemyRemovesItselfAndAnUnlistedOneChangesNothing) {
    engine::GameObject* enemy = Spawn({20.0f, 0.0f});
    Frames(1);
    engine::GameObject* stranger = world.CreateObject("Enemy");
    // This object never entered the area, so removing it must leave the target as it was.
    ring->RemoveEnemy(*stranger);
    EXPECT_EQ(ring->nearestEnemy.get(), enemy);
    ring->RemoveEnemy(*enemy);
    EXPECT_FALSE(ring->nearestEnemy);
    EXPECT_TRUE(Published().empty());
}

TEST_F(TargetObjectCheckTest, TheScanRunsOnlyWhileTheRingIsActive) {
    Spawn({20.0f, 0.0f});
    Frames(1);
    ring->gameObject()->SetActive(false);
    // Added directly, without physics, while the area is switched off. The distance stays at 20
    // squared through three frames.
    ring->AddEnemy(*world.CreateObject("Enemy"));
    ring->enemyList.back()->transform().SetPosition({0.0f, 5.0f});
    Frames(3);
    EXPECT_FLOAT_EQ(ring->dist, 400.0f);
    ring->gameObject()->SetActive(true);
    // No frame is stepped after switching the area on, so the scan must run during the activation
    // itself: 5 squared is 25.
    EXPECT_FLOAT_EQ(ring->dist, 25.0f);
}

}  // namespace
}  // namespace battle_test
