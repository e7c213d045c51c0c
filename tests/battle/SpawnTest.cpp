#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/PathGrid.h"
#include "battle/SpawnSchedule.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/BattleHarness.h"

namespace battle_harness {
namespace {

// ---- The schedule alone -----------------------------------------------------------

CharStat Row(int idx, float appear, int stop, int spawnPos = 0) {
    CharStat row;
    row.Idx = idx;
    row.AppearTime = appear;
    row.StopAppearTime = stop;
    row.SpawnPos = spawnPos;
    return row;
}

std::vector<int> Ids(const std::vector<CharStat>& rows) {
    std::vector<int> ids;
    for (const CharStat& row : rows) ids.push_back(row.Idx);
    return ids;
}

TEST(SpawnScheduleTest, RowsJoinAtTheirMinuteAndLeaveWhenTheyStop) {
    const std::vector<CharStat> table = {Row(0, 0, 3), Row(1, 0, 5), Row(2, 2, 3), Row(3, 2, 9, 1), Row(4, 3, 9)};
    std::vector<CharStat> current;
    SpawnSchedule::Refresh(current, table, 0);
    EXPECT_EQ(Ids(current), (std::vector<int>{0, 1}));
    SpawnSchedule::Refresh(current, table, 2);
    EXPECT_EQ(Ids(current), (std::vector<int>{0, 1, 2})) << "rows not spawned by the waves never join";
    SpawnSchedule::Refresh(current, table, 3);
    EXPECT_EQ(Ids(current), (std::vector<int>{1, 4})) << "two rows stopping at the same minute both leave";
}

TEST(SpawnScheduleTest, MinutesAfterThirtyKeepTheLastInterval) {
    std::vector<float> periodic(31);
    for (int minute = 0; minute < 31; ++minute) periodic[static_cast<size_t>(minute)] = 100.0f + minute;
    EXPECT_FLOAT_EQ(SpawnSchedule::Interval(periodic, 0), 100.0f);
    EXPECT_FLOAT_EQ(SpawnSchedule::Interval(periodic, 30), 130.0f);
    EXPECT_FLOAT_EQ(SpawnSchedule::Interval(periodic, 31), 130.0f);
    EXPECT_FLOAT_EQ(SpawnSchedule::Interval(periodic, 45), 130.0f);
}

// ---- The spawner in a battle ----------------------------------------------------------

class SpawnTest : public BattleTest {
protected:
    std::vector<EnemyController*> Living() {
        std::vector<EnemyController*> living;
        for (EnemyController* enemy : harness.world->FindObjectsOfType<EnemyController>()) {
            if (!enemy->isDead) living.push_back(enemy);
        }
        return living;
    }

    // Jumps the clock to `minute` and lets the spawner's next cycle run its wave.
    void JumpTo(int minute) {
        Manager().Min = minute;
        for (int frame = 0; frame < 60 * 30 && Manager().lastMin != static_cast<float>(minute); ++frame) {
            harness.Frames(1);
        }
        Seconds(1.0f);
    }

    const CharStat& RowNamed(std::string_view name) {
        for (const CharStat& row : Manager().Enemies) {
            if (row.Name == name) return row;
        }
        ADD_FAILURE() << "no enemy row " << name;
        return Manager().Enemies.front();
    }

    static bool Outlined(const EnemyController& enemy) {
        const auto* sprite = enemy.gameObject()->GetComponentInChildren<engine::SpriteRenderer>();
        return sprite && sprite->outline.enabled;
    }
};

TEST_F(SpawnTest, HellFightsExtremesBossesWithHellsStats) {
    StartBattle(3);
    GameSceneManager& m = Manager();
    EXPECT_EQ(m.Difficult, 2);
    ASSERT_GE(m.spawnEnemyInfos.size(), 2u);
    EXPECT_EQ(m.spawnEnemyInfos.size(), m.Enemies.size());
    m.spawnCount = 1'000'000;
    JumpTo(15);
    ASSERT_TRUE(GameSceneManager::middleBoss);
    EXPECT_EQ(GameSceneManager::middleBoss->name, m.spawnEnemyInfos[m.spawnEnemyInfos.size() - 2].Name);
    const auto* boss = GameSceneManager::middleBoss->GetComponent<EnemyController>();
    const CharStat& row = m.Enemies.at(static_cast<size_t>(boss->id));
    EXPECT_EQ(row.SpawnDiff, 2);
    EXPECT_TRUE(boss->IsBattleBoss());
    // Hell's scaling (x2), then the middle boss's fortification (x3); no boss HP factor,
    // since that one asks for the boss of Hell itself.
    EXPECT_FLOAT_EQ(boss->MaxHP, static_cast<float>(row.MaxHP) * 2.0f * 3.0f);
    EXPECT_TRUE(Outlined(*boss));

    JumpTo(30);
    EXPECT_TRUE(m.appearBoss);
    ASSERT_TRUE(GameSceneManager::Boss);
    EXPECT_EQ(GameSceneManager::Boss->name, m.spawnEnemyInfos.back().Name);
    EXPECT_TRUE(GameSceneManager::Boss->GetComponent<EnemyController>()->IsFinalBossOfBattle());
}

TEST_F(SpawnTest, AFullFieldPlacesNoRegularEnemyButLetsTheBossThrough) {
    StartBattle(0);
    GameSceneManager& m = Manager();
    m.spawnCount = SpawnSchedule::kMaxLivingEnemies;
    const size_t before = Living().size();
    JumpTo(15);
    EXPECT_EQ(m.spawnCount, SpawnSchedule::kMaxLivingEnemies);
    ASSERT_TRUE(GameSceneManager::middleBoss);
    EXPECT_TRUE(GameSceneManager::middleBoss->activeSelf());
    EXPECT_EQ(GameSceneManager::middleBoss->name, RowNamed("슬라임 왕").Name);
    EXPECT_EQ(Living().size(), before + 1);
}

TEST_F(SpawnTest, FromMinuteOneTheFirstOneOrTwoRegularsAreFortified) {
    StartBattle(0);
    GameSceneManager& m = Manager();
    Seconds(5.0f);
    for (const EnemyController* enemy : Living()) EXPECT_FALSE(Outlined(*enemy)) << "minute 0 fortifies nobody";
    const size_t before = Living().size();
    m.Min = 1;
    Seconds(4.0f);
    ASSERT_GT(Living().size(), before + 2);
    int fortified = 0;
    for (const EnemyController* enemy : Living()) {
        if (!Outlined(*enemy)) continue;
        ++fortified;
        const CharStat& row = m.Enemies.at(static_cast<size_t>(enemy->id));
        EXPECT_FLOAT_EQ(enemy->ATK, row.ATK * 1.2f);
        EXPECT_EQ(enemy->gameObject()->GetComponentInChildren<engine::SpriteRenderer>()->outline.color, m.namedColor);
    }
    EXPECT_GE(fortified, 1);
    EXPECT_LE(fortified, 2);
    EXPECT_EQ(m.spawnFortifiedEnemyCount, 0);
}

TEST_F(SpawnTest, AFortificationAppliesOnceToTheActivationItStrengthens) {
    StartBattle(1);
    GameSceneManager& m = Manager();
    m.spawnCount = 1'000'000;
    const CharStat& row = m.Enemies.at(2);
    const float hardATK = row.ATK * 1.2f;
    EnemyController* enemy = Spawn(2, {250.0f, 0.0f});
    ASSERT_FALSE(enemy->hasSetUp()) << "a copy never switched on before";
    m.FortifiedEnemy(*enemy, 0.2f, m.namedColor);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(enemy->ATK, hardATK * 1.2f) << "kept through the first set-up";
    EXPECT_FLOAT_EQ(enemy->Hp, row.MaxHP * 1.2f * 1.2f);

    for (int reuse = 0; reuse < 2; ++reuse) {
        enemy->gameObject()->SetActive(false);
        enemy->gameObject()->SetActive(true);
        m.FortifiedEnemy(*enemy, 0.2f, m.namedColor);
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(enemy->ATK, hardATK * 1.2f) << "no compounding on reuse " << reuse;
    }
    enemy->gameObject()->SetActive(false);
    enemy->gameObject()->SetActive(true);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(enemy->ATK, hardATK) << "an unfortified reuse is back to the table's stats";
    EXPECT_FALSE(Outlined(*enemy));
}

TEST_F(SpawnTest, SpawnPointsLieOnTheRectanglesEdgeOnWalkableNodes) {
    StartBattle(0);
    GameSceneManager& m = Manager();
    const PathGrid& grid = *m.pathGrid;
    const engine::Vec2 hero = Hero().transform()->position();
    int blockedEdge = 0;
    for (float t = -1.0f; t <= 1.0f; t += 0.01f) {
        blockedEdge += !grid.IsWalkable(hero + engine::Vec2{t * m.spawnRadiusX, m.spawnRadiusY});
        blockedEdge += !grid.IsWalkable(hero + engine::Vec2{t * m.spawnRadiusX, -m.spawnRadiusY});
        blockedEdge += !grid.IsWalkable(hero + engine::Vec2{m.spawnRadiusX, t * m.spawnRadiusY});
        blockedEdge += !grid.IsWalkable(hero + engine::Vec2{-m.spawnRadiusX, t * m.spawnRadiusY});
    }
    ASSERT_GT(blockedEdge, 0) << "the edge must cross obstacles for the check to mean anything";
    engine::GameObject* probe = harness.world->CreateObject("Probe");
    for (int i = 0; i < 300; ++i) {
        m.SpawnPos(probe->transform());
        const engine::Vec2 offset = probe->transform().position() - hero;
        const bool onSide = std::abs(std::abs(offset.x) - m.spawnRadiusX) < 1e-3f && std::abs(offset.y) <= m.spawnRadiusY;
        const bool onTop = std::abs(std::abs(offset.y) - m.spawnRadiusY) < 1e-3f && std::abs(offset.x) <= m.spawnRadiusX;
        EXPECT_TRUE(onSide || onTop) << offset.x << ", " << offset.y;
        EXPECT_TRUE(grid.IsWalkable(probe->transform().position()));
    }
    EXPECT_FLOAT_EQ(m.spawnRadiusX, m.spawnoffset + 180.0f / 9.0f * 16.0f);
    EXPECT_FLOAT_EQ(m.spawnRadiusY, 180.0f + m.spawnoffset);
}

}  // namespace
}  // namespace battle_harness
