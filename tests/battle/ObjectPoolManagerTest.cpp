/*
 * Exercises the named object pools: filling them at start, handing copies out, taking them back
 * and answering unknown names. Tests add their pools first and then call StartPools, whose frame
 * lets the manager create the copies. Copies that carry a PoolableSkill are kept in skillList and
 * use PopSkill and PushSkill, while the others are kept in ItemList.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/ObjectPoolManager.h"
#include "engine/core/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Empty on purpose: its base class alone decides that a pool fills skillList.
class SkillMarker : public PoolableSkill {};

class ObjectPoolTest : public ::testing::Test {
protected:
    engine::World world;
    ObjectPoolManager* manager = world.CreateObject("ObjectPoolManager")->AddComponent<ObjectPoolManager>();

    PooledObject& AddPool(std::string name, int count, engine::Prefab prefab = {}) {
        PooledObject pool;
        pool.PoolItemName = std::move(name);
        pool.poolCount = count;
        pool.itemTemplate = std::move(prefab);
        manager->objectPool.push_back(std::move(pool));
        // Use the reference right away, as adding another pool may move the stored ones.
        return manager->objectPool.back();
    }

    void StartPools() { world.Frame(kFrame); }
};

TEST_F(ObjectPoolTest, StartCreatesNamedSwitchedOffCopiesUnderTheManagerOrTheSetParent) {
    engine::GameObject* holder = world.CreateObject("Holder");
    AddPool("ExpWhite", 3);
    AddPool("HitEffect", 2).parent = holder;
    StartPools();

    const PooledObject& gems = manager->objectPool[0];
    ASSERT_EQ(gems.ItemList.size(), 3u);
    for (const engine::ObjectHandle& gem : gems.ItemList) {
        EXPECT_EQ(gem->name, "ExpWhite");
        EXPECT_FALSE(gem->activeSelf());
        EXPECT_EQ(gem->transform().parent(), manager->transform());
    }
    // A pool set up without a parent has the manager's object filled in as its parent.
    EXPECT_EQ(gems.parent.get(), manager->gameObject());
    EXPECT_EQ(manager->objectPool[1].ItemList.front()->transform().parent(), &holder->transform());
}

TEST_F(ObjectPoolTest, TemplatesWithASkillFillTheSkillList) {
    AddPool("FireBall", 2, [](engine::GameObject& root) { root.AddComponent<SkillMarker>(); });
    StartPools();
    const PooledObject& pool = manager->objectPool[0];
    // A copy goes into one list only, so the plain list stays empty here.
    EXPECT_TRUE(pool.ItemList.empty());
    ASSERT_EQ(pool.skillList.size(), 2u);

    PoolableSkill* skill = manager->PopSkill("FireBall");
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->gameObject()->name, "FireBall");
    skill->gameObject()->SetActive(true);
    EXPECT_TRUE(manager->PushSkill("FireBall", skill));
    EXPECT_FALSE(skill->gameObject()->activeSelf());
    EXPECT_EQ(pool.skillList.back().get(), skill);
}

TEST_F(ObjectPoolTest, HandsOutFirstInFirstOutAndGrowsWhenEmpty) {
    AddPool("ExpRed", 2);
    StartPools();
    engine::GameObject* first = manager->PopFromPool("ExpRed");
    engine::GameObject* second = manager->PopFromPool("ExpRed");
    // Both prepared copies are out, so this pop has to create a third. It comes back inactive and
    // named like the others, so callers need not tell it apart.
    engine::GameObject* grown = manager->PopFromPool("ExpRed");
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, first);
    EXPECT_NE(grown, second);
    EXPECT_EQ(grown->name, "ExpRed");
    EXPECT_FALSE(grown->activeSelf());

    // Returned in an order that is neither that of creation nor its reverse. First in, first out
    // gives second, grown, first; a stack would give first, grown, second.
    manager->PushToPool("ExpRed", second);
    manager->PushToPool("ExpRed", grown);
    manager->PushToPool("ExpRed", first);
    EXPECT_EQ(manager->PopFromPool("ExpRed"), second);
    EXPECT_EQ(manager->PopFromPool("ExpRed"), grown);
    EXPECT_EQ(manager->PopFromPool("ExpRed"), first);
}

TEST_F(ObjectPoolTest, ACopyReturnedTwiceIsHandedOutOnce) {
    AddPool("Projectile", 0);
    StartPools();
    engine::GameObject* arrow = manager->PopFromPool("Projectile");
    manager->PushToPool("Projectile", arrow);
    // The second push must not queue the copy again, or two callers would end up holding the same
    // object. The pool starts with no copies, so the second pop below has to create a new one.
    manager->PushToPool("Projectile", arrow);
    EXPECT_EQ(manager->PopFromPool("Projectile"), arrow);
    EXPECT_NE(manager->PopFromPool("Projectile"), arrow);
}

TEST_F(ObjectPoolTest, PushingParksUnderTheGivenParentOrTheManagerOrStaysPut) {
    AddPool("LootBox", 1);
    StartPools();
    engine::GameObject* field = world.CreateObject("Field");
    engine::GameObject* box = manager->PopFromPool("LootBox");
    box->transform().SetParent(&field->transform());
    box->SetActive(true);

    // Leaving out the third argument keeps the current parent, while an explicit nullptr moves the
    // copy under the manager. The two calls are therefore not interchangeable.
    EXPECT_TRUE(manager->PushToPool("LootBox", box));
    EXPECT_EQ(box->transform().parent(), &field->transform());
    EXPECT_FALSE(box->activeSelf());

    engine::GameObject* shelf = world.CreateObject("Shelf");
    // The pool holds just this one copy, so the pop returns box again and the checks can go on
    // using that pointer.
    EXPECT_TRUE(manager->PushToPool("LootBox", manager->PopFromPool("LootBox"), &shelf->transform()));
    EXPECT_EQ(box->transform().parent(), &shelf->transform());
    EXPECT_TRUE(manager->PushToPool("LootBox", manager->PopFromPool("LootBox"), nullptr));
    EXPECT_EQ(box->transform().parent(), manager->transform());
}

TEST_F(ObjectPoolTest, AnUnknownNameWarnsAndEveryOperationDoesNothing) {
    AddPool("HPPotion", 1);
    StartPools();
    engine::GameObject* potion = manager->PopFromPool("HPPotion");
    potion->SetActive(true);

    testing::internal::CaptureStderr();
    // Names are case sensitive, so HpPotion does not match HPPotion. The six calls must write one
    // warning each and leave the active potion untouched.
    EXPECT_EQ(manager->GetPoolItem("HpPotion"), nullptr);
    EXPECT_EQ(manager->PopFromPool("HpPotion"), nullptr);
    EXPECT_FALSE(manager->PushToPool("HpPotion", potion));
    EXPECT_FALSE(manager->PushToPool("HpPotion", potion, nullptr));
    EXPECT_EQ(manager->PopSkill("HpPotion"), nullptr);
    // The null skill does no harm here because the name is not found.
    EXPECT_FALSE(manager->PushSkill("HpPotion", nullptr));
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(potion->activeSelf());
    const std::string line = "HpPotion is there's no matched pool list.\n";
    std::string expected;
    for (int i = 0; i < 6; ++i) expected += line;
    EXPECT_EQ(log, expected);
}

TEST_F(ObjectPoolTest, InstanceFindsTheSceneManagerOrCreatesOne) {
    EXPECT_EQ(ObjectPoolManager::Instance(), manager);
    engine::Destroy(manager->gameObject());
    // The frame lets the destruction take effect before Instance searches again.
    world.Frame(kFrame);
    ObjectPoolManager* created = ObjectPoolManager::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name, "ObjectPoolManager");
}

}  // namespace
