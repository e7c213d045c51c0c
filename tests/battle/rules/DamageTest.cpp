// Hits on enemies: defence and truncation, the critical and instant-kill rolls, hits
// during a hit, drops, and which death ends the battle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleSettings.h"
#include "engine/core/Random.h"
#include "tests/battle/rules/RulesFixture.h"

namespace battle_rules {
namespace {

constexpr int kGolem = 10;     // a regular with HP to spare (420), DEF 80, knock-back immune
constexpr int kSkeleton = 2;  // a regular that is knocked back

// Starts each test with the hero's random effects switched off, so that the HP lost depends only
// on the damage, the enemy's defence and what the test turns on itself.
class DamageTest : public RulesTest {
protected:
    // Also called by derived fixtures with their own difficulty. Values a test changes on the hero
    // must be set after it, since it starts the battle and sets the chances anew.
    void StartFight(int difficult = 0) {
        StartQuietBattle(difficult);
        Hero().stat.CritProb = 0.0f;
        // Zero would not be enough: a critical hit lands when the roll is at or below the chance,
        // so a chance of 0 still crits on a roll of 0.
        Hero().AddBuffCritProb = kNever;
        Hero().InstantKillProb = kNever;
    }
    void SetUp() override { StartFight(); }

    // Takes the hit and reports the HP it cost.
    float Hit(EnemyController& enemy, float dmg, float knockBack = 0.0f) {
        // Measured from the HP, so an ignored hit reports 0 and a fatal one what the enemy had
        // left.
        const float before = enemy.Hp;
        enemy.TakeDamage(dmg, knockBack, false);
        return before - enemy.Hp;
    }
};

TEST_F(DamageTest, DefenceSoftensTheBlowAndOnlyItsWholePartIsLost) {
    struct Case {
        float def;
        float dmg;
        float lost;
    };
    // The damage is multiplied by 1 - DEF / (DEF + 1000). DEF 250 gives 1 - 0.2, so 10 becomes 8;
    // DEF 3000 gives 0.25, so 10 becomes 2.5 and 2 HP are lost.
    const Case cases[] = {
        {0.0f, 37.9f, 37.0f},    // truncated, not rounded
        {1000.0f, 100.0f, 50.0f},  // DEF 1000 halves
        {1000.0f, 99.0f, 49.0f},   // 49.5
        {250.0f, 10.0f, 8.0f},
        {3000.0f, 10.0f, 2.0f},   // 2.5
        {80.0f, 0.9f, 0.0f},      // a scratch costs nothing
    };
    for (const Case& c : cases) {
        // A fresh enemy for each case, because one that is still handling a hit ignores the next.
        EnemyController* enemy = Ready(kGolem);
        enemy->DEF = c.def;
        EXPECT_FLOAT_EQ(Hit(*enemy, c.dmg), c.lost) << "DEF " << c.def << ", damage " << c.dmg;
        EXPECT_FLOAT_EQ(enemy->damage, c.dmg * (1.0f - c.def / (c.def + 1000.0f))) << "shown before truncation";
        enemy->gameObject()->SetActive(false);
    }
}

// ---- The two rolls of a hit: r for the critical, then c for the instant kill, each 0..100 --

struct Rolls {
    int critical;
    int instantKill;
};

// Has to draw in the same order and with the same bounds as the hit does, or the seeds found with
// it would not give the wanted rolls. The upper bound of Range is exclusive, so 101 makes 100
// possible.
Rolls RollsOf(std::uint32_t seed) {
    engine::Random::InitState(seed);
    const int r = engine::Random::Range(0, 101);
    return {r, engine::Random::Range(0, 101)};
}

// A seed whose critical (or instant-kill) roll comes out as `value`.
std::uint32_t SeedRolling(int value, bool instantKill) {
    for (std::uint32_t seed = 1; seed < 1'000'000; ++seed) {
        const Rolls rolls = RollsOf(seed);
        if ((instantKill ? rolls.instantKill : rolls.critical) == value) return seed;
    }
    ADD_FAILURE() << "no seed rolls " << value;
    return 0;
}

// A chance in percent with its tenth, as names allow: -0.5 is "Minus0_5".
std::string ChanceName(float chance) {
    // Works in whole tenths: -0.5 becomes -5. The sign is added from tenths because the whole
    // part, 5 / 10, is 0 and would lose it.
    const long tenths = std::lround(chance * 10.0f);
    const long magnitude = tenths < 0 ? -tenths : tenths;
    const std::string tenth = magnitude % 10 == 0 ? "" : "_" + std::to_string(magnitude % 10);
    return (tenths < 0 ? "Minus" : "") + std::to_string(magnitude / 10) + tenth;
}

// lands is the expected outcome of the roll the case is about; the other roll keeps the chance
// that StartFight gave it.
struct RollCase {
    bool instantKill;  // which roll the case is about
    int roll;
    float chance;      // the hero's chance, in percent
    bool lands;
};

class HitRollTest : public DamageTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(HitRollTest, TheRollDecidesAtItsBoundary) {
    const RollCase c = GetParam();
    EnemyController* enemy = Ready(kGolem);
    enemy->DEF = 0.0f;
    Hero().AddBuffCritDMG = 1.0f;
    // Only one chance is opened, so the outcome cannot come from the other roll.
    if (c.instantKill) {
        Hero().InstantKillProb = c.chance;
    } else {
        Hero().AddBuffCritProb = c.chance;
    }
    // Read after the bonus is set, so the expected damage uses the multiplier the hit will use.
    const float critical = Hero().CriticalDMG();
    // Seeded directly before the hit: anything that drew a random number in between would shift
    // both rolls.
    engine::Random::InitState(SeedRolling(c.roll, c.instantKill));
    const float lost = Hit(*enemy, 100.0f);
    // The enemy keeps the rolls of its last hit in these two fields. If the hit drew in another
    // order, this stops the test before a wrong boundary is judged.
    ASSERT_EQ(c.instantKill ? enemy->InstantKillProb : enemy->CriticalProb, c.roll) << "the seed's roll was used";
    if (c.instantKill) {
        // Judged by the remaining HP, because an instant kill costs whatever the enemy had. The
        // damage shown is a fixed 99999 for the kill and the plain 100 otherwise.
        EXPECT_EQ(enemy->Hp <= 0.0f, c.lands);
        EXPECT_EQ(enemy->damage, c.lands ? 99999.0f : 100.0f);
    } else {
        // DEF is 0, so only the critical multiplier applies, and its fraction is cut as for other
        // hits.
        EXPECT_FLOAT_EQ(lost, c.lands ? std::trunc(100.0f * critical) : 100.0f);
    }
}

// The critical needs roll <= chance, the instant kill roll < chance. At 42 against 42.0 the
// critical lands; at 57 against 57.0 the kill misses, and 57.5 is enough. So a kill chance of 100
// can still miss, on a roll of 100.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, HitRollTest,
    ::testing::Values(RollCase{false, 0, 0.0f, true},  // a chance of 0 still crits on a roll of 0
                      RollCase{false, 0, -0.5f, false}, RollCase{false, 100, 100.0f, true},
                      RollCase{false, 100, 99.5f, false}, RollCase{false, 42, 42.0f, true},
                      RollCase{true, 0, 0.0f, false},  // the instant kill needs the chance above the roll
                      RollCase{true, 0, 0.5f, true}, RollCase{true, 100, 100.0f, false},
                      RollCase{true, 57, 57.0f, false}, RollCase{true, 57, 57.5f, true}),
    [](const ::testing::TestParamInfo<RollCase>& info) {
        const RollCase& c = info.param;
        return std::string(c.instantKill ? "InstantKill" : "Critical") + "_Roll" + std::to_string(c.roll) + "_Chance" +
               ChanceName(c.chance) + (c.lands ? "_Lands" : "_Misses");
    });

// "Hell_Row26": the chosen difficulty and the enemy's table row.
std::string DifficultyAndRow(int difficult, int row) {
    return DifficultyName(difficult) + "_Row" + std::to_string(row);
}

// Shared by two suites: here killable says whether an instant kill works on the row, in
// BattleEndTest whether its death ends the battle.
struct BossCase {
    int difficult;
    int row;
    bool killable;
};

class InstantKillTest : public DamageTest, public ::testing::WithParamInterface<BossCase> {
protected:
    // Replaces the fixture's start on Basic, because the chosen difficulty decides which rows
    // count as bosses.
    void SetUp() override { StartFight(GetParam().difficult); }
};

TEST_P(InstantKillTest, NeverFellsABossOfTheBattleWhichTakesTheOrdinaryDamage) {
    const BossCase c = GetParam();
    // Set after StartFight, which had put the chance to kNever.
    Hero().InstantKillProb = kAlways;
    EnemyController* enemy = Ready(c.row);
    enemy->DEF = 0.0f;
    const float before = enemy->Hp;
    // The fraction tells the outcomes apart from a rounded hit: a boss loses 40, not 41.
    const float lost = Hit(*enemy, 40.9f);
    if (c.killable) {
        EXPECT_EQ(enemy->Hp, 0.0f);
        EXPECT_EQ(enemy->damage, 99999.0f);
    } else {
        EXPECT_FLOAT_EQ(lost, 40.0f);
        EXPECT_FLOAT_EQ(enemy->Hp, before - 40.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, InstantKillTest,
                         ::testing::Values(BossCase{0, 15, false}, BossCase{0, 16, false},
                                           BossCase{0, 20, true},   // Hard's middle boss is a regular here
                                           BossCase{3, 26, false},  // Hell's bosses are Extreme's
                                           BossCase{3, 24, true}, BossCase{3, 20, true}),
                         [](const ::testing::TestParamInfo<BossCase>& info) {
                             const BossCase& c = info.param;
                             return DifficultyAndRow(c.difficult, c.row) + (c.killable ? "_Falls" : "_Withstands");
                         });

// ---- A hit while one is handled -------------------------------------------------------------

TEST_F(DamageTest, HitsArrivingWhileOneIsHandledAreIgnored) {
    struct Case {
        int row;
        float knockBack;
        const char* what;
    };
    const Case cases[] = {{kSkeleton, 10.0f, "knocked back"}, {15, 10.0f, "knock-back immune boss, 0.3 s"}};
    for (const Case& c : cases) {
        // The second argument is an offset from the hero.
        EnemyController* enemy = Ready(c.row, {0.0f, -260.0f});
        enemy->DEF = 0.0f;
        EXPECT_FLOAT_EQ(Hit(*enemy, 10.0f, c.knockBack), 10.0f) << c.what;
        EXPECT_TRUE(enemy->isHit);
        EXPECT_FLOAT_EQ(Hit(*enemy, 10.0f, c.knockBack), 0.0f) << c.what;
        // Long enough for the enemy to update, but well inside the time a hit takes.
        harness.Frames(2);
        EXPECT_FLOAT_EQ(Hit(*enemy, 10.0f, c.knockBack), 0.0f) << c.what << ", two frames on";
        // Outlasts the 0.3 s of the immune boss as well as the knock-back.
        Seconds(0.4f);
        EXPECT_FALSE(enemy->isHit);
        EXPECT_FLOAT_EQ(Hit(*enemy, 10.0f, c.knockBack), 10.0f) << c.what << ", once handled";
        // Lets the last hit finish before the enemy is switched off.
        Seconds(0.4f);
        enemy->gameObject()->SetActive(false);
    }
}

TEST_F(DamageTest, ABurnLandsEvenDuringAHit) {
    EnemyController* enemy = Ready(kGolem);
    enemy->DEF = 0.0f;
    // The golem is immune to knock-back, but the hit still keeps it busy for a moment, which is
    // all this test needs.
    Hit(*enemy, 10.0f, 10.0f);
    ASSERT_TRUE(enemy->isHit);
    const float before = enemy->Hp;
    // An ordinary hit would be ignored here. The burn takes effect at once and, like a hit, costs
    // only its whole part: 12 of 12.5.
    enemy->TakeDebuff(DebuffType::Burn, 12.5f, 100.0f, 0.0f);
    EXPECT_FLOAT_EQ(before - enemy->Hp, 12.0f);
}

// ---- Drops ----------------------------------------------------------------------------------

class DropTest : public DamageTest {
protected:
    // Starts nothing, so each test can choose its difficulty. StartFight must therefore come
    // before any use of the manager or the hero.
    void SetUp() override {}

    // A walkable point around the hero, far enough not to be struck.
    engine::Vec2 OpenGround() {
        const PathGrid& grid = *Manager().pathGrid;
        // The preferred distance first, then a nearer and a farther ring, in case obstacles cover
        // the whole circle.
        for (float radius : {200.0f, 160.0f, 240.0f}) {
            for (int step = 0; step < 16; ++step) {
                // 0.3927 is about an eighth of pi, so 16 steps go once around the hero.
                const float angle = static_cast<float>(step) * 0.3927f;
                const engine::Vec2 at =
                    Hero().transform()->position() + engine::Vec2{std::cos(angle), std::sin(angle)} * radius;
                if (grid.IsWalkable(at)) return at;
            }
        }
        // Records the failure but does not stop the test, which goes on with the point at the
        // origin.
        ADD_FAILURE() << "no open ground near the hero";
        return {};
    }

    // Kills the enemy where it stands, the battle held still so it cannot drift.
    void KillAt(EnemyController& enemy, engine::Vec2 at) {
        // While paused the enemy does not walk, so it dies on the very point that decides about
        // the drop. Damage still works in this state.
        Manager().Pause(true);
        harness.Frames(1);
        enemy.transform()->SetPosition(at);
        harness.Frames(1);
        enemy.DEF = 0.0f;
        // A blow that comes while another is handled is ignored, so it is repeated until the HP is
        // gone. The 0.35 s between blows exceed the 0.3 s a hit can take.
        while (enemy.Hp > 0.0f) {
            enemy.TakeDamage(1e9f, 0.0f, false);
            Seconds(0.35f);
        }
        // Death is handled over some frames, and the drops are counted only after it.
        Seconds(0.2f);
        ASSERT_TRUE(enemy.isDead);
    }

    // Counts the objects in use over the pools of boxes, experience gems and potions, so 0 means
    // the kill left none of them.
    int Drops() {
        int drops = 0;
        for (std::string_view pool : {battle_settings::Pool::kLootBox, battle_settings::Pool::kExpWhite,
                                      battle_settings::Pool::kExpYellow, battle_settings::Pool::kExpRed,
                                      battle_settings::Pool::kHPPotion}) {
            drops += ActiveInPool(pool);
        }
        return drops;
    }
};

TEST_F(DropTest, AnEnemyDyingOnAnUnwalkableNodeDropsNothing) {
    StartFight(0);
    // Makes the loot box certain, so its absence can only come from the ground.
    Hero().AddLootProb = kAlways;
    const std::optional<engine::Vec2> rock = BlockedPoint();
    ASSERT_TRUE(rock) << "the field has obstacles";
    // Ready places relative to the hero, so the hero's position is taken off the point. KillAt
    // then sets the exact place again.
    EnemyController* onRock = Ready(0, *rock - Hero().transform()->position());
    KillAt(*onRock, *rock);
    EXPECT_EQ(Drops(), 0);
    EXPECT_EQ(Manager().enemyCount, 1) << "the kill still counts";

    // The counterpart in the same battle with the same row. Since the first kill left no box, the
    // single one found here belongs to this death.
    EnemyController* onGround = Ready(0, {0.0f, 250.0f});
    KillAt(*onGround, OpenGround());
    EXPECT_EQ(ActiveInPool(battle_settings::Pool::kLootBox), 1) << "the same death on open ground drops its box";
}

// A range of boxes, because a middle boss may drop one or two; equal bounds ask for an exact
// number.
struct LootCase {
    int difficult;
    int row;
    int minBoxes;
    int maxBoxes;
};

class LootBoxDropTest : public DropTest, public ::testing::WithParamInterface<LootCase> {};

TEST_P(LootBoxDropTest, BoxesFollowTheGradeAndTheChosenDifficulty) {
    const LootCase c = GetParam();
    StartFight(c.difficult);
    // The certain chance shows that the zero cases come from the grade or the difficulty and not
    // from the roll.
    Hero().AddLootProb = kAlways;
    EnemyController* enemy = Ready(c.row, {0.0f, 250.0f});
    KillAt(*enemy, OpenGround());
    const int boxes = ActiveInPool(battle_settings::Pool::kLootBox);
    EXPECT_GE(boxes, c.minBoxes);
    EXPECT_LE(boxes, c.maxBoxes);
}

INSTANTIATE_TEST_SUITE_P(Grades, LootBoxDropTest,
                         ::testing::Values(LootCase{0, 0, 1, 1},   // a regular: one box at most
                                           LootCase{2, 26, 1, 2},  // Extreme's middle boss: one or two
                                           LootCase{3, 26, 0, 0},  // in Hell the same boss is not of difficulty 3
                                           LootCase{0, 16, 0, 0},  // final bosses drop no box
                                           LootCase{0, 20, 0, 0}),  // another difficulty's middle boss
                         [](const ::testing::TestParamInfo<LootCase>& info) {
                             return DifficultyAndRow(info.param.difficult, info.param.row);
                         });

// ---- Which death ends the battle --------------------------------------------------------------

class BattleEndTest : public DamageTest, public ::testing::WithParamInterface<BossCase> {
protected:
    // The battle must run on the case's difficulty, since the same row can be the final boss in
    // one and a plain enemy in another.
    void SetUp() override { StartFight(GetParam().difficult); }
};

TEST_P(BattleEndTest, OnlyTheFinalBossOfTheSpawnDifficultyEndsIt) {
    const BossCase c = GetParam();
    const bool ends = c.killable;
    GameSceneManager& m = Manager();
    // Read before Ready, which does not count its enemy as spawned. The death still counts down by
    // one, hence living - 1 below.
    const int living = m.spawnCount;
    EnemyController* enemy = Ready(c.row, {0.0f, 250.0f});
    enemy->DEF = 0.0f;
    // One blow is enough, as the row's HP is far below it and the defence is 0.
    enemy->TakeDamage(1e9f, 0.0f, false);
    // Gives the death time to play out and the enemy time to return to its pool; the result is
    // shown by then as well.
    Seconds(2.0f);
    ASSERT_TRUE(enemy->isDead);
    EXPECT_FALSE(enemy->gameObject()->activeSelf()) << "back in its pool";
    EXPECT_EQ(m.spawnCount, living - 1);
    EXPECT_EQ(m.enemyCount, 1);
    EXPECT_EQ(m.killBoss, ends);
    // Checked against the same flag in both directions: a boss of another difficulty must leave
    // the battle running and the result hidden.
    EXPECT_EQ(m.isResultShown(), ends);
    EXPECT_EQ(m.resultWin->activeSelf(), ends);
    if (ends) {
        EXPECT_EQ(m.resultTitle->text, "Clear!");
    }
}

// Row 16 ends Basic but not Hard, row 21 Hard but not Hell. Hell, difficulty 3, is ended by row
// 27, while row 26, its middle boss, lets it go on.
INSTANTIATE_TEST_SUITE_P(Rows, BattleEndTest,
                         ::testing::Values(BossCase{0, 16, true}, BossCase{0, 21, false}, BossCase{0, 15, false},
                                           BossCase{1, 21, true}, BossCase{1, 16, false}, BossCase{3, 27, true},
                                           BossCase{3, 21, false}, BossCase{3, 26, false}),
                         [](const ::testing::TestParamInfo<BossCase>& info) {
                             const BossCase& c = info.param;
                             return DifficultyAndRow(c.difficult, c.row) + (c.killable ? "_Ends" : "_GoesOn");
                         });

}  // namespace
}  // namespace battle_rules
