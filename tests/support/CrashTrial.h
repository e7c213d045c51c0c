#pragma once
// Runs the real binary under the save-write shim (tests/support/save_write_shim.c):
// counts the operations on the save folder of a clean run, kills the binary before
// a chosen one, or makes the save folder fail from a chosen one on. How to add an
// operation's trial is described at the top of the shim.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/db/Database.h"
#include "tests/support/TempDir.h"

namespace crash_trial {

struct Shim {
    long killAt = 0;
    long failAt = 0;
    std::string errnoName;
};

struct Outcome {
    bool killed = false;
    int exitCode = 0;
    long operations = 0;  // counted in a run that was not killed
    std::string errors;
};

inline std::string Quote(const std::string& text) { return "'" + text + "'"; }

// `arguments` come after --headless --save-dir DIR --data-dir DIR.
inline Outcome RunBinary(const std::string& saveDir, const std::string& arguments, const Shim& shim,
                         const TempDir& scratch) {
    const std::string report = scratch / "operations.txt";
    const std::string errFile = scratch / "stderr.txt";
    std::filesystem::remove(report);
    // Whatever the run already preloads (or asks of a sanitizer) is kept.
    std::string environment = "LD_PRELOAD=" + Quote(DUSKHOLLOW_SAVE_SHIM) + "\"${LD_PRELOAD:+:$LD_PRELOAD}\"" +
                              " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" +
                              " DUSKHOLLOW_SHIM_DIR=" + Quote(saveDir) + " DUSKHOLLOW_SHIM_REPORT=" + Quote(report);
    if (shim.killAt > 0) environment += " DUSKHOLLOW_SHIM_KILL_AT=" + std::to_string(shim.killAt);
    if (shim.failAt > 0) environment += " DUSKHOLLOW_SHIM_FAIL_AT=" + std::to_string(shim.failAt);
    if (!shim.errnoName.empty()) environment += " DUSKHOLLOW_SHIM_ERRNO=" + shim.errnoName;
    const std::string command = "exec env " + environment + " " + Quote(DUSKHOLLOW_BINARY) + " --headless --save-dir " +
                                Quote(saveDir) + " --data-dir " + Quote(DUSKHOLLOW_DATA_DIR) + " " + arguments +
                                " >/dev/null 2>" + Quote(errFile);
    const int status = std::system(command.c_str());
    Outcome outcome;
    outcome.killed = (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                     (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.errors = ReadFileBytes(errFile);
    const std::string counted = ReadFileBytes(report);
    if (!counted.empty()) outcome.operations = std::stol(counted);
    return outcome;
}

// Every operation when DUSKHOLLOW_CRASH_TRIALS=all; otherwise `budget` of them,
// spread evenly and always with the first and the last.
inline std::vector<long> Sample(long operations, int budget) {
    std::vector<long> picks;
    const char* all = std::getenv("DUSKHOLLOW_CRASH_TRIALS");
    if ((all && std::string(all) == "all") || operations <= budget) {
        for (long n = 1; n <= operations; ++n) picks.push_back(n);
        return picks;
    }
    for (int i = 0; i < budget; ++i) picks.push_back(1 + (operations - 1) * i / (budget - 1));
    picks.erase(std::unique(picks.begin(), picks.end()), picks.end());
    return picks;
}

inline void CopyFolder(const std::string& from, const std::string& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

struct TextRow {
    std::string state;
    static constexpr auto Fields() { return std::tuple{engine::Field{"state", &TextRow::state}}; }
};

// The save as a reader finds it after a kill: quick_check's finding (empty when
// sound) and the text of `stateSql` (one row, one column named "state").
struct SaveView {
    std::string damage;
    std::string state;
};

inline SaveView Inspect(const std::string& savePath, const std::string& stateSql) {
    engine::Database db;
    std::string error;
    if (!db.Open(savePath, engine::OpenMode::Inspect, error)) return {error, {}};
    SaveView view{db.QuickCheck(), {}};
    if (const auto row = db.QueryFirst<TextRow>(stateSql)) view.state = row->state;
    return view;
}

}  // namespace crash_trial
