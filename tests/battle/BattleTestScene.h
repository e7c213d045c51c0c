#pragma once
// A battle-like world for the shared battle pieces: physics, a hero and a stand-in
// for the battle manager that publishes the battle context.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleContext.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace battle_test {

constexpr float kFrame = 1.0f / 60.0f;

class FakeBattle : public engine::Behaviour, public BattleContext {
public:
    bool paused = false;
    float facing = 1.0f;
    engine::ObjectHandle hero;
    engine::ObjectHandle followPoint;
    std::vector<engine::ObjectHandle> enemyPos;

    void Awake() override { Publish(*this, *this); }
    bool IsPaused() const override { return paused; }
    engine::GameObject* Hero() const override { return hero.get(); }
    engine::GameObject* HeroFollowPoint() const override { return followPoint ? followPoint.get() : hero.get(); }
    float HeroFacing() const override { return facing; }
    std::vector<engine::ObjectHandle>& EnemyPos() override { return enemyPos; }
};

class BattleScene : public ::testing::Test {
protected:
    engine::World world;
    engine::PhysicsWorld physics{world};
    FakeBattle* battle = world.CreateObject("GameSceneManager")->AddComponent<FakeBattle>();
    engine::GameObject* hero = MakeHero();

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) world.Frame(kFrame);
    }
    // A frame without a physics step: new behaviours start.
    void StartBehaviours() { world.Frame(0.0f); }
    // Whole physics steps of 0.02 s each.
    void Steps(int count = 1) {
        for (int i = 0; i < count; ++i) world.Frame(0.02f);
    }

    void PlaceHero(engine::Vec2 at) { hero->transform().SetPosition(at); }

private:
    engine::GameObject* MakeHero() {
        engine::GameObject* object = world.CreateObject("Player");
        battle->hero = object;
        return object;
    }
};

}  // namespace battle_test
