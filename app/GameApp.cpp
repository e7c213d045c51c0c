#include "app/GameApp.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>

#include "app/SceneRegistry.h"
#include "core/AppManager.h"
#include "core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

namespace {

std::string DefaultDataDir() {
    char* base = SDL_GetBasePath();
    std::string dir = base ? std::string(base) + "data" : "data";
    SDL_free(base);
    return dir;
}

unsigned TimeSeed() {
    return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

GameApp::GameApp(CommandLine options) : options_(std::move(options)) {}

bool GameApp::Configure(std::string& error) {
    files_.dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    files_.saveDir = options_.saveDir.empty() ? GameFiles::DefaultSaveDir() : options_.saveDir;
    if (options_.now) {
        const auto now = engine::DateTime::Parse(*options_.now);
        if (!now) {
            error = "--now: expected \"yyyy-MM-dd HH:mm:ss\", got \"" + *options_.now + "\"";
            return false;
        }
        engine::Clock::Set(*now);
    }
    engine::Random::InitState(options_.seed.value_or(TimeSeed()));
    if (options_.difficulty) Global::difficult = *options_.difficulty;
    return files_.Prepare(error);
}

bool GameApp::ShouldStop(long frames) const {
    if (options_.frames && frames >= *options_.frames) return true;
    return options_.seconds && engine::Time::timeAsDouble + 1e-9 >= *options_.seconds;
}

int GameApp::Run() {
    std::string error;
    if (!Configure(error)) {
        std::fprintf(stderr, "duskhollow: %s\n", error.c_str());
        return 1;
    }
    engine::World world;
    RegisterScenes(world, files_);
    world.LoadSceneImmediately(0);
    long frames = 0;
    bool sceneRequested = !options_.scene.has_value();
    while (!world.quitRequested() && !ShouldStop(frames)) {
        world.Frame(kHeadlessFrameTime);
        ++frames;
        if (!sceneRequested && AppManager::Instance()->isInitialized()) {
            world.LoadScene(*options_.scene);
            sceneRequested = true;
        }
    }
    world.ApplicationQuit();
    return world.exitCode();
}
