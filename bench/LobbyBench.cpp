// The lobby as the player meets it: its start-up (the scene load to the first frame drawn,
// every window built) and the first opening of each lobby window from its button to the
// next frame drawn. Each sample is a fresh lobby on a fresh save, with the game's UI
// systems as the app runs them, drawn either by the null renderer of headless runs or
// by SDL's software renderer into a 1280x720 surface (the art is rasterised when first
// drawn, so a first opening pays for its pictures). Against a 60 fps frame of 16.7 ms.
//
// The counter "worstFrameMs" is the slowest of the frames that follow in the next third
// of a second: work a window defers to timed routines shows there. BM_LobbyFrame is the
// settled lobby's frame, the floor under every software figure: SDL's software
// rasteriser fills the 1280x720 surface in about 30 ms on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/SceneRegistry.h"
#include "core/AppManager.h"
#include "core/GameFiles.h"
#include "core/Global.h"
#include "core/ScenesManager.h"
#include "core/UiFactory.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Services.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/PressButton.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFollowingFrames = 20;
constexpr int kSettleFrames = 30;

enum class Backend { Headless, Software };

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// As the app loads its art: sprites at two pixels per unit for 720 lines, the
// prerendered pictures, the fonts.
bool LoadArt(engine::Renderer& renderer) {
    const std::string data = DUSKHOLLOW_DATA_DIR;
    const bool sprites = renderer.LoadSprites(data + "/art", 2.0f);
    renderer.UsePrerenderedArt(data + "/art-1x");
    return sprites && renderer.LoadFonts(data + "/fonts/NanumGothic.ttf", data + "/fonts/NanumGothicBold.ttf");
}

// One renderer per backend for the whole run, as one game process keeps its own; each
// scene load lets go of the pictures drawn before it.
engine::Renderer* RendererFor(Backend backend) {
    if (backend == Backend::Headless) {
        static engine::NullRenderer headless(1280, 720);
        static const bool loaded = LoadArt(headless);
        return loaded ? &headless : nullptr;
    }
    static const std::unique_ptr<engine::OffscreenTarget> target = engine::OffscreenTarget::Create(1280, 720);
    if (!target) return nullptr;
    static engine::SdlRenderer software(target->Renderer());
    static const bool loaded = LoadArt(software);
    return loaded ? &software : nullptr;
}

// The title scene started up on a fresh save, the lobby not yet loaded.
class LobbyRun {
public:
    explicit LobbyRun(Backend backend) : renderer_(RendererFor(backend)) {
        if (!renderer_) return;
        Global::ResetToDefaults();
        engine::Random::InitState(7);
        engine::Clock::Set(*engine::DateTime::Parse("2026-12-23 12:00:00"));
        std::filesystem::remove_all(saveDir_);
        files_ = GameFiles{.dataDir = DUSKHOLLOW_DATA_DIR, .saveDir = saveDir_.string()};
        std::string error;
        ok_ = files_.Prepare(error);
        if (!ok_) return;
        engine::Services::renderer = renderer_;
        world_ = std::make_unique<engine::World>();
        physics_ = std::make_unique<engine::PhysicsWorld>(*world_);
        events_ = std::make_unique<engine::EventSystem>(*world_);
        navigator_ = std::make_unique<engine::FocusNavigator>(*world_);
        navigator_->highlightSprite = UiStyle::kFocusFrame.sprite;
        navigator_->highlightBorder = UiStyle::kFocusFrame.border;
        render_ = std::make_unique<engine::RenderSystem>(*world_, *renderer_);
        RegisterScenes(*world_, files_);
        world_->LoadSceneImmediately(ScenesManager::kTitleScene);
        while (!AppManager::Instance()->isInitialized()) Frame();
    }

    ~LobbyRun() {
        render_.reset();
        navigator_.reset();
        events_.reset();
        physics_.reset();
        world_.reset();
        engine::Services::renderer = nullptr;
        std::filesystem::remove_all(saveDir_);
    }

    bool ok() const { return ok_; }
    void Frame() { world_->Frame(kFrame); }

    // Milliseconds from the request to the end of the lobby's first frame.
    double EnterLobby() {
        const auto start = Clock::now();
        world_->LoadScene(ScenesManager::kLobbyScene);
        while (world_->hasPendingSceneLoad() || world_->activeSceneIndex() != ScenesManager::kLobbyScene) Frame();
        Frame();
        return Milliseconds(start, Clock::now());
    }

    // Milliseconds from the press to the end of the next frame; negative when the button is not there.
    double Press(const std::string& path) {
        std::string error;
        const auto start = Clock::now();
        if (!engine::PressButton(*world_, path, error)) return -1.0;
        Frame();
        return Milliseconds(start, Clock::now());
    }

    // The first start greets with the community invitation; the windows are measured without it.
    void Settle() {
        WorstOfNextFrames(kSettleFrames);
        std::string error;
        if (engine::PressButton(*world_, "Popups/Community/Window/Close", error)) WorstOfNextFrames(kSettleFrames);
    }

    double WorstOfNextFrames(int frames) {
        double worst = 0.0;
        for (int i = 0; i < frames; ++i) {
            const auto start = Clock::now();
            Frame();
            worst = std::max(worst, Milliseconds(start, Clock::now()));
        }
        return worst;
    }

private:
    const std::filesystem::path saveDir_ = std::filesystem::temp_directory_path() / "duskhollow-bench-lobby";
    engine::Renderer* renderer_;
    GameFiles files_;
    bool ok_ = false;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::EventSystem> events_;
    std::unique_ptr<engine::FocusNavigator> navigator_;
    std::unique_ptr<engine::RenderSystem> render_;
};

// A fresh lobby on a fresh save; null, with the benchmark told why, when one cannot be made.
std::unique_ptr<LobbyRun> FreshLobby(benchmark::State& state, Backend backend) {
    auto run = std::make_unique<LobbyRun>(backend);
    if (run->ok()) return run;
    state.SkipWithError("cannot load the art or prepare the save");
    return nullptr;
}

void BM_LobbyStartUp(benchmark::State& state) {
    const auto backend = static_cast<Backend>(state.range(0));
    double worst = 0.0;
    for (auto _ : state) {
        const auto run = FreshLobby(state, backend);
        if (!run) break;
        state.SetIterationTime(run->EnterLobby() / 1000.0);
        worst = std::max(worst, run->WorstOfNextFrames(kFollowingFrames));
    }
    state.counters["worstFrameMs"] = worst;
}
BENCHMARK(BM_LobbyStartUp)
    ->ArgName("software")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A settled lobby, nothing open (the invitation closed): what every frame costs once its art is drawn.
void BM_LobbyFrame(benchmark::State& state) {
    const auto run = FreshLobby(state, static_cast<Backend>(state.range(0)));
    if (!run) return;
    run->EnterLobby();
    run->Settle();
    for (auto _ : state) run->Frame();
}
BENCHMARK(BM_LobbyFrame)->ArgName("software")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

struct LobbyWindow {
    const char* name;
    const char* button;
};

constexpr LobbyWindow kWindows[] = {
    {"Inventory", "Lobby/SafeArea/Dock/Inventory"},
    {"Summons", "Lobby/SafeArea/Dock/Summon"},
    {"Pets", "Lobby/SafeArea/Dock/Pets"},
    {"Shop", "Lobby/SafeArea/Dock/Shop"},
    {"Pass", "Lobby/SafeArea/Dock/Pass"},
    {"SkillCollection", "Lobby/SafeArea/Dock/Skill"},
    {"StageSelection", "Lobby/SafeArea/EnterBattlefield"},
    {"Settings", "Lobby/SafeArea/Settings"},
};

void BM_OpenLobbyWindowFirstTime(benchmark::State& state) {
    const auto backend = static_cast<Backend>(state.range(0));
    const LobbyWindow& window = kWindows[state.range(1)];
    state.SetLabel(window.name);
    double worst = 0.0;
    for (auto _ : state) {
        const auto run = FreshLobby(state, backend);
        if (!run) break;
        run->EnterLobby();
        run->Settle();
        const double opened = run->Press(window.button);
        if (opened < 0) {
            state.SkipWithError(std::string("no button at ").append(window.button).c_str());
            break;
        }
        state.SetIterationTime(opened / 1000.0);
        worst = std::max(worst, run->WorstOfNextFrames(kFollowingFrames));
    }
    state.counters["worstFrameMs"] = worst;
}
BENCHMARK(BM_OpenLobbyWindowFirstTime)
    ->ArgNames({"software", "window"})
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, static_cast<int>(std::size(kWindows)) - 1, 1)})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
