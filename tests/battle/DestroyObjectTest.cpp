/*
 * Checks the ways a short-lived effect ends: by fading out, by a direct call, by leaving the
 * screen or by touching a listed tag. Each effect is popped from a small pool, configured and then
 * switched on. Afterwards the tests look at whether it is inactive and whether it is back among
 * the pool's idle copies.
 */
#include "battle/DestroyObject.h"

#include "battle/ObjectPoolManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera2D.h"
#include "tests/battle/BattleTestScene.h"

namespace battle_test {
namespace {

class DestroyObjectTest : public BattleScene {
protected:
    ObjectPoolManager* pools = MakePools();

    ObjectPoolManager* MakePools() {
        auto* manager = world.CreateObject("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
        PooledObject pool;
        pool.PoolItemName = "HitEffect";
        pool.itemTemplate = [](engine::GameObject& root) {
            auto* sprite = root.AddComponent<engine::SpriteRenderer>();
            // The alpha of 0.3 is deliberately partial, so a test can see it raised to 1 when the
            // effect is switched on.
            sprite->color = {0.2f, 0.4f, 0.6f, 0.3f};
            auto* destroy = root.AddComponent<DestroyObject>();
            destroy->poolName = "HitEffect";
            destroy->sprite = sprite;
        };
        manager->objectPool.push_back(std::move(pool));
        return manager;
    }

    DestroyObject* Effect(engine::Vec2 at, void (*configure)(DestroyObject&)) {
        engine::GameObject* effect = pools->PopFromPool("HitEffect");
        effect->transform().SetPosition(at);
        // The settings are applied before the object is activated, because switching on already
        // starts the effect with them.
        configure(*effect->GetComponent<DestroyObject>());
        effect->SetActive(true);
        return effect->GetComponent<DestroyObject>();
    }
    // A popped copy is not in ItemList, so finding it there means that it was returned.
    bool Idle(const DestroyObject* effect) const {
        for (const auto& item : pools->GetPoolItem("HitEffect")->ItemList) {
            if (item == effect->gameObject()) return true;
        }
        return false;
    }
};

TEST_F(DestroyObjectTest, ShowsFullyForItsTimeThenFadesAndGoesBackToThePool) {
    DestroyObject* effect = Effect({}, [](DestroyObject& d) {
        d.showTime = 0.5f;
        d.fadeoutSpeed = 2.0f;
    });
    EXPECT_EQ(effect->sprite->color, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    // 24 steps make 0.48 s, just short of the 0.5 s show time.
    Steps(24);
    EXPECT_FLOAT_EQ(effect->sprite->color.a, 1.0f);
    Steps(13);
    // Of the 37 steps so far, 25 fill the show time and 12 fade by 0.02 x 2 = 0.04 each, leaving
    // an alpha of 0.52.
    EXPECT_NEAR(effect->sprite->color.a, 1.0f - 12 * 0.02f * 2.0f, 1e-4f);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    // These bring the fade to 25 steps, and 25 x 0.04 takes the alpha down to 0.
    Steps(13);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(Idle(effect));
}

TEST_F(DestroyObjectTest, JustSetActiveFalseSwitchesOffWithoutReturning) {
    DestroyObject* effect = Effect({}, [](DestroyObject& d) { d.justSetActiveFalse = true; });
    effect->Destroy();
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_FALSE(Idle(effect));
}

TEST_F(DestroyObjectTest, LeavingTheScreenReturnsIt) {
    world.CreateObject("Main Camera")->AddComponent<engine::Camera2D>();
    DestroyObject* inside = Effect({300.0f, 150.0f}, [](DestroyObject& d) { d.isVisibleDestroy = true; });
    // The two positions bracket the right edge of the view, which lies between x 300 and x 330.
    // The later move to y -190 tests the lower edge.
    DestroyObject* outside = Effect({330.0f, 0.0f}, [](DestroyObject& d) { d.isVisibleDestroy = true; });
    Frames(2);
    EXPECT_TRUE(inside->gameObject()->activeSelf());
    EXPECT_FALSE(outside->gameObject()->activeSelf());
    inside->transform()->SetPosition({0.0f, -190.0f});
    Frames(1);
    EXPECT_FALSE(inside->gameObject()->activeSelf());
}

TEST_F(DestroyObjectTest, OnlyTriggersOfAListedTagReturnIt) {
    DestroyObject* effect = Effect({}, [](DestroyObject& d) { d.colliderNames = {"Wall", "Weapon"}; });
    auto* body = effect->gameObject()->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    effect->gameObject()->AddComponent<engine::CircleCollider2D>()->SetTrigger(true);
    // The other object appears at the origin, where the effect also sits, so the two overlap at
    // once. It is destroyed afterwards so that the next touch is judged on its own.
    auto touch = [&](const char* tag) {
        engine::GameObject* other = world.CreateObject(tag);
        other->tag = tag;
        other->AddComponent<engine::Rigidbody2D>();
        other->AddComponent<engine::CircleCollider2D>()->SetTrigger(true);
        Steps(2);
        engine::Destroy(other);
    };
    touch("Enemy");
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    // "Weapon" is the second entry of the list, so a match must not depend on the first.
    touch("Weapon");
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_TRUE(Idle(effect));
}

}  // namespace
}  // namespace battle_test
