// The waves: which rows and bosses a difficulty brings, fortification, the living-enemy
// cap and where enemies land.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/battle/rules/RulesFixture.h"

namespace battle_rules {
namespace {

// By chosen difficulty; Hell's are Extreme's.
constexpr int kMiddleBossRows[] = {15, 20, 26, 26};
constexpr int kFinalBossRows[] = {16, 21, 27, 27};

// The result is a bonus to add to 1, not a factor: 0.5 makes stats x1.5 and Hell's 1.0 makes them
// x2. The index is unchecked, so difficult must be 0 to 3.
float DifficultyScale(int difficult) {
    constexpr float kScale[] = {0.0f, 0.2f, 0.5f, 1.0f};
    return kScale[difficult];
}

// ---- What a difficulty spawns -----------------------------------------------------------

struct DifficultyCase {
    int difficult;
    // What the manager's Difficult holds after the start. It equals the chosen difficulty except
    // for Hell, where 3 becomes 2.
    int spawnDifficulty;
    size_t spawnRows;
    float firstInterval;
};

class SpawnDifficultyTest : public RulesTest, public ::testing::WithParamInterface<DifficultyCase> {};

// Two difficulties are at work on Hell. The stored one picks the boss rows and is 2, while the
// chosen one, 3, still sets the stats, the intervals and how many rows join. The cases pin both,
// so mixing them up shows on Hell alone.
TEST_P(SpawnDifficultyTest, HellFightsExtremesBossesWithItsOwnStatsAndIntervals) {
    const DifficultyCase c = GetParam();
    StartQuietBattle(c.difficult);
    GameSceneManager& m = Manager();
    EXPECT_EQ(m.Difficult, c.spawnDifficulty);
    // An assertion that stops the test, because the boss lookups below index from the end and need
    // at least two rows.
    ASSERT_EQ(m.spawnEnemyInfos.size(), c.spawnRows);
    // Starting at -1 lets row 0 pass, and the strict comparison also rules out a row listed twice.
    int previous = -1;
    for (const CharStat& row : m.spawnEnemyInfos) {
        EXPECT_LE(row.SpawnDiff, c.difficult) << row.Name;
        EXPECT_GT(row.Idx, previous) << "table order";
        previous = row.Idx;
    }
    // The last two rows name this battle's boss objects.
    const CharStat& middle = m.spawnEnemyInfos[m.spawnEnemyInfos.size() - 2];
    const CharStat& last = m.spawnEnemyInfos.back();
    EXPECT_EQ(middle.Idx, kMiddleBossRows[c.difficult]);
    EXPECT_EQ(last.Idx, kFinalBossRows[c.difficult]);
    EXPECT_EQ(middle.SpawnDiff, c.spawnDifficulty);
    EXPECT_EQ(middle.Grade, 1);
    EXPECT_EQ(last.Grade, 2);

    ASSERT_EQ(m.periodicTime.size(), 31u);
    EXPECT_FLOAT_EQ(m.periodicTime[0], c.firstInterval) << "intervals follow the chosen difficulty, Hell's own";
    // The spawned enemy is read after its activation, when the scale is already in its stats. On
    // Hard a table ATK of 10 would become 10 * (1 + 0.2) = 12.
    const EnemyController* slime = Ready(0);
    EXPECT_FLOAT_EQ(slime->ATK, Row(0).ATK * (1.0f + DifficultyScale(c.difficult))) << "stats follow it too";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, SpawnDifficultyTest,
                         ::testing::Values(DifficultyCase{0, 0, 17, 3.0f}, DifficultyCase{1, 1, 22, 2.35f},
                                           DifficultyCase{2, 2, 26, 1.73f}, DifficultyCase{3, 2, 28, 1.26f}),
                         [](const ::testing::TestParamInfo<DifficultyCase>& info) {
                             return DifficultyName(info.param.difficult);
                         });

class HellWavesTest : public RulesTest {
protected:
    // Filters the living enemies by table row. Dead ones are left out, and the list is empty when
    // the row has not come, so a loop over it may check nothing.
    std::vector<EnemyController*> OfRow(int idx) {
        std::vector<EnemyController*> found;
        for (EnemyController* enemy : Living()) {
            if (enemy->id == idx) found.push_back(enemy);
        }
        return found;
    }
};

// Lets real waves run on Hell and looks at them at the two boss minutes, 15 and 30. The same rows
// that are bosses on other difficulties must show up without boss status, outline colour or flags.
TEST_F(HellWavesTest, OnlyTheSpawnDifficultysBossRowsComeAsBosses) {
    StartBattle(3);
    // The waves are live here, so the hero must neither die nor kill the enemies that the checks
    // look for.
    HeroStandsBy();
    GameSceneManager& m = Manager();
    JumpToMinute(15);
    ASSERT_TRUE(GameSceneManager::middleBoss);
    auto* middle = GameSceneManager::middleBoss->GetComponent<EnemyController>();
    EXPECT_EQ(middle->id, 26);
    EXPECT_TRUE(middle->gameObject()->activeSelf());
    EXPECT_TRUE(middle->IsBattleBoss());
    EXPECT_TRUE(middle->isIgnoreKnockBack) << "it gets the boss looks";
    EXPECT_TRUE(Outlined(*middle));
    EXPECT_EQ(FirstSprite(*middle)->outline.color, m.middleBossColor);
    // Hell's x2, then the fortification's x3; the boss HP factor asks for a boss of Hell itself.
    EXPECT_FLOAT_EQ(middle->Hp, static_cast<float>(Row(26).MaxHP) * 2.0f * 3.0f);
    EXPECT_FALSE(m.appearBoss);
    for (int other : {15, 20}) {  // middle bosses of other difficulties are regulars here
        const std::vector<EnemyController*> copies = OfRow(other);
        // Without this guard the loop below would pass on an empty list and prove nothing.
        ASSERT_FALSE(copies.empty()) << "row " << other << " joins the waves";
        for (const EnemyController* enemy : copies) {
            EXPECT_FALSE(enemy->IsBattleBoss());
            EXPECT_NE(FirstSprite(*enemy)->outline.color, m.middleBossColor);
        }
    }

    JumpToMinute(30);
    EXPECT_TRUE(m.appearBoss);
    ASSERT_TRUE(GameSceneManager::Boss);
    auto* boss = GameSceneManager::Boss->GetComponent<EnemyController>();
    EXPECT_EQ(boss->id, 27);
    EXPECT_TRUE(boss->IsFinalBossOfBattle());
    EXPECT_EQ(FirstSprite(*boss)->outline.color, m.BossColor);
    // Same shape as the middle boss: x2 for Hell and x5 for a fortification of +400%, so ten times
    // the table HP. The ResetStat boss factor stays out because the row does not belong to Hell.
    EXPECT_FLOAT_EQ(boss->Hp, static_cast<float>(Row(27).MaxHP) * 2.0f * 5.0f);
    for (int other : {16, 21}) {
        // Unlike the check at minute 15, this one accepts that no such enemy is alive at the
        // moment.
        for (const EnemyController* enemy : OfRow(other)) EXPECT_FALSE(enemy->IsFinalBossOfBattle()) << other;
    }
}

// ---- Fortification ----------------------------------------------------------------------

struct FortifyCase {
    int difficult;
    int row;
    // Share added on top of the stats: 0.2 means x1.2 and 4.0 means x5.
    float upStat;
};

class FortificationTest : public RulesTest, public ::testing::WithParamInterface<FortifyCase> {
protected:
    // ResetStat's boss factor, for a row of the battle's own difficulty.
    float BossFactor(const CharStat& row) const {
        // Compares with the chosen difficulty, not the one that picks the bosses. Row 26 on Hell
        // therefore gets 1 although it is the middle boss there, and row 20 on Basic gets 1
        // because it belongs to Hard.
        if (row.SpawnDiff != GetParam().difficult) return 1.0f;
        return row.Grade == 1 ? 3.0f : row.Grade == 2 ? 5.0f : 1.0f;
    }
    // Rebuilds the expected stats from the table row, so nothing carried over from an earlier
    // activation can hide. Pass 0 as fortify for a plain enemy, which also expects the outline to
    // be off.
    void ExpectStats(const EnemyController& enemy, float fortify, const std::string& when) {
        const CharStat& row = Row(GetParam().row);
        const float difficulty = 1.0f + DifficultyScale(GetParam().difficult);
        const float up = 1.0f + fortify;
        EXPECT_FLOAT_EQ(enemy.ATK, row.ATK * difficulty * up) << when;
        EXPECT_FLOAT_EQ(enemy.DEF, row.DEF * difficulty * up) << when;
        // The factor scales the HP again with each ResetStat, the fortification's included.
        const float hpUp = fortify == 0.0f ? 1.0f : up * BossFactor(row);
        // Row 15 on Basic at +200% shows the stacking: difficulty x1, boss factor x3, then
        // fortification x3 with the boss factor x3 again, 27 times the table HP. Its ATK and DEF
        // only triple. Unfortified, the same row has x3 HP.
        const float hp = static_cast<float>(row.MaxHP) * difficulty * BossFactor(row) * hpUp;
        EXPECT_FLOAT_EQ(enemy.MaxHP, hp) << when;
        EXPECT_FLOAT_EQ(enemy.Hp, hp) << when << ": the activation starts from it";
        EXPECT_EQ(Outlined(enemy), fortify != 0.0f) << when;
    }
};

// Walks one object through a first activation, two fortified reuses and a plain reuse. Bonuses
// that piled up would show in the second or third round, and one that was never cleared would show
// in the last.
TEST_P(FortificationTest, AppliesOnceToTheStatsEachActivationStartsFrom) {
    const FortifyCase c = GetParam();
    StartQuietBattle(c.difficult);
    GameSceneManager& m = Manager();
    EnemyController* enemy = Spawn(c.row, Hero().transform()->position() + engine::Vec2{0.0f, 260.0f});
    ASSERT_FALSE(enemy->hasSetUp()) << "a brand-new object, fortified before its first set-up";
    // Any positive number would do; the check after the call shows that one fortification uses up
    // exactly one of the count.
    m.spawnFortifiedEnemyCount = 5;
    m.FortifiedEnemy(*enemy, c.upStat, m.middleBossColor);
    EXPECT_EQ(m.spawnFortifiedEnemyCount, 4);
    Seconds(0.2f);
    ExpectStats(*enemy, c.upStat, "new object");
    EXPECT_EQ(FirstSprite(*enemy)->outline.color, m.middleBossColor);

    // Switching the object off and on stands in for a trip through the pool. The fortification
    // comes after the switch and before any frame runs, so the activation that follows must pick
    // it up. At +20% each round has to end at x1.2 ATK, not x1.44.
    for (int reuse = 1; reuse <= 2; ++reuse) {
        enemy->gameObject()->SetActive(false);
        enemy->gameObject()->SetActive(true);
        m.FortifiedEnemy(*enemy, c.upStat, m.middleBossColor);
        Seconds(0.2f);
        ExpectStats(*enemy, c.upStat, "reuse " + std::to_string(reuse));
    }
    // No FortifiedEnemy call this time, so the stats must fall back to the plain ones and the
    // outline must go.
    enemy->gameObject()->SetActive(false);
    enemy->gameObject()->SetActive(true);
    Seconds(0.2f);
    ExpectStats(*enemy, 0.0f, "unfortified reuse");
}

INSTANTIATE_TEST_SUITE_P(Cases, FortificationTest,
                         ::testing::Values(FortifyCase{0, 2, 0.2f}, FortifyCase{1, 17, 0.2f}, FortifyCase{0, 15, 2.0f},
                                           FortifyCase{3, 26, 2.0f}, FortifyCase{2, 27, 4.0f},
                                           FortifyCase{0, 20, 0.2f}),
                         [](const ::testing::TestParamInfo<FortifyCase>& info) {
                             const FortifyCase& c = info.param;
                             // The percentage is rounded because 0.2f * 100 need not be exactly
                             // 20. The first case becomes Basic_Row2_Plus20Percent; test names may
                             // hold only letters, digits and underscores, and must differ within
                             // the suite.
                             return DifficultyName(c.difficult) + "_Row" + std::to_string(c.row) + "_Plus" +
                                    std::to_string(std::lround(c.upStat * 100.0f)) + "Percent";
                         });

// Counts outlined and plain enemies after the clock moves to minute 1. The range of one or two
// leaves room for chance, while the manager's counter must end at 0 either way.
TEST_F(RulesTest, FromMinuteOneOnlyTheFirstOneOrTwoRegularsAreFortified) {
    StartBattle(0);
    HeroStandsBy();
    GameSceneManager& m = Manager();
    Seconds(4.0f);
    ASSERT_FALSE(Living().empty());
    for (const EnemyController* enemy : Living()) EXPECT_FALSE(Outlined(*enemy)) << "minute 0 fortifies nobody";
    m.Min = 1;
    Seconds(6.0f);
    int fortified = 0;
    int plain = 0;
    for (const EnemyController* enemy : Living()) {
        // Basic adds no difficulty bonus, so the table ATK itself is the baseline and a fortified
        // regular has exactly 1.2 times it.
        const float table = Row(enemy->id).ATK;
        if (Outlined(*enemy)) {
            ++fortified;
            EXPECT_EQ(FirstSprite(*enemy)->outline.color, m.namedColor);
            EXPECT_FLOAT_EQ(enemy->ATK, table * 1.2f);
        } else {
            ++plain;
            EXPECT_FLOAT_EQ(enemy->ATK, table);
        }
    }
    EXPECT_GE(fortified, 1);
    EXPECT_LE(fortified, 2);
    EXPECT_GT(plain, 0) << "later enemies of the minute stay plain";
    EXPECT_EQ(m.spawnFortifiedEnemyCount, 0);
}

// ---- The living-enemy cap -----------------------------------------------------------------

struct CapCase {
    // Written straight into the manager's counter; no such number of enemies is created.
    int living;
    // How many of the two boss rows that come as regulars still fit. From 599 the first brings the
    // count to 600 and the second is refused; from 0 both fit.
    int regularsPlaced;
};

class SpawnCapTest : public RulesTest, public ::testing::WithParamInterface<CapCase> {};

// Minute 15 of Basic brings the middle boss and two boss rows of other difficulties,
// which come as regulars; its long interval leaves one wave to look at.
TEST_P(SpawnCapTest, RegularsStopAtSixHundredButTheBossComesThrough) {
    const CapCase c = GetParam();
    StartQuietBattle(0);
    GameSceneManager& m = Manager();
    // Taken first so that the final check measures only what this wave adds.
    const size_t before = Living().size();
    // Replaces the huge count that held the waves back. It has to come after the quiet start,
    // which would overwrite it.
    m.spawnCount = c.living;
    JumpToMinute(15);
    // Only regulars raise the counter. The boss appears in the scene, the +1 in the last check,
    // but not in this sum.
    EXPECT_EQ(m.spawnCount, c.living + c.regularsPlaced);
    ASSERT_TRUE(GameSceneManager::middleBoss);
    EXPECT_TRUE(GameSceneManager::middleBoss->activeSelf());
    EXPECT_EQ(GameSceneManager::middleBoss->GetComponent<EnemyController>()->id, 15);
    EXPECT_EQ(Living().size(), before + 1 + static_cast<size_t>(c.regularsPlaced));
}

INSTANTIATE_TEST_SUITE_P(Counts, SpawnCapTest,
                         ::testing::Values(CapCase{600, 0}, CapCase{599, 1}, CapCase{5000, 0}, CapCase{0, 2}),
                         [](const ::testing::TestParamInfo<CapCase>& info) {
                             return std::to_string(info.param.living) + "Enemies";
                         });

// ---- While paused ---------------------------------------------------------------------------

TEST_F(RulesTest, APausedSpawnerRefreshesOnlyOnItsFirstUnpausedCycle) {
    StartQuietBattle(0);
    GameSceneManager& m = Manager();
    // The pause comes before the minute changes, so the refresh falls due while the spawner is
    // held.
    m.Pause(true);
    m.Min = 2;
    Seconds(10.0f);
    EXPECT_NE(m.lastMin, 2.0f);
    for (const CharStat& row : m.currentSpawnEnemy) EXPECT_NE(row.Idx, 2);
    m.Pause(false);
    // The minute was set during the pause and is not set again, so this shows that the due refresh
    // was postponed and not lost.
    Seconds(3.0f);
    EXPECT_EQ(m.lastMin, 2.0f);
    bool joined = false;
    for (const CharStat& row : m.currentSpawnEnemy) joined = joined || row.Idx == 2;
    EXPECT_TRUE(joined) << "row 2 appears at minute 2";
}

// ---- Where enemies land ---------------------------------------------------------------------

TEST(SpawnEdgeTest, TheDrawsPickOneOfTheFourEdges) {
    const engine::Vec2 hero{10.0f, -20.0f};
    // The first draw picks the edge pair, sides above 0.5, and the last picks left or bottom above
    // 0.5. Of the middle two, the x offset serves top and bottom and the y offset the sides. The
    // first case gives (10 - 300, -20 + 6) = (-290, -14), ignoring the 5.
    struct Case {
        SpawnSchedule::EdgeDraws draws;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {{0.7f, 5.0f, 6.0f, 0.9f}, {10.0f - 300.0f, -20.0f + 6.0f}},   // side, left
        {{0.7f, 5.0f, 6.0f, 0.5f}, {10.0f + 300.0f, -20.0f + 6.0f}},   // side, right (t not above 0.5)
        {{0.5f, 5.0f, 6.0f, 0.9f}, {10.0f + 5.0f, -20.0f - 200.0f}},   // s not above 0.5: bottom
        {{0.1f, -5.0f, 6.0f, 0.2f}, {10.0f - 5.0f, -20.0f + 200.0f}},  // top
    };
    for (const Case& c : cases) {
        const engine::Vec2 at = SpawnSchedule::EdgePoint(hero, 300.0f, 200.0f, c.draws);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.draws.s << " " << c.draws.t;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.draws.s << " " << c.draws.t;
    }
}

// Spawn points are random, so the test takes 400 of them and checks rules that hold for each: on
// the rectangle, on a walkable node, and reported back through the manager's fields.
TEST_F(RulesTest, SpawnPointsLieOnTheRectangleAroundTheHeroOnWalkableNodes) {
    StartQuietBattle(0);
    GameSceneManager& m = Manager();
    const float ortho = m.mainCamera()->orthographicSize;
    // Half the height of the view times 16/9 is half its width on a 16:9 screen; the offset is
    // then added so the rectangle lies outside the view.
    EXPECT_FLOAT_EQ(m.spawnRadiusX, m.spawnoffset + ortho / 9.0f * 16.0f);
    EXPECT_FLOAT_EQ(m.spawnRadiusY, ortho + m.spawnoffset);

    const PathGrid& grid = *m.pathGrid;
    engine::GameObject* probe = harness.world->CreateObject("Probe");
    int blockedDraws = 0;
    for (int i = 0; i < 400; ++i) {
        const engine::Vec2 hero = Hero().transform()->position();
        // Cleared each round so that finding it true afterwards shows this very call set it.
        m.walkable = false;
        m.SpawnPos(probe->transform());
        const engine::Vec2 at = probe->transform().position();
        const engine::Vec2 d = at - hero;
        // On a vertical edge the x distance equals the radius and y lies within its own; the next
        // line is the same for the horizontal edges. A corner satisfies both. The tolerance
        // absorbs float rounding from adding and subtracting the hero's position.
        const bool side = std::abs(std::abs(d.x) - m.spawnRadiusX) < 1e-3f && std::abs(d.y) <= m.spawnRadiusY + 1e-3f;
        const bool cap = std::abs(std::abs(d.y) - m.spawnRadiusY) < 1e-3f && std::abs(d.x) <= m.spawnRadiusX + 1e-3f;
        EXPECT_TRUE(side || cap) << d.x << ", " << d.y;
        EXPECT_TRUE(grid.IsWalkable(at)) << at.x << ", " << at.y;
        EXPECT_TRUE(m.walkable);
        EXPECT_EQ(m.spawnPos, at);
        // How often a raw draw on this edge would have hit an obstacle.
        blockedDraws += !grid.IsWalkable(SpawnSchedule::EdgePoint(hero, m.spawnRadiusX, m.spawnRadiusY,
                                                                  SpawnSchedule::Draw(m.spawnRadiusX, m.spawnRadiusY)));
    }
    EXPECT_GT(blockedDraws, 0) << "the edge crosses obstacles, so the retry is exercised";
}

}  // namespace
}  // namespace battle_rules
