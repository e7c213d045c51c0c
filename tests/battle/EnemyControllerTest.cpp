#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "battle/BattleSettings.h"
#include "battle/PathGrid.h"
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

    int ActiveInPool(std::string_view pool) {
        int active = 0;
        for (engine::Transform* child : Pools().transform()->children()) {
            if (child->gameObject().name == pool && child->gameObject().activeSelf()) ++active;
        }
        return active;
    }

    // A point of the field whose nearest grid node is blocked by an obstacle.
    std::optional<engine::Vec2> UnwalkablePoint() {
        const engine::GridGraph& graph = Manager().pathGrid->graph();
        for (int i = 0; i < graph.NodeCount(); ++i) {
            const engine::GridNode node = graph.NodeAt(i);
            if (!node.walkable && (node.position - Hero().transform()->position()).magnitude() > 120.0f) {
                return node.position;
            }
        }
        return std::nullopt;
    }
};

TEST_F(EnemyControllerTest, DefenceSoftensAndTheDamageIsTruncated) {
    struct Case {
        float def;
        float dmg;
        float lost;
    };
    const Case cases[] = {{0.0f, 37.9f, 37.0f}, {1000.0f, 100.0f, 50.0f}, {1000.0f, 99.0f, 49.0f},
                          {3000.0f, 10.0f, 2.0f}};
    for (const Case& c : cases) {
        EnemyController* enemy = Ready(10);
        enemy->DEF = c.def;
        const float before = enemy->Hp;
        enemy->TakeDamage(c.dmg, 0.0f, false);
        EXPECT_FLOAT_EQ(before - enemy->Hp, c.lost) << "DEF " << c.def << " damage " << c.dmg;
        Seconds(0.5f);
    }
}

TEST_F(EnemyControllerTest, ACriticalHitMultipliesByTheHerosCriticalDamage) {
    EnemyController* enemy = Ready(10);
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

TEST_F(EnemyControllerTest, InstantKillsFellRegularsButNeverABossOfTheBattle) {
    Hero().InstantKillProb = kAlways;
    EnemyController* regular = Ready(10);
    regular->TakeDamage(1.0f, 0.0f, false);
    EXPECT_EQ(regular->Hp, 0.0f);
    EXPECT_FLOAT_EQ(regular->damage, 99999.0f);
    EXPECT_EQ(LastPopup()->color, battle_settings::kPopupTexts.instantKill.color);

    EnemyController* boss = Ready(15, {-260.0f, 0.0f});
    ASSERT_TRUE(boss->IsBattleBoss());
    boss->DEF = 0.0f;
    const float before = boss->Hp;
    boss->TakeDamage(40.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(before - boss->Hp, 40.0f);
    EXPECT_EQ(LastPopup()->color, battle_settings::kPopupTexts.normal.color)
        << "a boss resisting shows the ordinary style";
}

TEST_F(EnemyControllerTest, HitsArrivingWhileOneIsHandledAreIgnored) {
    for (int id : {2, 15}) {  // a knocked-back enemy, and a boss that waits 0.3 s instead
        EnemyController* enemy = Ready(id, {id == 2 ? 260.0f : -260.0f, 0.0f});
        enemy->DEF = 0.0f;
        const float before = enemy->Hp;
        enemy->TakeDamage(10.0f, 10.0f, false);
        enemy->TakeDamage(10.0f, 10.0f, false);
        harness.Frames(2);
        enemy->TakeDamage(10.0f, 10.0f, false);
        EXPECT_FLOAT_EQ(before - enemy->Hp, 10.0f) << "enemy " << id;
        Seconds(0.4f);
        enemy->TakeDamage(10.0f, 10.0f, false);
        EXPECT_FLOAT_EQ(before - enemy->Hp, 20.0f) << "enemy " << id;
    }
}

TEST_F(EnemyControllerTest, KnockBackPushesAwayFromTheHeroByItsPower) {
    EnemyController* enemy = Ready(2);
    enemy->DEF = 0.0f;
    const engine::Vec2 hero = Hero().transform()->position();
    const float before = (enemy->transform()->position() - hero).magnitude();
    Manager().Pause(true);  // no walking back in the meantime
    enemy->TakeDamage(1.0f, 10.0f, false);
    Seconds(0.2f);
    EXPECT_NEAR((enemy->transform()->position() - hero).magnitude(), before + 10.0f, 0.5f);
}

TEST_F(EnemyControllerTest, AnEnemyDyingOnAnUnwalkableSpotDropsNothing) {
    const auto blocked = UnwalkablePoint();
    ASSERT_TRUE(blocked) << "the field around the hero has obstacles";
    Hero().AddLootProb = kAlways;
    Hero().InstantKillProb = kAlways;
    EnemyController* onGround = Ready(0, {200.0f, 200.0f});
    ASSERT_TRUE(Manager().pathGrid->IsWalkable(onGround->transform()->position()));
    onGround->TakeDamage(1.0f, 0.0f, false);
    Seconds(1.2f);
    EXPECT_EQ(ActiveInPool("LootBox"), 1);

    EnemyController* onRock = Ready(1);
    onRock->transform()->SetPosition(*blocked);
    harness.Frames(1);
    onRock->transform()->SetPosition(*blocked);
    onRock->TakeDamage(1.0f, 0.0f, false);
    Seconds(1.2f);
    EXPECT_EQ(ActiveInPool("LootBox"), 1);
    EXPECT_EQ(Manager().enemyCount, 2) << "the kill still counts";
}

TEST_F(EnemyControllerTest, OnlyTheFinalBossOfTheSpawnDifficultyEndsTheBattle) {
    Hero().InstantKillProb = kAlways;
    struct Case {
        int id;
        bool ends;
    };
    for (const Case c : {Case{21, false}, Case{27, false}, Case{20, false}, Case{16, true}}) {
        EnemyController* enemy = Ready(c.id, {0.0f, 260.0f});
        enemy->DEF = 0.0f;
        while (enemy->Hp > 0.0f) {
            enemy->TakeDamage(1e9f, 0.0f, false);
            Seconds(0.4f);
        }
        Seconds(1.2f);
        EXPECT_EQ(Manager().isResultShown(), c.ends) << "enemy " << c.id;
        EXPECT_EQ(Manager().killBoss, c.ends) << "enemy " << c.id;
    }
}

TEST_F(EnemyControllerTest, DebuffsApplyByTheirChance) {
    EnemyController* enemy = Ready(10);
    enemy->TakeDebuff(DebuffType::Stun, 0.0f, 0.0f, 1.0f);
    EXPECT_FALSE(enemy->pauseMove) << "probability 0 never applies";
    enemy->TakeDebuff(DebuffType::Freezing, 0.0f, 100.0f, 0.0f);
    EXPECT_TRUE(enemy->isFreezing);
    EXPECT_TRUE(enemy->pauseMove);
    Seconds(2.2f);
    EXPECT_FALSE(enemy->isFreezing);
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
