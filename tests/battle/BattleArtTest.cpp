/*
 * Builds the shared object pools in a small test world and checks the copies they hand out.
 * Pick-ups are compared with the settings table row by row, and a hit effect is followed until it
 * is back in its pool.
 */
#include "battle/BattleArt.h"

#include "battle/MagneticAnim.h"
#include "battle/ObjectPoolManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/BattleTestScene.h"

namespace battle_test {
namespace {

class BattleArtTest : public BattleScene {
protected:
    ObjectPoolManager* pools = MakePools();

    ObjectPoolManager* MakePools() {
        auto* manager = world.CreateObject("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
        // The pools are added before the zero-length frame that starts the manager, so they are in
        // place when its start-up code runs.
        BattleArt::AddSharedPools(*manager);
        StartBehaviours();
        return manager;
    }
};

TEST_F(BattleArtTest, PickUpsAreTaggedMagneticTriggersNamedAfterTheirPool) {
    for (const auto& pickUp : battle_settings::kPickUpPools) {
        const PooledObject* pool = pools->GetPoolItem(pickUp.name);
        ASSERT_NE(pool, nullptr);
        // The size is compared before a copy is popped, because ItemList holds just the idle
        // copies.
        EXPECT_EQ(static_cast<int>(pool->ItemList.size()), pickUp.count);
        engine::GameObject* copy = pools->PopFromPool(pickUp.name);
        EXPECT_EQ(copy->tag, pickUp.name);
        EXPECT_NE(copy->GetComponent<MagneticAnim>(), nullptr);
        EXPECT_TRUE(copy->GetComponent<engine::CircleCollider2D>()->isTrigger());
        EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sprite, pickUp.sprite);
    }
}

TEST_F(BattleArtTest, EffectsReturnToTheirPoolByThemselves) {
    engine::GameObject* spark = pools->PopFromPool("HitEffect");
    // Counted after the pop, so the returned spark makes it one larger. The 30 steps below cover
    // 0.6 s.
    const size_t idle = pools->GetPoolItem("HitEffect")->ItemList.size();
    spark->SetActive(true);
    Steps(30);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(pools->GetPoolItem("HitEffect")->ItemList.size(), idle + 1);
}

}  // namespace
}  // namespace battle_test
