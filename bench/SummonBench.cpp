// Summon costs: an eleven-fold draw from the button to the last result shown with the
// draw effect skipped (frames and wall time), and a thousand single draws through the
// purchase operation alone, each stored durably as in the game.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/SceneRegistry.h"
#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/GameFiles.h"
#include "core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Clock.h"
#include "engine/ui/PressButton.h"
#include "summons/SummonPurchase.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// At 60 frames per second this is 100 seconds of game time, a cap that keeps the wait for a draw
// result from running forever.
constexpr int kFrameLimit = 6000;

// A launched game in its lobby on a fresh save.
class BenchLobby {
public:
    // Resets globals, random seed and clock before the scenes are registered, so each launch
    // starts from the same state. It then clicks through the title page; if a button cannot be
    // pressed it returns early and ready stays false.
    BenchLobby() {
        std::filesystem::remove_all(saveDir_);
        Global::ResetToDefaults();
        engine::Random::InitState(7);
        engine::Clock::Set(*engine::DateTime::Parse("2026-12-23 12:00:00"));
        GameFiles files{.dataDir = DUSKHOLLOW_DATA_DIR, .saveDir = saveDir_.string()};
        std::string error;
        if (!files.Prepare(error)) return;
        world = std::make_unique<engine::World>();
        physics_ = std::make_unique<engine::PhysicsWorld>(*world);
        RegisterScenes(*world, files);
        world->LoadSceneImmediately(0);
        Frames(3);
        for (const char* page : {"Title/Page0", "Title/Page1/Panel/Start"}) {
            if (!engine::PressButton(*world, page, error)) return;
            Frames(1);
        }
        Frames(3);
        // Scene 0 is the title, so reaching scene 1 shows that the presses took effect.
        ready = world->activeSceneIndex() == 1;
    }
    ~BenchLobby() {
        // The world is told to quit while physics still exists. Physics was built on the world and
        // goes before it, and the save folder is removed last.
        world->ApplicationQuit();
        physics_.reset();
        world.reset();
        std::filesystem::remove_all(saveDir_);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world->Frame(kFrame);
    }
    bool Press(const std::string& path) {
        std::string error;
        return engine::PressButton(*world, path, error);
    }

    std::unique_ptr<engine::World> world;
    bool ready = false;

private:
    std::filesystem::path saveDir_ = std::filesystem::temp_directory_path() / "duskhollow-bench-summon";
    std::unique_ptr<engine::PhysicsWorld> physics_;
};

void BM_ElevenFoldDrawSkipped(benchmark::State& state) {
    BenchLobby lobby;
    if (!lobby.ready || !lobby.Press("Lobby/SafeArea/Dock/Summon")) {
        state.SkipWithError("no lobby");
        return;
    }
    // Has to follow the lobby's construction, which resets the globals to their defaults.
    Global::SkipDrawEffect = 1;
    lobby.Frames(2);
    BoxManager& box = *BoxManager::Instance();
    const std::string again = "Popups/Summon/Popup/DrawBox/AgainSet";
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Empties the inventory and refills the jewels off the clock, so every iteration buys from
        // the same state.
        box.Db().Execute("DELETE FROM Inventory");
        box.SetJewel(1000);
        state.ResumeTiming();
        if (!lobby.Press("Popups/Summon/Popup/Window/Equip/Set")) {
            state.SkipWithError("no buy button");
            break;
        }
        int frame = 0;
        // The AgainSet object marks the end of the draw. Reaching the frame limit also ends the
        // wait, and the counter then reads 6000.
        while (!lobby.world->FindByPath(again) && frame < kFrameLimit) {
            lobby.Frames(1);
            ++frame;
        }
        // Overwritten each time, so the counter shows the last iteration rather than a mean.
        frames = frame;
        state.PauseTiming();
        // Hides this draw's result, so the next iteration waits for its own.
        lobby.world->FindByPath("Popups/Summon/Popup/DrawBox")->SetActive(false);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ElevenFoldDrawSkipped)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);

void BM_ThousandSingleDraws(benchmark::State& state) {
    BenchLobby lobby;
    if (!lobby.ready) {
        state.SkipWithError("no lobby");
        return;
    }
    BoxManager& box = *BoxManager::Instance();
    SummonPurchase purchase(box, *DBManager::Instance());
    for (auto _ : state) {
        state.PauseTiming();
        box.Db().Execute("DELETE FROM Inventory");
        // A thousand draws at 10 jewels come to 10,000, so the balance cannot run out midway.
        box.SetJewel(100000);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            if (!purchase.Buy(SummonKind::Equip, 1, {.jewels = 10, .experience = 1})) {
                state.SkipWithError("a draw was not stored");
                return;
            }
        }
    }
}
// Each repetition runs the function again and so gets a newly launched lobby and a fresh save.
BENCHMARK(BM_ThousandSingleDraws)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace
