// Casters: the cast cycle, bursts, level-up plans, passive bonuses and the recorded skills.
#include <gtest/gtest.h>

#include "core/BoxManager.h"
#include "skills/SubCaster.h"
#include "tests/skills/SkillsFixture.h"

namespace skills_test {
namespace {

class SkillCasterTest : public SkillsTest {};

TEST_F(SkillCasterTest, ASkillWithoutCoolDownCastsOnceAndOnceMoreOnEachLevelUpThatChangesAStat) {
    SkillCaster& spirit = Caster(kSpirit);
    // The test rests on this row having no cool-down; with one, the spirit would run through the
    // ordinary dial cycle.
    ASSERT_EQ(spirit.stat[SkillCaster::CoolDown], 0.0f);
    Hold(kSpirit);
    ASSERT_TRUE(spirit.subCaster) << "the spirits come with the first cast";
    EXPECT_EQ(spirit.subCaster->childCount, 1);
    spirit.Levelup();
    EXPECT_EQ(spirit.subCaster->childCount, 2) << "the level-up's extra spirit joins at once";
    EXPECT_FALSE(spirit.isSpellOn) << "there is no dial cycle";
}

TEST_F(SkillCasterTest, ThreeCastsPerCycleComeAboutAFifthOfASecondApart) {
    SkillCaster& bolt = Caster(kFireBall);
    // The stats are set before Hold because acquiring starts the casting. The cool-down of 100 s
    // keeps a second cycle out of the 40 frames watched.
    bolt.stat[SkillCaster::EA] = 3.0f;
    bolt.stat[SkillCaster::CoolDown] = 100.0f;
    Hold(kFireBall);
    std::vector<int> counts;
    for (int frame = 0; frame < 40; ++frame) {
        harness.Frames(1);
        counts.push_back(static_cast<int>(Out("FireBall").size()));
    }
    // Each search gives the frame at which the count first reached that number, or 40 if it never
    // did. At 60 frames a second the accepted gap of 0.19 to 0.23 s is 12 or 13 frames.
    const auto first = std::find(counts.begin(), counts.end(), 1) - counts.begin();
    const auto second = std::find(counts.begin(), counts.end(), 2) - counts.begin();
    const auto third = std::find(counts.begin(), counts.end(), 3) - counts.begin();
    EXPECT_NEAR((second - first) / 60.0, 0.21, 0.02);
    EXPECT_NEAR((third - second) / 60.0, 0.21, 0.02);
}

TEST_F(SkillCasterTest, MeteorsFallInBurstsOfTwoOrThree) {
    SkillCaster& meteor = Caster(kMeteor);
    meteor.stat[SkillCaster::EA] = 3.0f;
    meteor.stat[SkillCaster::Maintain] = 5.0f;
    meteor.stat[SkillCaster::CoolDown] = 100.0f;
    for (int trial = 0; trial < 3; ++trial) {
        // Acquiring is needed only once. Each trial then sets a full dial and clears isSpellOn, so
        // that a cycle starts without waiting out the 100 s cool-down.
        if (trial == 0) Hold(kMeteor);
        meteor.castTime = 1.0f;
        meteor.isSpellOn = false;
        Seconds(1.0f);
        const size_t fallen = Out("Meteor").size();
        // EA is 3, so three bursts of two or three meteors give 6 to 9.
        EXPECT_GE(fallen, 6u);
        EXPECT_LE(fallen, 9u);
        // This outlasts the Maintain of 5 s, so meteors of this trial are gone before the next one
        // counts.
        Seconds(7.0f);
    }
}

TEST_F(SkillCasterTest, APlanEntryOfMinusOneRaisesOnlyTheLevel) {
    SkillCaster& meteor = Caster(kMeteor);
    Hold(kMeteor);
    // Entry 0 is the step from level 1 to 2 and entry 1 the step from 2 to 3, so only the first
    // Levelup below meets the -1.
    meteor.levelUpIndex[0] = -1;
    const auto stats = meteor.stat;
    const float damage = meteor.damage;
    meteor.Levelup();
    EXPECT_EQ(meteor.level, 2);
    EXPECT_EQ(meteor.stat, stats);
    EXPECT_EQ(meteor.damage, damage) << "no 3 % step";
    meteor.Levelup();
    EXPECT_FLOAT_EQ(meteor.damage, damage * 1.03f) << "entry 1 is a real step";
}

TEST_F(SkillCasterTest, TheWindCutterStaysOutTwoSecondsPerCycleAtLevelEight) {
    SkillCaster& cutter = Caster(kWindCutter);
    Hold(kWindCutter, 8);
    // Maintain is set far from the expected 2 s, so the result cannot come from this stat.
    cutter.stat[SkillCaster::Maintain] = 30.0f;
    cutter.castTime = 1.0f;
    cutter.isSpellOn = false;
    harness.Frames(2);
    ASSERT_TRUE(cutter.isSpellOn);
    // The two frames may already have taken 2/60 = 0.033 s off the time, which the tolerance of
    // 0.05 covers.
    EXPECT_NEAR(cutter.cooldownTime, 2.0f, 0.05f);
}

TEST_F(SkillCasterTest, EvolvedSkillsCastTheirEvoTemplateWithTheirDebuff) {
    Hold(kFireBall, 8);
    // A full dial lets the next cycle start at once. Balls cast while the skill was still climbing
    // to level 8 do not matter, since only the evolved pool is looked up.
    Caster(kFireBall).castTime = 1.0f;
    Seconds(0.1f);
    const std::vector<SkillController*> balls = Out("FireBallEvo");
    ASSERT_FALSE(balls.empty());
    EXPECT_TRUE(balls.front()->debuffAttack);
    EXPECT_TRUE(Manager().evolveSkillSwitch);
}

TEST_F(SkillCasterTest, PassiveSkillsAddToTheHerosBonuses) {
    const float attack = Hero().AddBuffATK;
    Hold(kMight);
    EXPECT_FLOAT_EQ(Hero().AddBuffATK, attack + 0.1f * Hero().stat.ATK);
    // The skill is already held, so this Hold only raises it from 1 to 5. Five steps of a tenth of
    // the base ATK make 0.5, with no step counted twice.
    Hold(kMight, 5);
    EXPECT_FLOAT_EQ(Hero().AddBuffATK, attack + 0.5f * Hero().stat.ATK);
    Caster(kMight).Levelup();
    EXPECT_EQ(Caster(kMight).level, 5) << "no level past the highest";
}

TEST_F(SkillCasterTest, TheResultRecordsEveryHeldSkillWithItsLevel) {
    Hold(kMeteor, 3);
    Hold(kMight, 2);
    // The levels reach the box only through this call, so it has to come before the records are
    // read.
    Skills().ResultSkillGet();
    const auto meteor = Box().GetSkillHave(kMeteor);
    const auto might = Box().GetSkillHave(kMight);
    ASSERT_TRUE(meteor && might);
    EXPECT_EQ(meteor->Have, 1);
    EXPECT_EQ(meteor->BestLevel, 3);
    EXPECT_EQ(might->BestLevel, 2);
    // A skill that was not held still has a record, with Have at 0.
    EXPECT_EQ(Box().GetSkillHave(kFireBall)->Have, 0);
}

}  // namespace
}  // namespace skills_test
