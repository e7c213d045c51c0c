#pragma once
// Shared helpers for the battle rule tests: a running battle with the waves held back,
// enemy rows by their role, and the few looks at the scene the rules need.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/PathGrid.h"
#include "battle/SpawnSchedule.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/battle/BattleHarness.h"

namespace battle_rules {

// A chance that no roll of 0..100 reaches, and one that every roll passes.
constexpr float kNever = -1000.0f;
constexpr float kAlways = 1000.0f;

// A chosen difficulty as test cases are named.
inline std::string DifficultyName(int difficult) {
    constexpr const char* kNames[] = {"Basic", "Hard", "Extreme", "Hell"};
    return difficult >= 0 && difficult < 4 ? kNames[difficult] : "Difficulty" + std::to_string(difficult);
}

class RulesTest : public battle_harness::BattleTest {
protected:
    using BattleTest::BattleTest;

    // A running battle whose waves place nothing, so the field holds only what a test puts there.
    void StartQuietBattle(int difficult = 0) {
        StartBattle(difficult);
        HoldWaves();
    }
    void HoldWaves() { Manager().spawnCount = 1'000'000; }
    // A hero that outlasts a long look at the waves and fells nobody meanwhile.
    void HeroStandsBy() {
        Hero().MaxHp = Hero().HP = 1e9f;
        Hero().stat.ATK = 0.0f;
        Hero().AddBuffATK = 0.0f;
        Hero().InstantKillProb = kNever;
    }

    // The table row of an enemy kind.
    const CharStat& Row(int idx) { return Manager().Enemies.at(static_cast<size_t>(idx)); }

    // An enemy of row `id` away from the hero, switched on and through its activation.
    EnemyController* Ready(int id, engine::Vec2 offset = {260.0f, 0.0f}) {
        EnemyController* enemy = Spawn(id, Hero().transform()->position() + offset);
        Seconds(0.2f);
        return enemy;
    }

    std::vector<EnemyController*> Living() {
        std::vector<EnemyController*> living;
        for (EnemyController* enemy : harness.world->FindObjectsOfType<EnemyController>()) {
            if (!enemy->isDead) living.push_back(enemy);
        }
        return living;
    }

    int ActiveInPool(std::string_view pool) {
        int active = 0;
        for (engine::Transform* child : Pools().transform()->children()) {
            if (child->gameObject().name == pool && child->gameObject().activeSelf()) ++active;
        }
        return active;
    }

    // Sets the minute and waits until the spawner has refreshed its list for it, then
    // lets the wave place its enemies.
    void JumpToMinute(int minute) {
        Manager().Min = minute;
        for (int frame = 0; frame < 60 * 30 && Manager().lastMin != static_cast<float>(minute); ++frame) {
            harness.Frames(1);
        }
        ASSERT_EQ(Manager().lastMin, static_cast<float>(minute)) << "the spawner never refreshed";
        Seconds(1.0f);
    }

    static const engine::SpriteRenderer* FirstSprite(const EnemyController& enemy) {
        return enemy.gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
    }
    static bool Outlined(const EnemyController& enemy) {
        const engine::SpriteRenderer* sprite = FirstSprite(enemy);
        return sprite && sprite->outline.enabled;
    }

    // A node of the field, away from the hero, whose own position is blocked.
    std::optional<engine::Vec2> BlockedPoint() {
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

}  // namespace battle_rules
