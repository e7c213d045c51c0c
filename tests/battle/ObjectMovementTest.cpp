/*
 * Slides an object over a set distance from a start point and compares where it ends up after a
 * number of steps. Slider returns an inactive object so that a test can finish the settings first;
 * activating it begins a run. A step advances progress by moveSpeed * 0.02, and progress 1 is the
 * end of the slide.
 */
#include "battle/ObjectMovement.h"

#include "tests/battle/BattleTestScene.h"

namespace battle_test {
namespace {

class ObjectMovementTest : public BattleScene {
protected:
    ObjectMovement* Slider(Direction direction, float moveSpeed) {
        engine::GameObject* object = world.CreateObject("Slide", nullptr, false);
        auto* movement = object->AddComponent<ObjectMovement>();
        movement->direction = direction;
        movement->distance = 100.0f;
        movement->moveSpeed = moveSpeed;
        movement->startPos = {10.0f, 20.0f};
        return movement;
    }
    static engine::Vec2 At(const ObjectMovement* movement) { return movement->transform()->position(); }
};

TEST_F(ObjectMovementTest, EachDirectionEndsAtStartPlusItsSlideDiagonalsUnnormalised) {
    struct Case {
        Direction direction;
        engine::Vec2 end;
    };
    // The start is (10, 20) and the distance 100. Diagonals apply the full 100 to both axes, so
    // Diagonal_UR ends at (110, 120), about 141 units away.
    const Case cases[] = {
        {Direction::Up, {10.0f, 120.0f}},         {Direction::Down, {10.0f, -80.0f}},
        {Direction::Left, {-90.0f, 20.0f}},       {Direction::Right, {110.0f, 20.0f}},
        {Direction::Diagonal_UR, {110.0f, 120.0f}}, {Direction::Diagonal_UL, {-90.0f, 120.0f}},
        {Direction::Diagonal_DR, {110.0f, -80.0f}}, {Direction::Diagonal_DL, {-90.0f, -80.0f}},
    };
    for (const Case& c : cases) {
        // Speed 30 adds 0.6 per step, so the second step would overshoot to 1.2; the exact end
        // position shows that progress is capped.
        ObjectMovement* movement = Slider(c.direction, 30.0f);
        movement->gameObject()->SetActive(true);
        Steps(3);
        EXPECT_EQ(At(movement), c.end) << static_cast<int>(c.direction);
    }
}

TEST_F(ObjectMovementTest, FollowsTheCurveEvery002SecondsAndStopsAtTheEnd) {
    ObjectMovement* movement = Slider(Direction::Right, 5.0f);
    // Speed 5 gives progress 0.1 after one step. The curve climbs to 1 by time 0.5, so it reads
    // 0.2 there and x is 30. After five steps it reaches 1 and the object is already at the end.
    movement->curve = {{.time = 0.0f, .value = 0.0f}, {.time = 0.5f, .value = 1.0f}, {.time = 1.0f, .value = 1.0f}};
    movement->gameObject()->SetActive(true);
    Steps(1);
    EXPECT_NEAR(At(movement).x, 10.0f + 100.0f * 0.2f, 1e-3f);
    Steps(4);
    EXPECT_NEAR(At(movement).x, 110.0f, 1e-3f);
    Steps(6);
    // The run is over after eleven steps, so nothing may write the position any more and the
    // object stays where it is put.
    movement->transform()->SetPosition({0.0f, 0.0f});
    Steps(3);
    EXPECT_EQ(At(movement), (engine::Vec2{}));
}

TEST_F(ObjectMovementTest, StartHereRemembersThePlacementAndEveryRunBeginsThere) {
    ObjectMovement* movement = Slider(Direction::Down, 50.0f);
    movement->setStartPosHere = true;
    movement->transform()->SetPosition({-5.0f, -5.0f});
    movement->gameObject()->SetActive(true);
    Steps(2);
    EXPECT_EQ(At(movement), (engine::Vec2{-5.0f, -105.0f}));

    movement->gameObject()->SetActive(false);
    // The place remembered from the first activation wins over this new one. Speed 2.5 gives
    // progress 0.05, which is 5 units down from (-5, -5).
    movement->transform()->SetPosition({300.0f, 300.0f});
    movement->moveSpeed = 2.5f;
    movement->gameObject()->SetActive(true);
    Steps(1);
    EXPECT_NEAR(At(movement).x, -5.0f, 1e-4f);
    EXPECT_NEAR(At(movement).y, -5.0f - 100.0f * 0.05f, 1e-3f);
}

TEST_F(ObjectMovementTest, DirRecomputesTheSlide) {
    ObjectMovement* movement = Slider(Direction::Up, 50.0f);
    movement->gameObject()->SetActive(true);
    Steps(2);
    movement->Dir(Direction::Left);
    // Switching off and on begins a new run from startPos, now with the recomputed slide.
    movement->gameObject()->SetActive(false);
    movement->gameObject()->SetActive(true);
    Steps(2);
    EXPECT_EQ(At(movement), (engine::Vec2{-90.0f, 20.0f}));
}

}  // namespace
}  // namespace battle_test
