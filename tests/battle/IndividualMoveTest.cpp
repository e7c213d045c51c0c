/*
 * Launches pooled clouds in a battle scene and checks how far a number of steps carries them,
 * which way they face and when they go back to the pool. Launch takes a copy from the pool that
 * MakePools fills in, and the tests then read its transform or active flag. At speed 100 a step
 * covers 10 * 100 * 0.02 = 20 units, the figure behind the distances used here.
 */
#include "battle/IndividualMove.h"

#include "battle/ObjectPoolManager.h"
#include "tests/battle/BattleTestScene.h"

namespace battle_test {
namespace {

class IndividualMoveTest : public BattleScene {
protected:
    ObjectPoolManager* pools = MakePools();

    ObjectPoolManager* MakePools() {
        auto* manager = world.CreateObject("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
        PooledObject pool;
        pool.PoolItemName = "Cloud";
        pool.itemTemplate = [](engine::GameObject& root) {
            auto* move = root.AddComponent<IndividualMove>();
            move->objectName = "Cloud";
            move->speed = 100.0f;
        };
        manager->objectPool.push_back(std::move(pool));
        return manager;
    }

    IndividualMove* Launch(MoveDir direction, engine::Vec2 at) {
        engine::GameObject* cloud = pools->PopFromPool("Cloud");
        cloud->transform().SetPosition(at);
        auto* move = cloud->GetComponent<IndividualMove>();
        move->moveDir = direction;
        // Switched on last, so the component starts with the new position and direction instead of
        // what the copy held before.
        cloud->SetActive(true);
        return move;
    }
};

TEST_F(IndividualMoveTest, AdvancesEvery002SecondsAndFacesItsWay) {
    IndividualMove* right = Launch(MoveDir::LeftToRight, {0.0f, 0.0f});
    IndividualMove* left = Launch(MoveDir::RightToLeft, {0.0f, 0.0f});
    IndividualMove* down = Launch(MoveDir::UpToDown, {0.0f, 0.0f});
    Steps(2);
    EXPECT_NEAR(right->transform()->position().x, 2 * 10.0f * 100.0f * 0.02f, 1e-3f);
    EXPECT_NEAR(left->transform()->position().x, -40.0f, 1e-3f);
    EXPECT_NEAR(down->transform()->position().y, -40.0f, 1e-3f);
    EXPECT_EQ(right->transform()->localScale, (engine::Vec2{-1.0f, 1.0f}));
    EXPECT_EQ(left->transform()->localScale, (engine::Vec2{1.0f, 1.0f}));
}

TEST_F(IndividualMoveTest, StandsStillWhilePaused) {
    IndividualMove* up = Launch(MoveDir::DownToUp, {0.0f, 0.0f});
    battle->paused = true;
    Steps(5);
    EXPECT_EQ(up->transform()->position(), (engine::Vec2{}));
}

TEST_F(IndividualMoveTest, GoesBackToItsPoolOnceOutsideTheBoxAroundTheHero) {
    PlaceHero({10000.0f, 0.0f});
    // At 20 units a step this cloud is 2790 to the right of the hero after one step and 2810 after
    // two; the other is 1740 above the hero after two steps and 1760 after three. The hero stands
    // far from the origin, so a box measured from the origin would not pass.
    IndividualMove* right = Launch(MoveDir::LeftToRight, {10000.0f + 2770.0f, 0.0f});
    IndividualMove* up = Launch(MoveDir::DownToUp, {10000.0f, 1700.0f});
    Steps(1);
    EXPECT_TRUE(right->gameObject()->activeSelf());
    Steps(1);
    EXPECT_FALSE(right->gameObject()->activeSelf());
    EXPECT_TRUE(up->gameObject()->activeSelf());
    Steps(1);
    EXPECT_FALSE(up->gameObject()->activeSelf());
    EXPECT_EQ(pools->GetPoolItem("Cloud")->ItemList.size(), 2u);
}

}  // namespace
}  // namespace battle_test
