/*
 * Turns script text into a list of commands and plays them against a ScriptHost. Parsing checks
 * each line before anything runs, so a typo near the end is found before the first command acts.
 * Step is then called once per frame: it starts a command with Begin and, while that command needs
 * more time, resumes it with Continue. The position in the list, the in-progress flag, the start
 * time and the frame counter carry the state from one call to the next.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

template <class T>
bool Number(const std::string& text, T& out) {
    // The whole word has to be a number: "12x" parses as 12 but leaves `ptr` short of `end`, so it
    // is refused. A value too large for T fails through `ec`.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// The rest of the line after the command word, so paths and files may hold spaces.
std::string Argument(const std::string& line, const std::string& command) {
    // The command is the line's first word, so the first match is the command itself even if its
    // name occurs again in the argument. "press  Menu/Start Game" gives "Menu/Start Game": outer
    // blanks go, inner ones stay.
    const size_t start = line.find(command) + command.size();
    const size_t first = line.find_first_not_of(" \t", start);
    const size_t last = line.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

std::optional<ScriptCommand> ParseLine(const std::string& line, std::string& problem) {
    const std::vector<std::string> words = Words(line);
    // Needs at least one word on the line; Parse skips blank lines before calling.
    const std::string& command = words[0];
    ScriptCommand parsed;
    if (command == "frames") {
        long count = 0;
        // The comma operator stores the message first and then returns nullopt. The word count is
        // tested before words[1] is read.
        if (words.size() != 2 || !Number(words[1], count) || count < 0) return problem = "frames needs a count", std::nullopt;
        parsed.action = ScriptCommand::Frames{count};
    } else if (command == "wait") {
        double seconds = 0;
        if (words.size() != 2 || !Number(words[1], seconds) || seconds < 0) return problem = "wait needs seconds", std::nullopt;
        parsed.action = ScriptCommand::Wait{seconds};
    } else if (command == "drag") {
        float v[4];
        double seconds = 0;
        // `ok` guards each later read: words[5] is touched only when there are exactly six words,
        // and the loop stops at the first coordinate that is not a number.
        bool ok = words.size() == 6 && Number(words[5], seconds) && seconds >= 0;
        for (int i = 0; ok && i < 4; ++i) ok = Number(words[i + 1], v[i]);
        if (!ok) return problem = "drag needs X1 Y1 X2 Y2 SECONDS", std::nullopt;
        parsed.action = ScriptCommand::Drag{{v[0], v[1]}, {v[2], v[3]}, seconds};
    } else if (command == "press" || command == "tap" || command == "key" || command == "screenshot" || command == "dump") {
        const std::string argument = Argument(line, command);
        if (argument.empty()) return problem = command + " needs an argument", std::nullopt;
        if (command == "press") parsed.action = ScriptCommand::Press{argument};
        if (command == "tap") parsed.action = ScriptCommand::Tap{argument};
        if (command == "key") parsed.action = ScriptCommand::Key{argument};
        if (command == "screenshot") parsed.action = ScriptCommand::Screenshot{argument};
        if (command == "dump") parsed.action = ScriptCommand::Dump{argument};
    } else {
        return problem = "unknown command '" + command + "'", std::nullopt;
    }
    return parsed;
}

}  // namespace

bool ScriptRunner::Load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot read the script";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    name_ = file;
    return Parse(text.str(), error);
}

bool ScriptRunner::Parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts skipped lines too, so the number in an error matches the line in the script file.
        ++lineNumber;
        const std::vector<std::string> words = Words(line);
        // A word read from the stream has at least one character, so words[0][0] exists. Leading
        // blanks are dropped, so an indented # also starts a comment.
        if (words.empty() || words[0][0] == '#') continue;
        std::string problem;
        auto command = ParseLine(line, problem);
        if (!command) {
            error = name_ + ":" + std::to_string(lineNumber) + ": " + problem;
            return false;
        }
        command->line = lineNumber;
        commands_.push_back(std::move(*command));
    }
    return true;
}

// Only stores the message. Step looks at `error_` after each command, which is why Begin can
// return true for a command that has just failed.
void ScriptRunner::Fail(const ScriptCommand& command, const std::string& problem) {
    error_ = name_ + ":" + std::to_string(command.line) + ": " + problem;
}

// Runs as many commands as fit in one call. With "press A", "key B", "frames 2", the first call
// does the press and the key, starts the count and returns Running. An empty script is Done at
// once.
ScriptRunner::Status ScriptRunner::Step(ScriptHost& host) {
    while (next_ < commands_.size()) {
        const ScriptCommand& command = commands_[next_];
        const bool ok = inProgress_ ? Continue(host, command) : Begin(host, command);
        if (!error_.empty()) return Status::Failed;
        if (!ok) return Status::Running;  // waits for later frames
        inProgress_ = false;
        ++next_;
    }
    return Status::Done;
}

// True when the command is finished; false when it continues on later frames.
bool ScriptRunner::Begin(ScriptHost& host, const ScriptCommand& command) {
    std::string problem;
    if (const auto* frames = std::get_if<ScriptCommand::Frames>(&command.action)) {
        framesLeft_ = frames->count;
    } else if (const auto* press = std::get_if<ScriptCommand::Press>(&command.action)) {
        if (!host.Press(press->path, problem)) Fail(command, problem);
        return true;
    } else if (const auto* tap = std::get_if<ScriptCommand::Tap>(&command.action)) {
        if (!host.Tap(tap->label, problem)) Fail(command, problem);
        return true;
    } else if (const auto* key = std::get_if<ScriptCommand::Key>(&command.action)) {
        host.Key(key->name);
        return true;
    } else if (const auto* shot = std::get_if<ScriptCommand::Screenshot>(&command.action)) {
        if (!host.Screenshot(shot->file, problem)) Fail(command, problem);
        return true;
    } else if (const auto* dump = std::get_if<ScriptCommand::Dump>(&command.action)) {
        if (!host.Dump(dump->file, problem)) Fail(command, problem);
        return true;
    } else if (const auto* drag = std::get_if<ScriptCommand::Drag>(&command.action)) {
        host.DragTo(drag->from, true, false);
    }
    // Only timed commands get here: frames, wait and drag. The start time must be set before
    // Continue measures against it, and that first call lets "frames 0" or "wait 0" finish in the
    // same step.
    startTime_ = host.GameTime();
    inProgress_ = true;
    return Continue(host, command);
}

bool ScriptRunner::Continue(ScriptHost& host, const ScriptCommand& command) {
    const double elapsed = host.GameTime() - startTime_;
    // Tests before it counts down: "frames 2" sees 2, then 1, then 0, so it finishes two steps
    // after the one that began it.
    if (std::holds_alternative<ScriptCommand::Frames>(command.action)) return framesLeft_-- <= 0;
    // The small tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to
    // slightly less than 1 and would otherwise cost "wait 1" an extra frame.
    if (const auto* wait = std::get_if<ScriptCommand::Wait>(&command.action)) return elapsed + 1e-9 >= wait->seconds;
    const auto& drag = std::get<ScriptCommand::Drag>(command.action);
    // A drag of zero seconds goes straight to its end instead of dividing by zero. Otherwise t is
    // the share of time passed, capped at 1: 0.25 s into a 0.5 s drag gives 0.5, the midpoint.
    const float t = drag.seconds > 0 ? static_cast<float>(std::min(1.0, elapsed / drag.seconds)) : 1.0f;
    const bool last = t >= 1.0f;
    // Begin has already sent the starting position, so nothing more is sent while no time has
    // passed. A zero-second drag is the exception: its first and last calls both come in one step.
    if (elapsed > 0 || last) host.DragTo(engine::Vec2::Lerp(drag.from, drag.to, t), false, last);
    return last;
}

// Looks at the whole list, not just what is still to run, so the answer is the same at any point
// after loading.
bool ScriptRunner::TakesScreenshots() const {
    return std::ranges::any_of(commands_, [](const ScriptCommand& command) {
        return std::holds_alternative<ScriptCommand::Screenshot>(command.action);
    });
}
