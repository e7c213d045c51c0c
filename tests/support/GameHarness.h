#pragma once
// Boots the game headless on the built data with a temporary save folder, a seeded
// random source and a set clock, and advances it frame by frame.
#include <memory>
#include <string>

#include "app/SceneRegistry.h"
#include "core/GameFiles.h"
#include "core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "tests/support/TempDir.h"

class GameHarness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameHarness(const std::string& now = "2026-12-23 12:00:00", unsigned seed = 7) {
        Global::ResetToDefaults();
        engine::Random::InitState(seed);
        engine::Clock::Set(*engine::DateTime::Parse(now));
        files.dataDir = DUSKHOLLOW_DATA_DIR;
        files.saveDir = saveDir.path();
    }

    // Checks the files and loads the title scene; false with the error otherwise.
    bool Launch() {
        if (!files.Prepare(error)) return false;
        world = std::make_unique<engine::World>();
        physics = std::make_unique<engine::PhysicsWorld>(*world);
        RegisterScenes(*world, files);
        world->LoadSceneImmediately(0);
        return true;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame(kFrame);
    }

    void Shutdown() {
        world->ApplicationQuit();
        physics.reset();
        world.reset();
    }

    TempDir saveDir;
    GameFiles files;
    std::string error;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::PhysicsWorld> physics;
};
