// Skill objects on the field: bounces and splits, debuff damage, lines of fire, the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/BattleMath.h"
#include "engine/physics/Collider2D.h"
#include "tests/skills/SkillsFixture.h"

namespace skills_test {
namespace {

// Most tests here take a skill object straight from its pool, without a caster. Where a skill
// flies towards a point, targetPos is set before SkillInit, and the direction signs can be read
// right after that call.
class SkillControllerTest : public SkillsTest {
protected:
    engine::Vec2 HeroAt() { return Hero().transform()->position(); }
    engine::Collider2D* ColliderOf(EnemyController& enemy) {
        return enemy.gameObject()->GetComponent<engine::Collider2D>();
    }
};

TEST_F(SkillControllerTest, BouncesAreTheLifetimeTruncatedToAWholeNumber) {
    SkillController& cutter = Take("WindCutter", HeroAt());
    cutter.Through = false;
    cutter.targetPos = HeroAt() + engine::Vec2{1.0f, 1.0f};
    // The third argument is the lifetime. For a blade that does not pass through, 2.9 becomes a
    // count of 2 bounces, not 3.
    cutter.SkillInit(10.0f, 1.0f, 2.9f, 0.0f, 0.0f, 1);
    EXPECT_NEAR(cutter.maintainTime, 2.0f, 0.02f) << "2 bounces; the countdown has run its first frame";
    // The target lies up and to the right of the hero, so both direction signs start at +1.
    EXPECT_EQ(cutter.checkXDir, 1);
    EXPECT_EQ(cutter.checkYDir, 1);
    Seconds(12.0f);
    EXPECT_FALSE(cutter.gameObject()->activeSelf()) << "two bounces (and the lifetime) end it";
}

TEST_F(SkillControllerTest, AtLevelEightTheFirstBounceSplitsIntoThreeBladesThatLeaveTheScreen) {
    // The blade starts close to the right edge and flies right and slightly up, so its first
    // bounce comes within the two frames below.
    SkillController& cutter = Take("WindCutterEvo", HeroAt() + engine::Vec2{305.0f, 0.0f});
    cutter.Through = false;
    cutter.targetPos = cutter.transform()->position() + engine::Vec2{1.0f, 0.2f};
    cutter.SkillInit(10.0f, 1.0f, 5.0f, 0.0f, 0.0f, 8);
    harness.Frames(2);
    EXPECT_FALSE(cutter.gameObject()->activeSelf()) << "the splitting blade hides";
    // Out lists active objects only, so the hidden blade is not counted among the three.
    std::vector<SkillController*> copies = Out("WindCutterEvo");
    ASSERT_EQ(copies.size(), 3u);
    std::vector<int> ySenses;
    for (SkillController* copy : copies) {
        EXPECT_TRUE(copy->Through);
        EXPECT_EQ(copy->level, 7) << "copies never split again";
        EXPECT_EQ(copy->checkXDir, -1) << "all turn back from the right edge";
        ySenses.push_back(copy->checkYDir);
    }
    // The order in which the copies are found is not part of the rule, so the senses are sorted
    // before the comparison.
    std::sort(ySenses.begin(), ySenses.end());
    EXPECT_EQ(ySenses, (std::vector<int>{-1, 0, 1}));
    Seconds(6.0f);
    EXPECT_TRUE(Out("WindCutterEvo").empty()) << "they leave the screen instead of bouncing";
}

TEST_F(SkillControllerTest, APercentDebuffHalvesTheDamageOnEveryEnemyItTouches) {
    HeroStandsBy();
    // A random critical hit would upset the ratios between the hits, so they are ruled out.
    Hero().stat.CritProb = battle_rules::kNever;
    SkillController& area = Take("Blizzard", HeroAt() + engine::Vec2{200.0f, 0.0f});
    area.SkillInit(100.0f, 1.0f, 5.0f, 0.0f, 0.0f, 1);
    area.debuffAttack = true;
    area.debuffType = DebuffType::None;
    area.modifierDamage = ModifierDamage::Percent;
    area.debuffDamage = 50.0f;
    std::vector<float> dealt;
    for (int i = 0; i < 3; ++i) {
        EnemyController* enemy = Ready(0, {-200.0f, 40.0f * static_cast<float>(i)});
        // Without defence the damage arrives in proportion, and the large HP keeps the enemy alive
        // so that the whole hit can be read from the difference.
        enemy->DEF = 0.0f;
        enemy->MaxHP = enemy->Hp = 1e6f;
        const float before = enemy->Hp;
        // The contact is reported by calling the handler directly, so each enemy is touched at a
        // known moment and in a known order.
        area.OnTriggerEnter2D(ColliderOf(*enemy));
        Seconds(0.1f);
        dealt.push_back(before - enemy->Hp);
    }
    // Each of the three contacts halves the damage of the area itself: 100 to 50, 25 and then
    // 12.5. Later enemies are therefore hit for less, which the ratios below show.
    EXPECT_EQ(area.damage, 12.5f);
    ASSERT_EQ(dealt.size(), 3u);
    EXPECT_NEAR(dealt[1] / dealt[0], 0.5f, 0.02f);
    EXPECT_NEAR(dealt[2] / dealt[1], 0.5f, 0.02f);
}

TEST_F(SkillControllerTest, ALineOfFireLaysTwelvePillarsThirtyUnitsApartEveryCast) {
    // The second cast checks that the line is again laid in full, with twelve pillars counted from
    // its own start.
    for (int cast = 0; cast < 2; ++cast) {
        const engine::Vec2 start = HeroAt();
        SkillController& road = Take("FlameRoad", start);
        road.targetPos = start + engine::Vec2{100.0f, 0.0f};
        road.SkillInit(5.0f, 1.0f, 3.0f, 0.0f, 0.0f, 1);
        // Long enough for the twelfth pillar to be laid, yet shorter than the lifetime of 3 s, so
        // the first one still stands when they are counted.
        Seconds(2.6f);
        std::vector<float> xs;
        for (SkillController* pillar : Out("FlameRoad")) xs.push_back(pillar->transform()->position().x - start.x);
        std::sort(xs.begin(), xs.end());
        ASSERT_EQ(xs.size(), 12u) << "cast " << cast;
        // The first pillar stands one step ahead of the start, not on it: 30, 60 and so on up to
        // 360.
        for (size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], 30.0f * static_cast<float>(k + 1), 0.01f);
        EXPECT_FALSE(road.gameObject()->activeSelf()) << "the spawner hides after the twelfth";
        // The pillars have to be gone before the next cast, or they would be counted with it.
        Seconds(6.0f);
        EXPECT_TRUE(Out("FlameRoad").empty());
    }
}

TEST_F(SkillControllerTest, WhileTheBattleIsPausedNothingMovesCountsDownOrFades) {
    SkillController& bolt = Take("MagicBolt", HeroAt());
    bolt.targetPos = HeroAt() + engine::Vec2{0.0f, 100.0f};
    bolt.SkillInit(5.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1);
    SkillController& storm = Take("Blizzard", HeroAt() + engine::Vec2{-150.0f, 0.0f});
    storm.SkillInit(5.0f, 1.0f, 0.5f, 0.0f, 0.0f, 1);
    // The storm's lifetime is 0.5 s, so after 0.7 s it is in its fade and the pause catches it
    // halfway.
    Seconds(0.7f);
    ASSERT_GT(storm.fadeOutTime, 0.0f) << "the storm is fading";
    Manager().Pause(true);
    const engine::Vec2 at = bolt.transform()->position();
    const float fade = storm.fadeOutTime;
    const float alpha = storm.sprite->color.a;
    Seconds(3.0f);
    // The values are compared exactly, because even one frame's step during the pause would be
    // wrong.
    EXPECT_EQ(bolt.transform()->position(), at);
    EXPECT_EQ(storm.fadeOutTime, fade);
    EXPECT_EQ(storm.sprite->color.a, alpha);
    EXPECT_TRUE(storm.gameObject()->activeSelf());
    Manager().Pause(false);
    // The rest of the fade must run on from where it stopped, and the bolt must move again.
    Seconds(1.5f);
    EXPECT_FALSE(storm.gameObject()->activeSelf()) << "the fade finishes once play goes on";
    EXPECT_NE(bolt.transform()->position(), at);
}

TEST_F(SkillControllerTest, HasteLendsItsSpeedOnlyWhileItLasts) {
    const float speed = Hero().AddBuffSPD;
    SkillController& haste = Take("Haste", HeroAt());
    haste.SkillInit(1.5f, 1.0f, 0.5f, 0.0f, 0.0f, 1);
    // The bonus is the first argument of SkillInit and counts from that call on, before a frame
    // has run.
    EXPECT_EQ(Hero().AddBuffSPD, speed + 1.5f);
    Seconds(2.0f);
    EXPECT_FALSE(haste.gameObject()->activeSelf());
    EXPECT_EQ(Hero().AddBuffSPD, speed);
    // The skill already gave its bonus back when it ended. Subtracting it again would leave the
    // hero 1.5 below the starting speed.
    haste.HideObject();
    EXPECT_EQ(Hero().AddBuffSPD, speed) << "a second hide gives back nothing";
}

}  // namespace
}  // namespace skills_test
