/*
 * Checks that a recorded battle can be played back and that single frames keep their content. The
 * fixture records one battle with the real binary; its tests replay that file, read it line by
 * line, or change its header and expect a refusal. The recording is one JSON object per line, the
 * header first and stored frames after it. The frame tests at the end work in memory and need no
 * recording.
 */
#include "app/Replay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <string>

#include "tests/support/TempDir.h"

namespace {

// What the battle did, without the frame timings of the machine that ran it.
std::string Outcome(const std::string& report) {
    // Removes each timing together with the comma before it, so a fragment such as ,
    // "frame_ms_p50": 1.25 disappears whole. Everything else must match to the character.
    static const std::regex timings(R"(,?\s*"frame_ms_p\d+": [0-9.eE+-]+)");
    return std::regex_replace(report, timings, "");
}

// The arguments go to the shell as they are, so callers do their own quoting. Only stderr is kept,
// in the file named by errors.
int RunGame(const std::string& arguments, const std::string& errors) {
    const std::string command = std::string(DUSKHOLLOW_BINARY) + " --data-dir " + DUSKHOLLOW_DATA_DIR + " " +
                                arguments + " >/dev/null 2>" + errors;
    return WEXITSTATUS(std::system(command.c_str()));
}

// One recording of a five-minute autoplayed battle, shared by the tests below.
class ReplayTest : public ::testing::Test {
protected:
    // GoogleTest calls this once for each suite, and ReplayMismatchTest inherits it, so that suite
    // makes its own recording. The teardown in between deletes the folder and resets the pointer.
    static void SetUpTestSuite() {
        dir_ = new TempDir();
        const int status = RunGame("--headless --save-dir " + (*dir_ / "recorded") +
                                   " --seed 7 --now \"2026-01-05 10:00:00\" --scene 2 --difficulty 0 --autoplay"
                                   " --seconds 300 --record " + Replay() + " --report " + (*dir_ / "recorded.json"),
                               *dir_ / "record.err");
        ASSERT_EQ(status, 0) << ReadFileBytes(*dir_ / "record.err");
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static std::string Replay() { return *dir_ / "battle.jsonl"; }

    // The recording with its header changed by `edit`.
    std::string EditedReplay(const std::string& name, const std::function<void(nlohmann::json&)>& edit) {
        std::ifstream in(Replay());
        std::string header;
        // Reading the first line leaves the stream at the first frame; the rest is then copied
        // through unchanged behind the edited header.
        std::getline(in, header);
        nlohmann::json json = nlohmann::json::parse(header);
        edit(json);
        const std::string file = *dir_ / name;
        std::ofstream out(file);
        out << json.dump() << '\n' << in.rdbuf();
        return file;
    }

    static inline TempDir* dir_ = nullptr;
};

TEST_F(ReplayTest, ARecordedAutoplayedBattleReplaysToTheSameReport) {
    const std::string recorded = Outcome(ReadFileBytes(*dir_ / "recorded.json"));
    // 300 seconds at 60 frames a second make 18000 frames. This and the kill check come first,
    // because two reports of a battle that never ran would also be equal.
    ASSERT_NE(recorded.find("\"frames\": 18000"), std::string::npos) << recorded;
    ASSERT_EQ(recorded.find("\"kills\": 0,"), std::string::npos) << "the bot fought: " << recorded;
    // No seed, scene or autoplay option is given here, so the replay has to take what it needs
    // from the recording.
    ASSERT_EQ(RunGame("--save-dir " + (*dir_ / "replayed") + " --replay " + Replay() + " --report " +
                      (*dir_ / "replayed.json"),
                  *dir_ / "replay.err"),
              0)
        << ReadFileBytes(*dir_ / "replay.err");
    EXPECT_EQ(Outcome(ReadFileBytes(*dir_ / "replayed.json")), recorded);
}

TEST_F(ReplayTest, TheRecordingHoldsInputNotTheBot) {
    std::ifstream in(Replay());
    std::string line;
    // The header line is read and dropped before counting starts.
    std::getline(in, line);
    int frames = 0;
    bool tapped = false;
    while (std::getline(in, line)) {
        const nlohmann::json json = nlohmann::json::parse(line);
        if (json.contains("frame")) ++frames;
        tapped = tapped || json.contains("pointers");
    }
    EXPECT_GT(frames, 1000) << "the stick moves most frames";
    EXPECT_TRUE(tapped) << "level-up cards are taken with taps";
}

// One way to spoil the header and a part of the message it must lead to. The edit is a plain
// function pointer, so the lambdas that fill it cannot capture anything.
struct Mismatch {
    const char* name;
    void (*edit)(nlohmann::json&);
    const char* message;
};

class ReplayMismatchTest : public ReplayTest, public ::testing::WithParamInterface<Mismatch> {};

TEST_P(ReplayMismatchTest, StopsWithAMessage) {
    const Mismatch& mismatch = GetParam();
    // The case's name goes into the replay, the error file and the save folder, so cases sharing
    // the suite's folder do not touch each other's files.
    const std::string file = EditedReplay(std::string(mismatch.name) + ".jsonl", mismatch.edit);
    const std::string errors = *dir_ / (std::string(mismatch.name) + ".err");
    EXPECT_EQ(RunGame("--save-dir " + (*dir_ / mismatch.name) + " --replay " + file, errors), 1);
    EXPECT_NE(ReadFileBytes(errors).find(mismatch.message), std::string::npos) << ReadFileBytes(errors);
}

// The first five cases change one value in an otherwise valid header. NoHeader replaces it with an
// object holding only a frame number, so the first line looks like a frame.
INSTANTIATE_TEST_SUITE_P(
    Header, ReplayMismatchTest,
    ::testing::Values(
        Mismatch{"GameData", [](nlohmann::json& h) { h["gameData"] = "0123456789abcdef"; }, "other game data"},
        Mismatch{"Version", [](nlohmann::json& h) { h["version"] = "duskhollow 0.1"; }, "was recorded by"},
        Mismatch{"Hero", [](nlohmann::json& h) { h["hero"]["Level"] = 30; }, "its hero differs"},
        Mismatch{"Equipment", [](nlohmann::json& h) { h["equipment"][0]["ID"] = 5; }, "its equipment differs"},
        Mismatch{"Mount", [](nlohmann::json& h) { h["mount"] = 2; }, "its mount differs"},
        Mismatch{"NoHeader", [](nlohmann::json& h) { h = {{"frame", 0}}; }, "no replay header"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(ReplayFrameTest, AFrameSurvivesTheFileExactly) {
    engine::InputState input;
    input.keysPressed = {"Escape"};
    input.keysReleased = {"W"};
    input.buttonsPressed = {"start"};
    // These values have no exact binary form, so a writer that shortened the digits would fail the
    // equality check below.
    input.leftStick = {0.123456789f, -0.987654321f};
    input.pointerEvents = {{engine::PointerEvent::Kind::Down, engine::InputState::kMousePointer, {320.5f, 17.25f}}};
    input.focusLost = true;
    // The last argument is the stick position to compare with; at zero, this frame's stick counts
    // as moved.
    const auto captured = ReplayFrame::Capture(42, input, {});
    ASSERT_TRUE(captured);
    ReplayFrame read;
    std::string error;
    // Going through dump and parse tests the written text and not just the JSON object in memory.
    ASSERT_TRUE(ReplayFrame::FromJson(nlohmann::json::parse(captured->ToJson().dump()), read, error)) << error;
    engine::InputState played;
    // W is held before the frame is applied. The frame's release must take it out and its press
    // must add Escape, which leaves exactly one held key.
    played.keysHeld = {"W"};
    read.ApplyTo(played);
    EXPECT_EQ(read.frame, 42);
    EXPECT_EQ(played.keysPressed, input.keysPressed);
    EXPECT_EQ(played.keysHeld, (std::vector<std::string>{"Escape"})) << "W was let go";
    EXPECT_EQ(played.buttonsHeld, (std::vector<std::string>{"start"}));
    EXPECT_EQ(played.leftStick, input.leftStick) << "floats round-trip bit for bit";
    ASSERT_EQ(played.pointerEvents.size(), 1u);
    EXPECT_EQ(played.pointerEvents[0].position, input.pointerEvents[0].position);
    EXPECT_TRUE(played.focusLost);
    EXPECT_FALSE(played.hasFocus);
}

// The stick equals the position passed in and W is held without a new press, so Capture returns
// nothing. The frame number is no reason to store a frame.
TEST(ReplayFrameTest, AQuietFrameIsNotStored) {
    engine::InputState input;
    input.leftStick = {0.5f, 0.5f};
    input.keysHeld = {"W"};
    EXPECT_FALSE(ReplayFrame::Capture(3, input, {0.5f, 0.5f})) << "held keys and an unmoved stick are no news";
}

}  // namespace
