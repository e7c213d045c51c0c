#pragma once
// The run's log: warnings and errors go to standard error and to a rotating file in
// the state folder; a fatal signal writes a crash report there with the version and
// the last lines logged. SDL's own messages join the same log.
//
// Init once on the main thread before anything logs; lines may come from any thread.
// Before Init (and in tests) lines go to standard error alone, as they are.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::Log {

// $XDG_STATE_HOME/<app>, else ~/.local/state/<app>.
std::filesystem::path DefaultStateDir(std::string_view app);

// False (and logging to standard error only) when the folder cannot be made.
bool Init(const std::filesystem::path& stateDir, std::string_view version);
void Shutdown();

void Info(std::string_view line);
void Warn(std::string_view line);
void Error(std::string_view line);

// Where the file log and crash reports go; empty before Init.
const std::filesystem::path& Folder();

}  // namespace engine::Log
