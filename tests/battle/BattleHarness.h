#pragma once
// A battle booted the way the game boots it: start-up on the built data with a fresh
// save, then scene 2 with the hero set up and the battle running.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/EnemyController.h"
#include "battle/GameSceneManager.h"
#include "battle/ObjectPoolManager.h"
#include "battle/PlayerController.h"
#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Global.h"
#include "core/ScenesManager.h"
#include "tests/support/GameHarness.h"

namespace battle_harness {

class BattleTest : public ::testing::Test {
protected:
    explicit BattleTest(const std::string& now = "2026-12-23 12:00:00", unsigned seed = 7) : harness(now, seed) {}

    void TearDown() override {
        if (harness.world) harness.Shutdown();
    }

    // Start-up, then the battle scene until the hero set-up has resumed the battle;
    // `beforeBattle` runs in between, on the started save.
    void StartBattle(int difficult = 0, const std::function<void()>& beforeBattle = {}) {
        ASSERT_TRUE(harness.Launch()) << harness.error;
        harness.Frames(3);
        ASSERT_TRUE(AppManager::Instance()->isInitialized());
        if (beforeBattle) beforeBattle();
        Global::difficult = difficult;
        Global::difficultName = GameSceneManager::ChangeDifficultStr(difficult);
        harness.world->LoadScene(ScenesManager::kBattleScene);
        harness.Frames(1);
        for (int i = 0; i < 30 && Manager().isPause; ++i) harness.Frames(1);
        ASSERT_FALSE(Manager().isPause) << "the hero set-up resumes the battle";
    }

    void Seconds(float seconds) { harness.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    GameSceneManager& Manager() { return *GameSceneManager::Instance(); }
    PlayerController& Hero() { return *GameSceneManager::player; }
    BoxManager& Box() { return *BoxManager::Instance(); }
    ObjectPoolManager& Pools() { return *ObjectPoolManager::Instance(); }

    // An object of the pool placed at `at` and switched on, as a drop would be.
    engine::GameObject* Drop(std::string_view pool, engine::Vec2 at) {
        engine::GameObject* object = Pools().PopFromPool(pool);
        object->transform().SetPosition(at);
        object->SetActive(true);
        return object;
    }

    // An enemy of table row `id`, placed and switched on the way the spawner does.
    EnemyController* Spawn(int id, engine::Vec2 at) {
        const CharStat& row = Manager().Enemies.at(static_cast<size_t>(id));
        engine::GameObject* object = Drop(row.Name, at);
        return object->GetComponent<EnemyController>();
    }

    GameHarness harness;
};

}  // namespace battle_harness
