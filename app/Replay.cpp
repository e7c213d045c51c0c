/*
 * Records a run's input as lines of JSON and feeds it back at the same frame numbers. A file holds
 * a header with the starting conditions, a line for each frame that had input, and an end line
 * with the frame count. ReplaySession drives both directions: Configure checks the replay and
 * overrides the options, StartUp compares the save and writes the header, Frame plays and then
 * records, and Finish closes the recording. Input recorded before StartUp waits in memory, because
 * the header must come first in the file.
 */
#include "app/Replay.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

#include "app/CommandLine.h"
#include "core/BoxManager.h"
#include "core/GameFiles.h"
#include "core/Global.h"
#include "engine/time/Clock.h"

namespace {

using nlohmann::json;

// These numbers are written into replay files. They are kept apart from the engine's enum so that
// reordering it leaves old files readable; changing them here would not.
constexpr int kPointerDown = 0;
constexpr int kPointerUp = 1;
constexpr int kPointerMove = 2;

// Fields() yields a tuple of name and member pointer pairs, and the fold writes each member under
// its name. A field added to that tuple thus becomes part of the save comparison too, and replays
// recorded without it no longer match.
template <class Record>
json RecordToJson(const Record& record) {
    json out = json::object();
    std::apply([&](const auto&... field) { ((out[std::string(field.name)] = record.*field.member), ...); },
               Record::Fields());
    return out;
}

int PointerKind(engine::PointerEvent::Kind kind) {
    switch (kind) {
        case engine::PointerEvent::Kind::Down: return kPointerDown;
        case engine::PointerEvent::Kind::Up: return kPointerUp;
        case engine::PointerEvent::Kind::Move: return kPointerMove;
    }
    // Reached only by a value that is none of the three kinds.
    return kPointerMove;
}

std::optional<engine::PointerEvent::Kind> PointerKindFrom(int kind) {
    if (kind == kPointerDown) return engine::PointerEvent::Kind::Down;
    if (kind == kPointerUp) return engine::PointerEvent::Kind::Up;
    if (kind == kPointerMove) return engine::PointerEvent::Kind::Move;
    // An unknown number gives nothing, which lets the loader reject the line instead of playing a
    // wrong event.
    return std::nullopt;
}

// Held lists carry a name once, even when it is pressed again without a release in between.
void Hold(std::vector<std::string>& held, const std::string& name) {
    if (!engine::InputState::Has(held, name)) held.push_back(name);
}

void AddNames(json& line, const char* key, const std::vector<std::string>& names) {
    // Empty lists are left out to keep lines short; ReadNames takes a missing key as an empty
    // list.
    if (!names.empty()) line[key] = names;
}

// A missing key is fine, but a value that is no array, or an entry that is no string, fails. Names
// read before the bad entry stay in the list, so the caller must drop the frame on false.
bool ReadNames(const json& line, const char* key, std::vector<std::string>& names) {
    if (!line.contains(key)) return true;
    const json& list = line[key];
    if (!list.is_array()) return false;
    for (const json& name : list) {
        if (!name.is_string()) return false;
        names.push_back(name.get<std::string>());
    }
    return true;
}

}  // namespace

// ---- Header ---------------------------------------------------------------------

json ReplayHeader::SaveState(BoxManager& box) {
    json state = json::object();
    const auto hero = box.GetSelectedChar();
    // Without a selected hero this is null and the equipment stays an empty array, so all four
    // keys exist in either case and two states can be compared directly.
    state["hero"] = hero ? RecordToJson(*hero) : json();
    json equipment = json::array();
    if (hero) {
        for (const EquipStat& item : box.GetEquipList(hero->Idx)) equipment.push_back(RecordToJson(item));
    }
    state["equipment"] = std::move(equipment);
    state["pet"] = Global::selectedPet;
    state["mount"] = Global::selectedVehicleID;
    return state;
}

// FNV-1a, 64 bits: enough to tell one game data file from another.
std::string ReplayHeader::Fingerprint(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty text, which no readable file does: those give 16
    // hex digits.
    if (!in) return {};
    std::uint64_t hash = 14695981039346656037ull;
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
        // The cast matters where char is signed: byte 0xE9 would otherwise widen with its upper
        // bits set and change the hash. The multiplication is meant to wrap at 64 bits, which
        // unsigned arithmetic guarantees.
        hash = (hash ^ static_cast<unsigned char>(*it)) * 1099511628211ull;
    }
    // Room for 16 hex digits and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string ReplayHeader::Version() { return VersionText(); }

json ReplayHeader::ToJson() const {
    json out = {{"replay", kFormat},      {"version", version}, {"gameData", gameData},   {"seed", seed},
                {"now", now},             {"difficulty", difficulty}, {"scene", scene}};
    // The save's parts are laid flat beside the other header fields, so a part must not share a
    // name with one of them or it would overwrite it.
    for (const auto& [key, value] : save.items()) out[key] = value;
    return out;
}

bool ReplayHeader::FromJson(const json& line, ReplayHeader& header, std::string& error) {
    // The object test has to come first, since value() throws on anything else. A missing "replay"
    // key reads as 0.
    if (!line.is_object() || line.value("replay", 0) != kFormat) {
        error = "not a replay of this game (the first line is no replay header)";
        return false;
    }
    try {
        header.version = line.at("version").get<std::string>();
        header.gameData = line.at("gameData").get<std::string>();
        header.seed = line.at("seed").get<unsigned>();
        header.now = line.at("now").get<std::string>();
        header.difficulty = line.at("difficulty").get<int>();
        header.scene = line.at("scene").get<int>();
        // Gathers the flat fields back into the shape SaveState builds, which StartUp relies on to
        // compare the two with a single test. A missing field throws and is reported below.
        header.save = {{"hero", line.at("hero")},
                       {"equipment", line.at("equipment")},
                       {"pet", line.at("pet")},
                       {"mount", line.at("mount")}};
    } catch (const json::exception& problem) {
        error = std::string("the header lacks a field: ") + problem.what();
        return false;
    }
    // Both values go straight into the launch options, so a difficulty outside 0 to 3 or a scene
    // outside 0 to 2 is stopped here.
    if (header.difficulty < 0 || header.difficulty > 3 || header.scene < 0 || header.scene > 2) {
        error = "the header's difficulty or scene is out of range";
        return false;
    }
    return true;
}

// ---- Frames -----------------------------------------------------------------------

std::optional<ReplayFrame> ReplayFrame::Capture(long frameIndex, const engine::InputState& input,
                                                engine::Vec2 lastStick) {
    ReplayFrame frame;
    frame.frame = frameIndex;
    frame.keys = input.keysPressed;
    frame.keysUp = input.keysReleased;
    frame.buttons = input.buttonsPressed;
    frame.buttonsUp = input.buttonsReleased;
    // The stick is stored only when it moves. Pushed to (1, 0) at frame 10 and let go at frame 40,
    // it adds itself to two frames, not thirty.
    if (input.leftStick != lastStick) frame.stick = input.leftStick;
    frame.pointers = input.pointerEvents;
    frame.focusLost = input.focusLost;
    frame.focusGained = input.focusGained;
    const bool any = !frame.keys.empty() || !frame.keysUp.empty() || !frame.buttons.empty() ||
                     !frame.buttonsUp.empty() || frame.stick || !frame.pointers.empty() || frame.focusLost ||
                     frame.focusGained;
    // A frame without input gets no line at all, and playback leaves such a frame's input as it
    // is.
    if (!any) return std::nullopt;
    return frame;
}

// Adds to whatever the input already holds and keeps the held lists in step with the press and
// release events. Presses are applied before releases, so a key that went down and up within one
// frame ends up not held.
void ReplayFrame::ApplyTo(engine::InputState& input) const {
    for (const std::string& key : keys) {
        input.keysPressed.push_back(key);
        Hold(input.keysHeld, key);
    }
    for (const std::string& key : keysUp) {
        input.keysReleased.push_back(key);
        std::erase(input.keysHeld, key);
    }
    for (const std::string& button : buttons) {
        input.buttonsPressed.push_back(button);
        Hold(input.buttonsHeld, button);
    }
    for (const std::string& button : buttonsUp) {
        input.buttonsReleased.push_back(button);
        std::erase(input.buttonsHeld, button);
    }
    // Only the processed stick value was recorded, so it stands in for the raw one as well.
    if (stick) input.leftStick = input.leftStickRaw = *stick;
    for (const engine::PointerEvent& pointer : pointers) {
        input.pointerEvents.push_back(pointer);
        // With several events in a frame, the last one decides where the pointer rests.
        input.pointerPosition = pointer.position;
    }
    if (focusLost) {
        input.focusLost = true;
        input.hasFocus = false;
    }
    // Applied after the loss, so a frame with both ends with the focus held.
    if (focusGained) {
        input.focusGained = true;
        input.hasFocus = true;
    }
}

json ReplayFrame::ToJson() const {
    json line = {{"frame", frame}};
    AddNames(line, "keys", keys);
    AddNames(line, "keysUp", keysUp);
    AddNames(line, "buttons", buttons);
    AddNames(line, "buttonsUp", buttonsUp);
    if (stick) line["stick"] = {stick->x, stick->y};
    if (!pointers.empty()) {
        json list = json::array();
        for (const engine::PointerEvent& p : pointers) {
            // Each event becomes kind, id, x, y in that order: a press by pointer 0 at (640, 360)
            // is written as 0, 0, 640.0, 360.0. FromJson reads them back by position.
            list.push_back({PointerKind(p.kind), p.id, p.position.x, p.position.y});
        }
        line["pointers"] = std::move(list);
    }
    if (focusLost) line["focusLost"] = true;
    if (focusGained) line["focusGained"] = true;
    return line;
}

bool ReplayFrame::FromJson(const json& line, ReplayFrame& frame, std::string& error) {
    // Set up front so that the early returns below share one message. Success must clear it,
    // because Load takes a rejected frame with an empty message to be a duplicate.
    error = "a frame line is malformed";
    if (!line.is_object() || !line.contains("frame") || !line["frame"].is_number_integer()) return false;
    frame.frame = line["frame"].get<long>();
    if (frame.frame < 0) return false;
    if (!ReadNames(line, "keys", frame.keys) || !ReadNames(line, "keysUp", frame.keysUp) ||
        !ReadNames(line, "buttons", frame.buttons) || !ReadNames(line, "buttonsUp", frame.buttonsUp)) {
        return false;
    }
    try {
        if (line.contains("stick")) {
            frame.stick = engine::Vec2{line["stick"].at(0).get<float>(), line["stick"].at(1).get<float>()};
        }
        // No "pointers" key means no events. An entry that is too short or of the wrong type
        // throws, and the catch below turns that into a failed line.
        for (const json& p : line.value("pointers", json::array())) {
            const auto kind = PointerKindFrom(p.at(0).get<int>());
            if (!kind) return false;
            frame.pointers.push_back({*kind, p.at(1).get<std::int64_t>(), {p.at(2).get<float>(), p.at(3).get<float>()}});
        }
        frame.focusLost = line.value("focusLost", false);
        frame.focusGained = line.value("focusGained", false);
    } catch (const json::exception&) {
        return false;
    }
    error.clear();
    return true;
}

// ---- Recorder and player ---------------------------------------------------------------

bool ReplayRecorder::Open(const std::string& file, std::string& error) {
    // Truncates, so an earlier recording under the same name is lost as soon as this opens.
    out_.open(file, std::ios::trunc);
    if (!out_) error = "cannot write the replay " + file;
    return static_cast<bool>(out_);
}

// Flushing after each line means a run that crashes still leaves its input on disk up to that
// point.
void ReplayRecorder::WriteLine(const json& line) { out_ << line.dump() << '\n' << std::flush; }

void ReplayRecorder::WriteHeader(const ReplayHeader& header) {
    // The order is fixed: Load takes the first line for the header, so frames captured earlier are
    // written only after it, in the order they came.
    WriteLine(header.ToJson());
    headerWritten_ = true;
    for (const json& line : early_) WriteLine(line);
    early_.clear();
}

void ReplayRecorder::Record(long frame, const engine::InputState& input) {
    const auto captured = ReplayFrame::Capture(frame, input, lastStick_);
    if (!captured) return;
    // Moves on only when a change was stored, so the next comparison is with the value a player
    // will have at that point.
    if (captured->stick) lastStick_ = *captured->stick;
    if (headerWritten_) WriteLine(captured->ToJson());
    else early_.push_back(captured->ToJson());
}

void ReplayRecorder::WriteEnd(long frames) {
    // Without a header the file could not be loaded anyway, so a run that ends before StartUp
    // writes no end line.
    if (!headerWritten_) return;
    WriteLine({{"end", frames}});
}

// Reads the whole file before play starts and stops at the first bad line, naming file and line
// number. A recording that was cut off after a complete line still loads, only without a length.
bool ReplayPlayer::Load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the replay " + file;
        return false;
    }
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        if (text.empty()) continue;
        // The last argument turns off exceptions; bad text comes back as a discarded value
        // instead.
        const json line = json::parse(text, nullptr, false);
        std::string problem = "not JSON";
        bool ok = !line.is_discarded();
        if (ok && lineNumber == 1) {
            ok = ReplayHeader::FromJson(line, header_, problem);
        } else if (ok && line.is_object() && line.contains("end")) {
            ok = line["end"].is_number_integer() && line["end"].get<long>() >= 0;
            problem = "the end line is malformed";
            if (ok) length_ = line["end"].get<long>();
        } else if (ok) {
            ReplayFrame frame;
            // A frame number may appear once. FromJson has cleared the message by the time the
            // duplicate test fails, which is how the branch below tells the two failures apart.
            ok = ReplayFrame::FromJson(line, frame, problem) && !frames_.contains(frame.frame);
            if (ok) frames_.emplace(frame.frame, std::move(frame));
            else if (problem.empty()) problem = "a frame appears twice";
        }
        if (!ok) {
            error = file + ":" + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
    }
    if (lineNumber == 0) {
        error = file + ": empty replay";
        return false;
    }
    return true;
}

void ReplayPlayer::Play(long frame, engine::InputState& input) const {
    // Keys held from an earlier frame stay held, since only a recorded release takes them off the
    // list.
    if (const auto it = frames_.find(frame); it != frames_.end()) it->second.ApplyTo(input);
}

// ---- Session ------------------------------------------------------------------------------

bool ReplaySession::Configure(CommandLine& options, const GameFiles& files, std::string& error) {
    const std::string gameData = ReplayHeader::Fingerprint(files.GameDataPath());
    if (!options.replayFile.empty()) {
        replayFile_ = options.replayFile;
        player_.emplace();
        if (!player_->Load(options.replayFile, error)) return false;
        const ReplayHeader& header = player_->header();
        // Version and game data are checked before any option is touched, so a refused replay
        // leaves the options unchanged.
        if (header.version != ReplayHeader::Version()) {
            error = "replay " + replayFile_ + " was recorded by " + header.version + ", not by " + ReplayHeader::Version();
            return false;
        }
        if (header.gameData != gameData) {
            error = "replay " + replayFile_ + " was recorded with other game data (" + header.gameData + ", here " +
                    gameData + ")";
            return false;
        }
        // The recorded starting conditions replace those from the command line, and autoplay is
        // turned off so that it does not act on top of the recorded input.
        options.seed = header.seed;
        options.now = header.now;
        options.difficulty = header.difficulty;
        options.scene = header.scene;
        options.headless = true;
        options.autoplay = false;
        // The recorded length applies only if neither a frame count nor a duration was asked for,
        // so either of them can cut a replay short or run past its end.
        if (!options.frames && !options.seconds && player_->length()) options.frames = *player_->length();
    }
    if (!options.recordFile.empty()) {
        recorder_.emplace();
        if (!recorder_->Open(options.recordFile, error)) return false;
        // Comes after the replay branch on purpose: when a replay is recorded again, the new
        // header picks up the seed, time, difficulty and scene just taken from the old one.
        header_.version = ReplayHeader::Version();
        header_.gameData = gameData;
        header_.seed = options.seed.value_or(0);
        header_.now = options.now.value_or(engine::Clock::Now().ToString());
        header_.difficulty = options.difficulty.value_or(Global::difficult);
        header_.scene = options.scene.value_or(0);
    }
    return true;
}

bool ReplaySession::StartUp(BoxManager& box, std::string& error) {
    startedUp_ = true;
    const json save = ReplayHeader::SaveState(box);
    if (recorder_) {
        // Configure filled in the rest of the header; the save can be read only now, from the
        // running game's BoxManager.
        header_.save = save;
        recorder_->WriteHeader(header_);
    }
    if (player_ && player_->header().save != save) {
        // The states are known to differ, and this loop only finds the first part to name in the
        // message. The save in the header holds just these four parts, so one of them is found.
        for (const char* part : {"hero", "equipment", "pet", "mount"}) {
            if (player_->header().save.value(part, json()) != save.value(part, json())) {
                error = "replay " + replayFile_ + " starts from another save: its " + part + " differs from this save's";
                return false;
            }
        }
    }
    return true;
}

void ReplaySession::Frame(long frame, engine::InputState& input) {
    // Playing comes before recording, so a recording made during a replay contains the replayed
    // input as well.
    if (player_) player_->Play(frame, input);
    if (recorder_) recorder_->Record(frame, input);
}

void ReplaySession::Finish(long frames) {
    if (recorder_) recorder_->WriteEnd(frames);
}
