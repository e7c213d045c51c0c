#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/SceneRegistry.h"
#include "core/AppManager.h"
#include "core/GameFiles.h"
#include "core/Global.h"
#include "engine/core/World.h"

namespace {

// Cold start-up on a fresh save: copying the template, checking both databases,
// building the title scene and running the start-up routine to its end.
void BM_ColdStartupOnFreshSave(benchmark::State& state) {
    const auto saveDir = std::filesystem::temp_directory_path() / "duskhollow-bench-startup";
    GameFiles files{.dataDir = DUSKHOLLOW_DATA_DIR, .saveDir = saveDir.string()};
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(saveDir);
        Global::ResetToDefaults();
        state.ResumeTiming();
        std::string error;
        if (!files.Prepare(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        auto world = std::make_unique<engine::World>();
        RegisterScenes(*world, files);
        world->LoadSceneImmediately(0);
        while (!AppManager::Instance()->isInitialized()) world->Frame(1.0f / 60.0f);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(saveDir);
}
BENCHMARK(BM_ColdStartupOnFreshSave)->Unit(benchmark::kMillisecond);

}  // namespace
