/*
 * Drives the script runner against a fake host that records each input as a line of text instead
 * of performing it. A script goes through Parse first, and then each Step call stands for one
 * frame while the host's clock moves on. The order and wording of the recorded lines are what the
 * tests compare. Parse errors and failures during the run are both reported with the prefix
 * "script:" and the line number in the script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScriptRunner.h"

namespace {

class FakeHost : public ScriptHost {
public:
    // The attempt is logged before its outcome is decided, so a failed press still leaves an
    // entry. Success is read from the error string, which this fake does not clear, so the caller
    // must pass it in empty.
    bool Press(const std::string& path, std::string& error) override {
        log.push_back("press " + path);
        if (path == "Missing/Button") error = "no active object at " + path;
        return error.empty();
    }
    bool Tap(const std::string& label, std::string& error) override {
        log.push_back("tap " + label);
        if (label == "없음") error = "no active, interactable button labelled \"" + label + "\"";
        return error.empty();
    }
    void DragTo(engine::Vec2 p, bool first, bool last) override {
        log.push_back("drag " + std::to_string(int(p.x)) + (first ? " first" : "") + (last ? " last" : ""));
    }
    void Key(const std::string& name) override { log.push_back("key " + name); }
    bool Screenshot(const std::string& file, std::string&) override { return log.push_back("shot " + file), true; }
    bool Dump(const std::string& file, std::string&) override { return log.push_back("dump " + file), true; }
    double GameTime() const override { return time; }

    std::vector<std::string> log;
    double time = 0;
};

// Stops early once the status is no longer Running, so the frame limit is an upper bound. The
// clock moves by 0.25 s after each step, so the first step of a fresh host sees time 0.
ScriptRunner::Status RunFrames(ScriptRunner& runner, FakeHost& host, int frames) {
    ScriptRunner::Status status = ScriptRunner::Status::Running;
    for (int i = 0; i < frames && status == ScriptRunner::Status::Running; ++i) {
        status = runner.Step(host);
        host.time += 0.25;
    }
    return status;
}

TEST(ScriptRunnerTest, RunsCommandsInOrderAcrossFrames) {
    ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.Parse("# title\nframes 2\npress Canvas/Start Button\ntap 시작하기\n\nwait 0.5\n"
                             "drag 0 0 100 0 0.5\nkey Escape\nscreenshot out dir/a.png\ndump tree.json\n",
                             error))
        << error;
    FakeHost host;
    EXPECT_EQ(RunFrames(runner, host, 2), ScriptRunner::Status::Running);
    EXPECT_TRUE(host.log.empty());
    // The 0.5 s drag from x 0 to x 100 is sampled at 0, 0.25 and 0.5 s, which gives 0, 50 and 100,
    // with the first and last samples flagged.
    EXPECT_EQ(RunFrames(runner, host, 20), ScriptRunner::Status::Done);
    EXPECT_EQ(host.log, (std::vector<std::string>{"press Canvas/Start Button", "tap 시작하기", "drag 0 first", "drag 50",
                                                  "drag 100 last", "key Escape", "shot out dir/a.png",
                                                  "dump tree.json"}));
}

TEST(ScriptRunnerTest, ParseErrorsNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"frames 1\njump 3\n", "script:2: unknown command 'jump'"},
        {"frames x\n", "script:1: frames needs a count"},
        {"drag 1 2 3\n", "script:1: drag needs X1 Y1 X2 Y2 SECONDS"},
        {"press\n", "script:1: press needs an argument"},
        {"frames 1\ntap \n", "script:2: tap needs an argument"},
    };
    // A fresh runner and error string for each case keep one failure from colouring the next. In
    // the last case the blank after "tap" does not count as an argument.
    for (const auto& [text, message] : cases) {
        ScriptRunner runner;
        std::string error;
        EXPECT_FALSE(runner.Parse(text, error));
        EXPECT_EQ(error, message);
    }
}

TEST(ScriptRunnerTest, UnmatchedTapStopsTheRunAtItsLine) {
    ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.Parse("frames 0\ntap 없음\nkey Escape\n", error));
    FakeHost host;
    EXPECT_EQ(RunFrames(runner, host, 3), ScriptRunner::Status::Failed);
    EXPECT_EQ(runner.error(), "script:2: no active, interactable button labelled \"없음\"");
    // The key command after the failed tap never reaches the host.
    EXPECT_EQ(host.log, std::vector<std::string>{"tap 없음"});
}

TEST(ScriptRunnerTest, FailedPressStopsTheRun) {
    ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.Parse("press Missing/Button\nkey Escape\n", error));
    FakeHost host;
    EXPECT_EQ(runner.Step(host), ScriptRunner::Status::Failed);
    EXPECT_EQ(runner.error(), "script:1: no active object at Missing/Button");
    EXPECT_EQ(host.log.size(), 1u);
}

}  // namespace
