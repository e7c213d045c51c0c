/*
 * Declares the object that owns all the parts of a run and that also serves as the ScriptHost, so
 * a script acts on the same world, input and devices as the frame loop. Options, files and devices
 * are declared ahead of the world and its systems, which makes them the first members built and
 * the last destroyed.
 */
#pragma once
// One launch of the game: resolves and checks the files, opens the devices, runs the
// frame loop (windowed or headless) and an optional end-to-end script.
#include <memory>
#include <optional>
#include <vector>

#include "app/CommandLine.h"
#include "app/Monkey.h"
#include "app/Platform.h"
#include "app/Replay.h"
#include "app/ScriptRunner.h"
#include "core/GameFiles.h"

namespace engine {
class World;
class PhysicsWorld;
class GamepadRumble;
class MotorVibration;
class PlatformInput;
class RenderSystem;
}  // namespace engine

class GameApp : public ScriptHost {
public:
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
    static constexpr float kLongestFrame = 0.1f;

    explicit GameApp(CommandLine options);
    // Defined out of line because several unique_ptr members hold types that are only
    // forward-declared here, and deleting them needs the full types.
    ~GameApp() override;
    // The process exit code.
    int Run();

    bool Press(const std::string& path, std::string& error) override;
    bool Tap(const std::string& label, std::string& error) override;
    void DragTo(engine::Vec2 position, bool first, bool last) override;
    void Key(const std::string& name) override;
    bool Screenshot(const std::string& file, std::string& error) override;
    bool Dump(const std::string& file, std::string& error) override;
    double GameTime() const override;

private:
    int RunConfigured();
    bool Configure(std::string& error);
    void Loop();
    float NextFrameTime(uint64_t& lastTicks) const;
    bool RanLongEnough() const;
    bool IsLastFrame(long frames, float frameTime) const;
    void AfterFrame();
    void EnsureAutopilot();
    int Finish();

    CommandLine options_;
    GameFiles files_;
    // Keep this above world_ and the systems: members die in reverse order, and ~Platform clears
    // the global services, frees the renderer and window, then shuts SDL down.
    Platform platform_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::PlatformInput> input_;
    std::unique_ptr<engine::RenderSystem> render_;
    std::unique_ptr<engine::GamepadRumble> rumble_;
    std::unique_ptr<engine::MotorVibration> vibration_;
    std::optional<ScriptRunner> script_;
    ReplaySession replay_;
    std::optional<Monkey> monkey_;
    bool sceneRequested_ = false;
    long frames_ = 0;
    std::vector<double> frameMilliseconds_;
    int failure_ = 0;
    engine::Vec2 dragPosition_;
};
