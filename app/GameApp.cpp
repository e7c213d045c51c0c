/*
 * Runs the program from parsed options to exit code. Run wraps RunConfigured in the log's start
 * and end; RunConfigured calls Configure, builds the world and the systems around it, then hands
 * over to Loop and Finish. After each world frame AfterFrame does the work that must wait for
 * start-up, then drives the autopilot, the monkey and the script. A nonzero `failure_` ends the
 * loop and becomes the exit code. The last methods are the actions a script can take on the
 * running game.
 */
#include "app/GameApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/BattleAutopilot.h"
#include "app/BattleReport.h"
#include "app/SceneDump.h"
#include "app/SceneRegistry.h"
#include "battle/GameSceneManager.h"
#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/ScenesManager.h"
#include "core/TitleLayout.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/GamepadRumble.h"
#include "engine/platform/Log.h"
#include "engine/platform/MotorVibration.h"
#include "engine/platform/PlatformInput.h"
#include "engine/platform/Services.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "core/UiFactory.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/PressButton.h"

namespace {

// Beside the program in the build tree, or in ../share/duskhollow once installed.
std::string DefaultDataDir() {
    // SDL may return null here and otherwise hands over a string that SDL_free must release. The
    // path is copied first, and freeing null does nothing.
    char* basePath = SDL_GetBasePath();
    const std::string base = basePath ? basePath : "./";
    SDL_free(basePath);
    std::error_code error;
    // With the error_code argument a failed lookup gives false instead of throwing, and the
    // installed location is used.
    if (std::filesystem::is_directory(base + "data", error)) return base + "data";
    return base + "../share/duskhollow";
}

unsigned TimeSeed() {
    return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

GameApp::GameApp(CommandLine options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    // The autopilot lets go of the stick as the world ends, after the input is gone.
    if (world_) {
        // The autopilot's OnDisable skips the stick when `input` is null.
        if (auto* pilot = world_->FindObjectOfType<BattleAutopilot>()) pilot->input = nullptr;
    }
    // The global pointer is cleared before its object goes. Vibration goes before the rumble it
    // was built on, and the world last, because the systems above it were built with a reference
    // to it.
    engine::Services::vibration = nullptr;
    vibration_.reset();
    rumble_.reset();
    render_.reset();
    input_.reset();
    physics_.reset();
    world_.reset();
}

bool GameApp::Configure(std::string& error) {
    files_.dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    files_.saveDir = options_.saveDir.empty() ? GameFiles::DefaultSaveDir() : options_.saveDir;
    // A replay is configured before the clock, the seed and the difficulty are taken from
    // `options_`.
    if (!options_.replayFile.empty() && !replay_.Configure(options_, files_, error)) return false;
    if (options_.now) {
        const auto now = engine::DateTime::Parse(*options_.now);
        if (!now) {
            error = "--now: expected \"yyyy-MM-dd HH:mm:ss\", got \"" + *options_.now + "\"";
            return false;
        }
        engine::Clock::Set(*now);
    }
    const unsigned seed = options_.seed.value_or(TimeSeed());
    // Stored back so that code reading the options later sees the seed in use, even when it came
    // from the clock.
    options_.seed = seed;
    engine::Random::InitState(seed);
    if (options_.monkeySeconds) {
        // Shares the seed with engine::Random, so one --seed fixes both.
        monkey_.emplace(seed);
        // The monkey plays for its seconds unless a shorter run was asked for.
        options_.seconds = std::min(options_.seconds.value_or(*options_.monkeySeconds), *options_.monkeySeconds);
    }
    if (options_.difficulty) {
        Global::difficult = *options_.difficulty;
        Global::difficultName = GameSceneManager::ChangeDifficultStr(*options_.difficulty);
    }
    // Recording is configured later than a replay, once `options_.seed` holds the actual seed.
    if (options_.replayFile.empty() && !options_.recordFile.empty() && !replay_.Configure(options_, files_, error)) {
        return false;
    }
    if (!options_.scriptFile.empty()) {
        script_.emplace();
        if (!script_->Load(options_.scriptFile, error)) return false;
    }
    // The backup has to be in place before Prepare runs on the save files.
    if (options_.restoreBackup && !files_.RestoreBackup(error)) return false;
    // Depends on the script, which is why the script is loaded before the platform opens.
    const bool drawsFrames = !options_.screenshotFile.empty() || (script_ && script_->TakesScreenshots());
    return files_.Prepare(error) && platform_.Open(options_, files_, drawsFrames, TitleLayout::kFirstFrameArt, error);
}

int GameApp::Run() {
    // The log opens before Configure runs so that a bad option can be logged. RunConfigured
    // reports failure by its return value, so Shutdown is reached after a failed start too.
    engine::Log::Init(engine::Log::DefaultStateDir("duskhollow"), VersionText());
    engine::Log::Info(VersionText() + " starts");
    const int code = RunConfigured();
    engine::Log::Shutdown();
    return code;
}

int GameApp::RunConfigured() {
    std::string error;
    if (!Configure(error)) {
        engine::Log::Error(error);
        // No world exists yet at this point, which the destructor allows for.
        return 1;
    }
    world_ = std::make_unique<engine::World>();
    physics_ = std::make_unique<engine::PhysicsWorld>(*world_);
    input_ = std::make_unique<engine::PlatformInput>(*world_, platform_.window());
    // `frames_` counts finished frames, so it is 0 during the first one.
    if (replay_.active()) input_->frameHook = [this](engine::InputState& state) { replay_.Frame(frames_, state); };
    // These two are locals built on the world; they are reset below, in reverse order, while the
    // world still exists.
    auto events = std::make_unique<engine::EventSystem>(*world_);
    auto navigator = std::make_unique<engine::FocusNavigator>(*world_);
    navigator->highlightSprite = UiStyle::kFocusFrame.sprite;
    navigator->highlightBorder = UiStyle::kFocusFrame.border;
    render_ = std::make_unique<engine::RenderSystem>(*world_, platform_.renderer());
    // A headless run leaves Services::vibration unset.
    if (!options_.headless) {
        rumble_ = std::make_unique<engine::GamepadRumble>();
        vibration_ = std::make_unique<engine::MotorVibration>(*world_, *rumble_);
        engine::Services::vibration = vibration_.get();
    }
    RegisterScenes(*world_, files_);
    // Without --scene there is nothing left to request. Scene 0 is loaded in either case, and
    // AfterFrame moves on to the requested scene once AppManager is initialized.
    sceneRequested_ = !options_.scene.has_value();
    world_->LoadSceneImmediately(0);
    Loop();
    const int code = Finish();
    navigator.reset();
    events.reset();
    return code;
}

void GameApp::Loop() {
    // NextFrameTime leaves this alone on the first frame, so in a windowed run the second frame's
    // time is measured from here.
    uint64_t lastTicks = SDL_GetPerformanceCounter();
    while (!world_->quitRequested() && failure_ == 0 && !RanLongEnough()) {
        const float frameTime = NextFrameTime(lastTicks);
        // Asked before the frame runs, because the request has to be in place for that frame to be
        // captured.
        if (IsLastFrame(frames_, frameTime) && !options_.screenshotFile.empty()) {
            render_->RequestScreenshot(options_.screenshotFile);
        }
        // Started after NextFrameTime, so the wait of a capped frame rate does not count towards
        // the reported frame times.
        const auto started = std::chrono::steady_clock::now();
        platform_.PollAudio();
        world_->Frame(frameTime);
        frameMilliseconds_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        ++frames_;
        AfterFrame();
    }
}

// Headless frames are a fixed 1/60 s; windowed frames follow the clock, capped
// where the renderer cannot wait for the display.
float GameApp::NextFrameTime(uint64_t& lastTicks) const {
    // The first frame is drawn at once: there is no earlier frame to space it from.
    if (options_.headless || frames_ == 0) return kHeadlessFrameTime;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    if (platform_.needsFrameCap() && engine::Time::targetFrameRate > 0) {
        const double frameSeconds = 1.0 / engine::Time::targetFrameRate;
        const double elapsed = (SDL_GetPerformanceCounter() - lastTicks) / frequency;
        // The cast drops the fraction of a millisecond: 6.4 ms left waits 6. The delta below is
        // measured after the wait, so it holds the real length.
        if (elapsed < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - elapsed) * 1000.0));
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    const float delta = static_cast<float>((now - lastTicks) / frequency);
    lastTicks = now;
    // `lastTicks` has already moved on, so time beyond the cap is dropped, not made up in later
    // frames. A long stall slows the game instead of making it jump.
    return std::min(delta, kLongestFrame);
}

bool GameApp::RanLongEnough() const {
    if (options_.frames && frames_ >= *options_.frames) return true;
    // The small margin absorbs rounding: sixty steps of 1/60 s may add up to slightly less than 1.
    return options_.seconds && engine::Time::timeAsDouble + 1e-9 >= *options_.seconds;
}

// The same test as RanLongEnough, one frame ahead: with --frames 10 it is true when 9 frames are
// done.
bool GameApp::IsLastFrame(long frames, float frameTime) const {
    if (options_.frames && frames + 1 >= *options_.frames) return true;
    return options_.seconds && engine::Time::timeAsDouble + frameTime + 1e-9 >= *options_.seconds;
}

void GameApp::AfterFrame() {
    // Comes before the scene request, so a replay is started up before the chosen scene loads. If
    // that fails, the rest of the step is skipped.
    if (replay_.active() && !replay_.startedUp() && AppManager::Instance()->isInitialized()) {
        std::string error;
        if (!replay_.StartUp(*BoxManager::Instance(), error)) {
            std::fprintf(stderr, "duskhollow: %s\n", error.c_str());
            failure_ = 1;
            return;
        }
    }
    // The flag makes this a single request; without it the scene would be loaded again after every
    // frame.
    if (!sceneRequested_ && AppManager::Instance()->isInitialized()) {
        world_->LoadScene(*options_.scene);
        sceneRequested_ = true;
    }
    if (options_.autoplay) EnsureAutopilot();
    if (monkey_) monkey_->Step(*world_, *input_);
    // A finished script ends the run only when neither --frames nor --seconds sets its length. A
    // failed one sets `failure_`, which stops Loop.
    if (!script_) return;
    const ScriptRunner::Status status = script_->Step(*this);
    if (status == ScriptRunner::Status::Failed) {
        engine::Log::Error(script_->error());
        failure_ = 1;
    } else if (status == ScriptRunner::Status::Done && !options_.frames && !options_.seconds &&
               !render_->screenshotPending()) {
        // A screenshot asked for on the last line is taken by the next frame first.
        world_->Quit();
    }
}

// Every battle scene, including one entered again by Retry, gets its own autopilot.
void GameApp::EnsureAutopilot() {
    // While a load is pending the active scene is about to be left, so an autopilot made now would
    // be made for the wrong scene.
    if (world_->activeSceneIndex() != ScenesManager::kBattleScene || world_->hasPendingSceneLoad()) return;
    if (world_->FindObjectOfType<BattleAutopilot>()) return;
    world_->CreateObject("BattleAutopilot")->AddComponent<BattleAutopilot>()->input = input_.get();
}

int GameApp::Finish() {
    replay_.Finish(frames_);
    platform_.SaveDisplay();
    // Captured before ApplicationQuit, while the battle can still be read. The samples can be
    // moved because Loop has ended.
    if (!options_.reportFile.empty() &&
        !BattleReport::Capture(frames_, std::move(frameMilliseconds_)).Write(options_.reportFile)) {
        engine::Log::Error("cannot write the report " + options_.reportFile);
        failure_ = 1;
    }
    world_->ApplicationQuit();
    if (monkey_) std::fputs(monkey_->Summary().c_str(), stdout);
    // Writing a screenshot can fail after the request was accepted, so the result is checked here
    // at the end.
    if (const auto& failed = render_->failedScreenshot()) {
        engine::Log::Error("cannot write the screenshot " + failed->string());
        return 1;
    }
    // A failure of the run itself outranks the exit code the game asked for.
    return failure_ ? failure_ : world_->exitCode();
}

bool GameApp::Press(const std::string& path, std::string& error) { return engine::PressButton(*world_, path, error); }

bool GameApp::Tap(const std::string& label, std::string& error) {
    return engine::PressButtonLabelled(*world_, label, error);
}

void GameApp::DragTo(engine::Vec2 position, bool first, bool last) {
    using Kind = engine::PointerEvent::Kind;
    const Kind kind = first ? Kind::Down : last ? Kind::Up : Kind::Move;
    // A drag that ends somewhere new gets a Move first, so the last stretch counts as dragging:
    // from (0, 0) to (50, 0) the events are Down, Move, Up.
    if (last && position != dragPosition_) input_->InjectPointer({Kind::Move, engine::InputState::kMousePointer, position});
    input_->InjectPointer({kind, engine::InputState::kMousePointer, position});
    dragPosition_ = position;
}

// "pad:start" is the gamepad's Start button, any other name a key.
void GameApp::Key(const std::string& name) {
    constexpr std::string_view kGamepad = "pad:";
    if (name.starts_with(kGamepad)) {
        // Passes on the name without its prefix: "pad:start" becomes "start".
        input_->InjectButton(name.substr(kGamepad.size()));
    } else {
        input_->InjectKey(name);
    }
}

bool GameApp::Screenshot(const std::string& file, std::string&) {
    // This is just a request, so it reports success at once; a later write error turns up in
    // Finish.
    render_->RequestScreenshot(file);
    return true;
}

bool GameApp::Dump(const std::string& file, std::string& error) {
    // Opened before the tree is built, so a bad path is reported without doing that work.
    std::ofstream out(file);
    if (!out) {
        error = "cannot write " + file;
        return false;
    }
    out << DumpSceneTree(*world_);
    return true;
}

double GameApp::GameTime() const { return engine::Time::timeAsDouble; }
