/*
 * Hits enemies of a running battle and checks the damage they take, the style of the pop-up text,
 * the knock-back and the debuffs. Waves are held off and chances are forced to certain or
 * impossible, so the random rolls cannot change a result. Enemies are spawned from their table row
 * and given a moment to set up before they are used.
 */
#include <gtest/gtest.h>

#include "battle/BattleSettings.h"
#include "engine/render/TextRenderer.h"
#include "tests/battle/BattleHarness.h"

namespace battle_harness {
namespace {

constexpr float kNever = -1000.0f;  // a chance no roll reaches
constexpr float kAlways = 1000.0f;  // a chance every roll reaches

class EnemyControllerTest : public BattleTest {
protected:
    void SetUp() override {
        StartBattle();
        Manager().spawnCount = 1'000'000;
        // Critical hits are ruled out by default, and a test that wants one raises the chance
        // itself.
        Hero().AddBuffCritProb = kNever;
    }

    // An enemy far enough from the hero not to strike, set up and switched on.
    EnemyController* Ready(int id, engine::Vec2 at = {260.0f, 0.0f}) {
        EnemyController* enemy = Spawn(id, Hero().transform()->position() + at);
        Seconds(0.2f);
        return enemy;
    }

    // The text of the last damage pop-up switched on.
    const engine::TextRenderer* LastPopup() const {
        const engine::TextRenderer* last = nullptr;
        for (const engine::TextRenderer* label : engine::TextRenderer::Visible()) last = label;
        return last;
    }
};

TEST_F(EnemyControllerTest, ACriticalHitShowsItsRoundedDamageInTheCriticalStyle) {
    EnemyController* enemy = Ready(10);
    // Without defence the hit is changed by the critical factor alone.
    enemy->DEF = 0.0f;
    Hero().AddBuffCritProb = kAlways;
    Hero().stat.CritDMG = 0.0f;
    EXPECT_FLOAT_EQ(Hero().CriticalDMG(), 1.05f) << "1.05 with no critical damage bonus";
    const float before = enemy->Hp;
    enemy->TakeDamage(100.0f, 0.0f, false);
    // 100 x 1.05f is 104.99999 in 32-bit floats: the HP loses its whole part, the text rounds.
    EXPECT_FLOAT_EQ(before - enemy->Hp, 104.0f);
    const engine::TextRenderer* popup = LastPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text, "105");
    EXPECT_EQ(popup->color, battle_settings::kPopupTexts.critical.color);
    EXPECT_FLOAT_EQ(popup->fontSize, battle_settings::kPopupTexts.critical.size);
}

TEST_F(EnemyControllerTest, ABossResistingAnInstantKillShowsTheOrdinaryStyle) {
    Hero().InstantKillProb = kAlways;
    // The ordinary enemy comes first to prove that the forced chance really triggers an instant
    // kill, which makes the boss's plain style meaningful.
    Ready(10)->TakeDamage(1.0f, 0.0f, false);
    ASSERT_EQ(LastPopup()->color, battle_settings::kPopupTexts.instantKill.color);
    EnemyController* boss = Ready(15, {-260.0f, 0.0f});
    ASSERT_TRUE(boss->IsBattleBoss());
    boss->TakeDamage(40.0f, 0.0f, false);
    EXPECT_EQ(LastPopup()->color, battle_settings::kPopupTexts.normal.color);
    EXPECT_FLOAT_EQ(LastPopup()->fontSize, battle_settings::kPopupTexts.normal.size);
}

TEST_F(EnemyControllerTest, KnockBackPushesAwayFromTheHeroByItsPower) {
    EnemyController* enemy = Ready(2);
    enemy->DEF = 0.0f;
    const engine::Vec2 hero = Hero().transform()->position();
    const float before = (enemy->transform()->position() - hero).magnitude();
    Manager().Pause(true);  // no walking back in the meantime
    enemy->TakeDamage(1.0f, 10.0f, false);
    Seconds(0.2f);
    // The distance must grow by the full power of 10, so a push in a wrong direction fails too. It
    // also shows that the push plays out while the battle is paused.
    EXPECT_NEAR((enemy->transform()->position() - hero).magnitude(), before + 10.0f, 0.5f);
}

TEST_F(EnemyControllerTest, DebuffsApplyByTheirChance) {
    EnemyController* enemy = Ready(10);
    enemy->TakeDebuff(DebuffType::Stun, 0.0f, 0.0f, 1.0f);
    EXPECT_FALSE(enemy->pauseMove) << "probability 0 never applies";
    // The freeze holds the enemy even though the last argument is 0, and it has ended 2.2 s later.
    enemy->TakeDebuff(DebuffType::Freezing, 0.0f, 100.0f, 0.0f);
    EXPECT_TRUE(enemy->isFreezing);
    EXPECT_TRUE(enemy->pauseMove);
    Seconds(2.2f);
    EXPECT_FALSE(enemy->isFreezing);
    // Defence is removed so that the burn's 12 damage shows up whole in the HP, within the call
    // itself.
    enemy->DEF = 0.0f;
    const float before = enemy->Hp;
    enemy->TakeDebuff(DebuffType::Burn, 12.0f, 100.0f, 0.0f);
    EXPECT_FLOAT_EQ(before - enemy->Hp, 12.0f);
    EXPECT_TRUE(enemy->debuffDamage);
    Seconds(2.2f);
    EXPECT_FALSE(enemy->debuffDamage) << "the burn tint wears off";
}

}  // namespace
}  // namespace battle_harness
