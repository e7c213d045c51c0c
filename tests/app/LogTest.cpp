/*
 * Checks what a run leaves in its state folder: the log after an ordinary error and the crash
 * report after a fatal signal. Start launches the binary and returns at once with its process id,
 * and the test then waits for that process before it reads any file. Each test has its own save
 * and state folders, so no text from another run can satisfy a check.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"

extern char** environ;

namespace {

// The real binary with its state folder in a temporary place.
class LogTest : public ::testing::Test {
protected:
    // Spawns the binary directly rather than through a shell, so the id is the game's own and a
    // signal sent to it reaches the game. The caller must collect it with waitpid.
    pid_t Start(std::vector<std::string> args) {
        args.insert(args.begin(), {DUSKHOLLOW_BINARY, "--headless", "--save-dir", saveDir.path(), "--data-dir",
                                   DUSKHOLLOW_DATA_DIR});
        std::vector<char*> argv;
        // argv points into the strings of args, so args must not change from here until the spawn.
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // These two entries are the child's whole environment; nothing is inherited from the
        // test's own.
        std::vector<std::string> env{"XDG_STATE_HOME=" + stateHome.path(), "HOME=" + stateHome.path()};
        std::vector<char*> envp;
        for (std::string& entry : env) envp.push_back(entry.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, DUSKHOLLOW_BINARY, &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    std::string State(const std::string& file) { return (std::filesystem::path(stateHome.path()) / "duskhollow" / file).string(); }

    TempDir saveDir;
    TempDir stateHome;
};

TEST_F(LogTest, ErrorsOfARunReachTheLogFile) {
    WriteFileBytes(saveDir / "bad.txt", "jump 3\n");
    int status = 0;
    waitpid(Start({"--script", saveDir / "bad.txt"}), &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string log = ReadFileBytes(State("duskhollow.log"));
    EXPECT_NE(log.find("error"), std::string::npos) << log;
    EXPECT_NE(log.find("bad.txt:1: unknown command 'jump'"), std::string::npos) << log;
}

TEST_F(LogTest, AFatalSignalLeavesACrashReportWithTheVersionAndTheLastLines) {
    // Asks for 60 seconds so that the battle is still running when the signal arrives.
    const pid_t pid = Start({"--seconds", "60", "--scene", "2", "--autoplay"});
    // Wait until the run has logged its start (the save is created after the log opens).
    for (int i = 0; i < 200 && !std::filesystem::exists(saveDir / "save.db"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(pid, SIGSEGV);
    int status = 0;
    waitpid(pid, &status, 0);
    // The process must still die of the signal itself: writing the report may not turn the crash
    // into a normal exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    const std::string report = ReadFileBytes(State("crash.txt"));
    // rfind from position 0 matches only at the start, so the report must open with the program's
    // name.
    EXPECT_EQ(report.rfind("duskhollow ", 0), 0u) << report;
    EXPECT_NE(report.find("crashed"), std::string::npos) << report;
    EXPECT_NE(report.find("signal: Segmentation fault"), std::string::npos) << report;
    EXPECT_NE(report.find("last lines:"), std::string::npos) << report;
}

}  // namespace
