#pragma once
// Replays: a JSON Lines file whose first line is a header (what the battle starts
// from) and whose other lines are the input of each frame that had input.
//
//   {"replay": 1, "version": ..., "gameData": ..., "seed": ..., "now": ..., "difficulty": ...,
//    "scene": ..., "hero": {...}, "equipment": [...], "pet": [...], "mount": ...}
//   {"frame": 812, "keys": ["Return"], "stick": [0.6, -0.8]}
//   {"end": 18000}
//
// A battle is deterministic for its seed, clock and input, so playing the frames back
// from the same save and game data plays the same battle.
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/InputState.h"

class BoxManager;

struct ReplayHeader {
    static constexpr int kFormat = 1;

    std::string version;
    std::string gameData;  // fingerprint of the game data file
    unsigned seed = 0;
    std::string now;
    int difficulty = 0;
    int scene = 2;
    nlohmann::json save;  // the stored hero, equipment, pet and mount

    // What of the save a battle starts from.
    static nlohmann::json SaveState(BoxManager& box);
    // A short hex fingerprint of a file's bytes; empty when it cannot be read.
    static std::string Fingerprint(const std::string& file);
    static std::string Version();

    nlohmann::json ToJson() const;
    // False with the reason when the line is no replay header.
    static bool FromJson(const nlohmann::json& json, ReplayHeader& header, std::string& error);
};

// One frame's input as the replay stores it.
struct ReplayFrame {
    long frame = 0;
    std::vector<std::string> keys, keysUp, buttons, buttonsUp;
    std::optional<engine::Vec2> stick;
    std::vector<engine::PointerEvent> pointers;
    bool focusLost = false;
    bool focusGained = false;

    // Null when the frame had no input; `stick` only when it moved since `lastStick`.
    static std::optional<ReplayFrame> Capture(long frame, const engine::InputState& input, engine::Vec2 lastStick);
    void ApplyTo(engine::InputState& input) const;
    nlohmann::json ToJson() const;
    static bool FromJson(const nlohmann::json& json, ReplayFrame& frame, std::string& error);
};

class ReplayRecorder {
public:
    bool Open(const std::string& file, std::string& error);
    // Frames seen before the header are kept and written after it.
    void WriteHeader(const ReplayHeader& header);
    bool hasHeader() const { return headerWritten_; }
    void Record(long frame, const engine::InputState& input);
    // The last line: how many frames the recorded run lasted.
    void WriteEnd(long frames);
    bool Good() const { return static_cast<bool>(out_); }

private:
    void WriteLine(const nlohmann::json& line);

    std::ofstream out_;
    bool headerWritten_ = false;
    std::vector<nlohmann::json> early_;
    engine::Vec2 lastStick_;
};

class ReplayPlayer {
public:
    // Reads the whole file; false with "FILE:LINE: problem".
    bool Load(const std::string& file, std::string& error);
    const ReplayHeader& header() const { return header_; }
    void Play(long frame, engine::InputState& input) const;
    // The recorded run's length, when the recording ran to its end.
    std::optional<long> length() const { return length_; }

private:
    ReplayHeader header_;
    std::optional<long> length_;
    std::map<long, ReplayFrame> frames_;
};

struct CommandLine;
struct GameFiles;

// --record and --replay for one launch.
class ReplaySession {
public:
    // Replaying takes seed, clock, difficulty and scene from the header and runs
    // headless without the bot; a header made with another version or other game
    // data stops here. Recording opens its file.
    bool Configure(CommandLine& options, const GameFiles& files, std::string& error);
    // Once the save is open: recording writes the header, replaying checks that the
    // save holds what the recording started from.
    bool StartUp(BoxManager& box, std::string& error);
    void Frame(long frame, engine::InputState& input);
    void Finish(long frames);

    bool active() const { return recorder_ || player_; }
    bool startedUp() const { return startedUp_; }

private:
    std::optional<ReplayRecorder> recorder_;
    std::optional<ReplayPlayer> player_;
    ReplayHeader header_;
    std::string replayFile_;
    bool startedUp_ = false;
};
