/*
 * Puts a gem 100 units from the hero and switches on a magnet circle around the hero to watch the
 * gem get caught, hop away and fly in. The fixture builds the gem and the circle before the test
 * body runs, with the circle inactive, so a test decides when catching can begin. Pausing and
 * deactivating are then tried before and during the flight.
 */
#include "battle/MagneticAnim.h"

#include <algorithm>

#include "engine/physics/CircleCollider2D.h"
#include "tests/battle/BattleTestScene.h"

namespace battle_test {
namespace {

class MagneticAnimTest : public BattleScene {
protected:
    // Must stay declared above magnet: MakeGem assigns it while magnet is being initialised, and a
    // later initialiser would set it back to null.
    engine::Rigidbody2D* gemBody = nullptr;
    MagneticAnim* magnet = MakeGem({100.0f, 0.0f});
    engine::CircleCollider2D* capsule = MakeMagnetCapsule(150.0f);

    MagneticAnim* MakeGem(engine::Vec2 at) {
        engine::GameObject* gem = world.CreateObject("ExpWhite");
        gem->tag = "ExpWhite";
        gem->transform().SetPosition(at);
        gemBody = gem->AddComponent<engine::Rigidbody2D>();
        gemBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
        gem->AddComponent<engine::CircleCollider2D>()->SetTrigger(true);
        return gem->AddComponent<MagneticAnim>();
    }

    engine::CircleCollider2D* MakeMagnetCapsule(float radius) {
        hero->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
        // Created as an inactive child of the hero, so it moves with the hero and catches nothing
        // until a test activates it.
        engine::GameObject* range = world.CreateObject("Magnetic", &hero->transform(), false);
        range->tag = "Magnetic";
        auto* circle = range->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetTrigger(true);
        return circle;
    }

    float DistanceToHero() const { return (gemBody->position() - hero->transform().position()).magnitude(); }
};

TEST_F(MagneticAnimTest, HopsFiftyUnitsAwayFromTheHeroThenFliesIntoIt) {
    Steps(3);
    EXPECT_FALSE(magnet->isFollow);
    capsule->gameObject()->SetActive(true);
    float farthest = 0.0f;
    for (int step = 0; step < 12; ++step) {
        Steps(1);
        farthest = std::max(farthest, DistanceToHero());
    }
    EXPECT_TRUE(magnet->isFollow);
    // The gem starts at 100 and hops 50 further out. The peak is sampled after each step because
    // the gem has turned back by the end of the loop.
    EXPECT_NEAR(farthest, 150.0f, 0.5f);
    EXPECT_NEAR(gemBody->position().y, 0.0f, 1e-3f);
    Steps(8);
    EXPECT_LT(DistanceToHero(), 100.0f);
    // The flight speed is 23000 * 0.02 = 460.
    EXPECT_NEAR(gemBody->velocity().magnitude(), 23000.0f * 0.02f, 1.0f);
}

TEST_F(MagneticAnimTest, NothingMovesWhilePaused) {
    capsule->gameObject()->SetActive(true);
    Steps(4);
    ASSERT_TRUE(magnet->isFollow);
    battle->paused = true;
    // One step lets the pause take hold before the position and time are recorded.
    Steps(1);
    const engine::Vec2 frozen = gemBody->position();
    const float time = magnet->magneticTime;
    Steps(20);
    EXPECT_EQ(gemBody->position(), frozen);
    EXPECT_EQ(magnet->magneticTime, time);
    battle->paused = false;
    Steps(20);
    EXPECT_LT(DistanceToHero(), 100.0f);
}

TEST_F(MagneticAnimTest, APausedBattleDoesNotCatchPickUps) {
    battle->paused = true;
    capsule->gameObject()->SetActive(true);
    Steps(5);
    EXPECT_FALSE(magnet->isFollow);
    EXPECT_EQ(gemBody->position(), (engine::Vec2{100.0f, 0.0f}));
}

TEST_F(MagneticAnimTest, SwitchingThePickUpOffEndsTheFlight) {
    capsule->gameObject()->SetActive(true);
    Steps(4);
    ASSERT_TRUE(magnet->isFollow);
    magnet->gameObject()->SetActive(false);
    EXPECT_FALSE(magnet->isFollow);
    capsule->gameObject()->SetActive(false);
    // At 400 the gem lies far outside the circle's radius of 150, so if it moves after being
    // switched on again, that can only be a leftover of the old flight.
    gemBody->SetPosition({400.0f, 0.0f});
    magnet->gameObject()->SetActive(true);
    Steps(10);
    EXPECT_FALSE(magnet->isFollow);
    EXPECT_NEAR(gemBody->position().x, 400.0f, 1e-3f);
}

}  // namespace
}  // namespace battle_test
