/*
 * Fans log lines out to standard error, a rotating file and an in-memory tail of recent output.
 * Init builds the shared logger, takes over SDL's log output and, when the folder works, installs
 * the signal handler, which writes out what the crash struct already holds. Shutdown gives SDL its
 * output back and drops the logger; later lines go to plain standard error.
 */
#include "engine/platform/Log.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace engine::Log {
namespace {

constexpr std::size_t kLogFileBytes = 1 << 20;
// Rotated files kept beside the current one, so the log takes about four times kLogFileBytes at
// most.
constexpr std::size_t kLogFiles = 3;
constexpr std::size_t kTailBytes = 4096;
constexpr std::array kFatalSignals{SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

std::shared_ptr<spdlog::logger> logger;
std::filesystem::path folder;
SDL_LogOutputFunction sdlOutput = nullptr;
void* sdlOutputData = nullptr;

// What a crash report needs, ready before any crash: the handler may only write.
struct CrashReport {
    char path[4096] = {};
    char header[256] = {};
    char tail[kTailBytes] = {};  // the last lines, oldest first once wrapped
    std::size_t used = 0;
    std::mutex mutex;
} crash;

// Keeps the last few kilobytes of formatted lines for the crash report.
class TailSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
protected:
    // Drops just enough of the oldest bytes to fit the new line. With used at 4000 and a 200-byte
    // line, drop is 104: 3896 bytes slide to the front and the line fills the buffer to 4096. The
    // cut goes by bytes, so the first line kept may be partial.
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        std::lock_guard lock(crash.mutex);
        const std::size_t size = std::min(line.size(), kTailBytes);
        if (crash.used + size > kTailBytes) {
            const std::size_t drop = crash.used + size - kTailBytes;
            std::memmove(crash.tail, crash.tail + drop, crash.used - drop);
            crash.used -= drop;
        }
        // A line longer than the buffer keeps only its last kTailBytes bytes.
        std::memcpy(crash.tail + crash.used, line.data() + line.size() - size, size);
        crash.used += size;
    }
    void flush_() override {}
};

// A write may take only part of the bytes, so the loop goes on from there; on zero or an error it
// gives up rather than spin.
void WriteAll(int fd, const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, text, size);
        if (written <= 0) return;
        text += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Replaces an earlier report, then restores the default action and raises the signal again, so the
// process still ends by that signal.
void OnFatalSignal(int signal) {
    const int fd = ::open(crash.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        WriteAll(fd, crash.header, std::strlen(crash.header));
        const char* name = strsignal(signal);
        WriteAll(fd, "signal: ", 8);
        WriteAll(fd, name, std::strlen(name));
        WriteAll(fd, "\nlast lines:\n", 13);
        WriteAll(fd, crash.tail, crash.used);
        ::close(fd);
    }
    static const char kSaid[] = "duskhollow: crashed; a report was written to the state folder\n";
    WriteAll(STDERR_FILENO, kSaid, sizeof kSaid - 1);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Needs folder set. The path and header are filled before the handler is registered, because the
// handler only reads them.
void InstallCrashHandler(std::string_view version) {
    const std::string path = (folder / "crash.txt").string();
    std::snprintf(crash.path, sizeof crash.path, "%s", path.c_str());
    std::snprintf(crash.header, sizeof crash.header, "%.*s crashed\n", static_cast<int>(version.size()),
                  version.data());
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (const int signal : kFatalSignals) sigaction(signal, &action, nullptr);
}

// SDL's critical priority becomes err, while verbose and debug become info and so pass the
// logger's level.
spdlog::level::level_enum LevelOf(SDL_LogPriority priority) {
    if (priority >= SDL_LOG_PRIORITY_ERROR) return spdlog::level::err;
    if (priority == SDL_LOG_PRIORITY_WARN) return spdlog::level::warn;
    return spdlog::level::info;
}

void FromSdl(void*, int, SDL_LogPriority priority, const char* message) {
    if (logger) logger->log(LevelOf(priority), message);
}

void Write(spdlog::level::level_enum level, std::string_view line) {
    if (logger) {
        logger->log(level, line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace

// A variable set to an empty string counts as unset; with neither usable, the path starts at the
// current directory.
std::filesystem::path DefaultStateDir(std::string_view app) {
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / app;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "state" / app;
}

bool Init(const std::filesystem::path& stateDir, std::string_view version) {
    auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    console->set_pattern("duskhollow: %v");
    console->set_level(spdlog::level::warn);
    std::vector<spdlog::sink_ptr> sinks{console};
    std::error_code error;
    std::filesystem::create_directories(stateDir, error);
    const bool haveFolder = !error;
    if (haveFolder) {
        folder = stateDir;
        try {
            auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((stateDir / "duskhollow.log").string(),
                                                                               kLogFileBytes, kLogFiles);
            file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
            sinks.push_back(std::move(file));
        } catch (const spdlog::spdlog_ex&) {
            // An empty folder marks the failure: no crash handler is installed and Init returns
            // false, though console and tail still work.
            folder.clear();
        }
    }
    auto tail = std::make_shared<TailSink>();
    tail->set_pattern("%H:%M:%S.%e %l %v");
    sinks.push_back(std::move(tail));
    logger = std::make_shared<spdlog::logger>("duskhollow", sinks.begin(), sinks.end());
    logger->set_level(spdlog::level::info);
    // Info lines may wait in the file's buffer until a more severe line or Shutdown flushes them.
    logger->flush_on(spdlog::level::warn);
    // Saved before FromSdl replaces it, so that Shutdown can restore it.
    SDL_LogGetOutputFunction(&sdlOutput, &sdlOutputData);
    SDL_LogSetOutputFunction(FromSdl, nullptr);
    if (!folder.empty()) InstallCrashHandler(version);
    return !folder.empty();
}

void Shutdown() {
    if (sdlOutput) SDL_LogSetOutputFunction(sdlOutput, sdlOutputData);
    if (logger) logger->flush();
    logger.reset();
}

void Info(std::string_view line) { Write(spdlog::level::info, line); }
void Warn(std::string_view line) { Write(spdlog::level::warn, line); }
void Error(std::string_view line) { Write(spdlog::level::err, line); }

const std::filesystem::path& Folder() { return folder; }

}  // namespace engine::Log
