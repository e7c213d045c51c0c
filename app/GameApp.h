#pragma once
// One launch of the game: resolves the files, checks them, runs the frame loop.
#include "app/CommandLine.h"
#include "core/GameFiles.h"

class GameApp {
public:
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

    explicit GameApp(CommandLine options);
    // The process exit code.
    int Run();

private:
    bool Configure(std::string& error);
    bool ShouldStop(long frames) const;

    CommandLine options_;
    GameFiles files_;
};
