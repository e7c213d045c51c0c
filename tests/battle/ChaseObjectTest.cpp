/*
 * Places followers near the hero and checks how they move and which way they face. The follow type
 * decides whether a follower closes part of the gap or takes the target's position outright, and
 * the sync direction decides how it turns. Followers without a physics body are moved by frames,
 * while the one with a body is driven by physics steps.
 */
#include "battle/ChaseObject.h"

#include "battle/BattleMath.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/battle/BattleTestScene.h"

namespace battle_test {
namespace {

class ChaseObjectTest : public BattleScene {
protected:
    ChaseObject* Follower(engine::Vec2 at, FollowType type, float speed = 6.0f) {
        engine::GameObject* object = world.CreateObject("Pet");
        object->transform().SetPosition(at);
        auto* chase = object->AddComponent<ChaseObject>();
        chase->followType = type;
        chase->chasingSpeed = speed;
        return chase;
    }
    static engine::Vec2 At(const ChaseObject* chase) { return chase->transform()->position(); }
};

TEST_F(ChaseObjectTest, ChasesByAFractionOfTheGapEachFrameAndWithOffsetZeroAlwaysMoves) {
    PlaceHero({100.0f, 0.0f});
    ChaseObject* pet = Follower({}, FollowType::Chase);
    Frames(1);
    // Speed 6 over a 1/60 s frame closes a tenth of the gap: 10 first, then 10 + 9 = 19.
    EXPECT_NEAR(At(pet).x, 10.0f, 1e-3f);
    Frames(1);
    EXPECT_NEAR(At(pet).x, 19.0f, 1e-3f);
}

TEST_F(ChaseObjectTest, OnPlayerSticksToTheFollowPointWhenAsked) {
    engine::GameObject* point = world.CreateObject("chasingTarget", &hero->transform());
    point->transform().localPosition = {0.0f, 30.0f};
    battle->followPoint = point;
    PlaceHero({50.0f, 50.0f});
    ChaseObject* onHero = Follower({}, FollowType::OnPlayer);
    ChaseObject* onPoint = Follower({}, FollowType::OnPlayer);
    onPoint->ischaseTarget = true;
    Frames(1);
    EXPECT_EQ(At(onHero), (engine::Vec2{50.0f, 50.0f}));
    // The follow point is a child of the hero, 30 above it, so it lies at 50, 80 in the world.
    EXPECT_EQ(At(onPoint), (engine::Vec2{50.0f, 80.0f}));
}

TEST_F(ChaseObjectTest, RestsInsideTheOffsetAndFollowsBeyondIt) {
    ChaseObject* near = Follower({15.0f, 0.0f}, FollowType::OnPlayer);
    ChaseObject* far = Follower({25.0f, 0.0f}, FollowType::OnPlayer);
    // The offset is compared with the squared distance. 15 squared is 225 and stays under 400,
    // while 25 squared is 625 and exceeds it, so the resting radius is 20.
    near->followOffset = far->followOffset = 400.0f;
    Frames(1);
    EXPECT_EQ(At(near), (engine::Vec2{15.0f, 0.0f}));
    EXPECT_EQ(At(far), (engine::Vec2{}));
}

TEST_F(ChaseObjectTest, LimitsClampTheNextPosition) {
    PlaceHero({300.0f, -300.0f});
    ChaseObject* pet = Follower({}, FollowType::OnPlayer);
    pet->limited = true;
    pet->minlimitX = pet->minlimitY = -100.0f;
    pet->maxlimitX = pet->maxlimitY = 100.0f;
    Frames(1);
    EXPECT_EQ(At(pet), (engine::Vec2{100.0f, -100.0f}));
}

TEST_F(ChaseObjectTest, SideCopiesTheHerosFacingAndFreeFacesAwayFromTheHero) {
    // With speed 0 the followers stay where they are put, so just the facing changes.
    ChaseObject* side = Follower({-40.0f, 0.0f}, FollowType::Chase, 0.0f);
    side->syncDir = SyncDir::Side;
    ChaseObject* free = Follower({-40.0f, 0.0f}, FollowType::Chase, 0.0f);
    free->syncDir = SyncDir::Free;
    free->transform()->localScale = {2.0f, 3.0f};
    battle->facing = -2.0f;
    Frames(1);
    // Side takes the sign of the hero's facing, not its size: -2 gives -1. Free goes by position,
    // so being left of the hero gives -1; it drops the x scale of 2 and keeps the y scale of 3.
    EXPECT_EQ(side->transform()->localScale, (engine::Vec2{-1.0f, 1.0f}));
    EXPECT_EQ(free->transform()->localScale, (engine::Vec2{-1.0f, 3.0f}));
    battle->facing = 0.5f;
    free->transform()->SetPosition({40.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(side->transform()->localScale, (engine::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(free->transform()->localScale, (engine::Vec2{1.0f, 3.0f}));
}

TEST_F(ChaseObjectTest, AllDirWithoutABodyTurnsAtOnceToPointAwayFromTheHero) {
    ChaseObject* pet = Follower({0.0f, 40.0f}, FollowType::Chase, 0.0f);
    pet->syncDir = SyncDir::AllDir;
    Frames(1);
    // Straight up, the game's arctangent returns 1.57 and not half of pi, so the angle is about
    // 89.95 degrees.
    EXPECT_NEAR(pet->transform()->rotation(), 1.57f * 57.29578f, 1e-3f);
}

TEST_F(ChaseObjectTest, WithABodyMovesThroughPhysicsAndTurnsGradually) {
    ChaseObject* pet = Follower({0.0f, 40.0f}, FollowType::OnPlayer);
    pet->syncDir = SyncDir::AllDir;
    auto* body = pet->gameObject()->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by gravity or contacts, so its motion comes from the follower
    // alone.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    pet->gameObject()->AddComponent<engine::CircleCollider2D>();
    PlaceHero({60.0f, 0.0f});
    Steps(1);
    const float away = BattleMath::Atan2(40.0f, -60.0f) * BattleMath::kRadToDeg;
    // With a body, one step turns by 0.02 x 3 = 0.06 of the angle. That angle is about 146 degrees
    // here, so the first turn is about 8.8.
    EXPECT_NEAR(body->rotation(), away * 0.02f * 3.0f, 1e-3f);
    Steps(1);
    EXPECT_NEAR(body->position().x, 60.0f, 1e-3f);
    EXPECT_NEAR(body->position().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace battle_test
