// The aura swords, the barrier and the hero's arrow.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "skills/AuraSword.h"
#include "skills/AuraSwordChild.h"
#include "skills/Barrier.h"
#include "tests/skills/SkillsFixture.h"

namespace skills_test {
namespace {

class SpecialSkillsTest : public SkillsTest {
protected:
    AuraSword& Aura() { return *harness.world->FindObjectOfType<AuraSword>(); }
    engine::Collider2D* ColliderOf(EnemyController& enemy) {
        return enemy.gameObject()->GetComponent<engine::Collider2D>();
    }
};

TEST_F(SpecialSkillsTest, ADashThatCutsSeveralEnemiesCostsOneCount) {
    HeroStandsBy();
    AuraSwordChild& sword = *Aura().child.front();
    sword.gameObject()->SetActive(true);
    sword.StartAttack();
    EnemyController* first = Ready(0, {300.0f, 0.0f});
    EnemyController* second = Ready(0, {300.0f, 30.0f});
    sword.OnTriggerEnter2D(ColliderOf(*first));
    sword.OnTriggerEnter2D(ColliderOf(*second));
    // Two enemies were cut in one dash, so one count is gone and not two, which would leave 3.
    EXPECT_EQ(sword.attackCount, 4);
    // The target follows the latest enemy touched.
    EXPECT_EQ(sword.targetEnemy.get(), second);
}

TEST_F(SpecialSkillsTest, TheSwordsGoOnlyWithAFullDialWhichRefillsAfterTheLastSword) {
    HeroStandsBy();
    AuraSword& aura = Aura();
    aura.coolDown = 2.0f;
    ASSERT_TRUE(aura.IsReady());
    // The launch sends three swords and empties the dial in the same call, so the second launch
    // finds it at 0 and adds none.
    aura.TestButton(3);
    EXPECT_EQ(aura.quantityCheck, 3);
    EXPECT_EQ(aura.castTime, 0.0f);
    aura.TestButton(3);
    EXPECT_EQ(aura.quantityCheck, 3) << "a launch with the dial empty does nothing";
    Seconds(3.0f);
    EXPECT_EQ(aura.castTime, 0.0f) << "no refill while swords are out";
    for (const auto& sword : aura.child) {
        // Setting the count to 0 ends the swords that are out without waiting for them to use up
        // their attacks.
        if (sword && sword->gameObject()->activeSelf()) sword->attackCount = 0;
    }
    Seconds(0.2f);
    EXPECT_EQ(aura.quantityCheck, 0);
    // The refill takes the coolDown of 2 s and starts only once the last sword is back, so 2.5 s
    // covers it.
    Seconds(2.5f);
    EXPECT_TRUE(aura.IsReady());
}

TEST_F(SpecialSkillsTest, ABlowLargerThanTheBarrierPassesOnlyTheExcess) {
    // A dodged blow would leave both HP and barrier untouched, so evasion is ruled out.
    Hero().stat.EvadeProb = battle_rules::kNever;
    Hold(kBarrier);
    Seconds(0.1f);
    auto* barrier = dynamic_cast<Barrier*>(Hero().barrier.get());
    ASSERT_NE(barrier, nullptr) << "the barrier skill casts at once";
    // The first blow of 20 leaves the barrier 10 of its 30. The second blow of 25 uses up those
    // 10, and the remaining 15 reach the hero.
    barrier->Hp = 30.0f;
    const float hp = Hero().HP = Hero().MaxHp;
    Hero().TakeDamage(20.0f);
    EXPECT_EQ(Hero().HP, hp) << "absorbed";
    Hero().TakeDamage(25.0f);
    EXPECT_EQ(Hero().HP, hp - 15.0f) << "only what broke through";
    Seconds(1.0f);
    EXPECT_FALSE(Hero().barrier) << "a broken barrier ends";
}

TEST_F(SpecialSkillsTest, TheBarrierReflectsAtLevelEight) {
    Hold(kBarrier, 8);
    // Hold casts the barrier as soon as the skill is acquired, while it is still at level 1, so a
    // cast at level 8 is made explicitly.
    Caster(kBarrier).CastSpell(1);
    ASSERT_TRUE(Hero().barrier);
    EXPECT_TRUE(Hero().barrier->Reflects());
}

}  // namespace
}  // namespace skills_test
