/*
 * Turns the argument list into a CommandLine, driven by one table of options. ParseCommandLine
 * looks up each argument there and either sets a flag through a member pointer or hands the next
 * argument to the row's setter. CommandLineUsage prints the same table, so a new row is parsed and
 * documented together. The first problem ends parsing with a message in `error`.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <algorithm>
#include <string_view>

namespace {

// Succeeds only if the whole text is a number that fits T: "12x", an empty string, a leading space
// or a leading plus sign are refused.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

using ValueSetter = std::function<bool(CommandLine&, const std::string&)>;

// One row per option, in the order --help lists them. A flag has no value and no setter.
struct Option {
    // The name is matched whole, dashes included, so "--frames=5" does not find the --frames row.
    std::string_view name;
    std::string_view value;  // what the value is, for --help; empty for a flag
    std::string_view help;
    ValueSetter set{};
    // Non-null marks the row as a flag; ParseCommandLine tests this before it would call `set`,
    // which is empty for flags.
    bool CommandLine::*flag = nullptr;
};

const std::vector<Option>& Options() {
    // Built on the first call and kept for the whole run, so the pointers FindOption returns stay
    // valid. The number setters assign in the last step of the && chain, through the comma
    // operator: "--scene 3" fails its range check and leaves `scene` unset. The path setters store
    // first and then refuse an empty value.
    static const std::vector<Option> options = {
        {"--headless", "", "no window and no sound; fixed 1/60 s frames", {}, &CommandLine::headless},
        {"--frames", "N", "stop after N frames",
         [](CommandLine& c, const std::string& v) { long n; return ParseNumber(v, n) && n >= 0 && (c.frames = n, true); }},
        {"--seconds", "S", "stop after S seconds of game time",
         [](CommandLine& c, const std::string& v) { double s; return ParseNumber(v, s) && s >= 0 && (c.seconds = s, true); }},
        {"--save-dir", "DIR", "where the save lives (default $XDG_DATA_HOME/duskhollow)",
         [](CommandLine& c, const std::string& v) { c.saveDir = v; return !v.empty(); }},
        {"--data-dir", "DIR", "where the game data lives (default: beside the program)",
         [](CommandLine& c, const std::string& v) { c.dataDir = v; return !v.empty(); }},
        {"--seed", "N", "a fixed random sequence",
         [](CommandLine& c, const std::string& v) { unsigned s; return ParseNumber(v, s) && (c.seed = s, true); }},
        {"--now", "\"yyyy-MM-dd HH:mm:ss\"", "start the game clock there",
         [](CommandLine& c, const std::string& v) { c.now = v; return true; }},
        {"--scene", "N", "load scene N (0 title, 1 lobby, 2 battle) after start-up",
         [](CommandLine& c, const std::string& v) { int s; return ParseNumber(v, s) && s >= 0 && s <= 2 && (c.scene = s, true); }},
        {"--difficulty", "D", "battle difficulty 0 Basic, 1 Hard, 2 Extreme, 3 Hell",
         [](CommandLine& c, const std::string& v) { int d; return ParseNumber(v, d) && d >= 0 && d <= 3 && (c.difficulty = d, true); }},
        {"--autoplay", "", "a bot plays the battle", {}, &CommandLine::autoplay},
        {"--report", "FILE", "write a JSON report of the battle at exit",
         [](CommandLine& c, const std::string& v) { c.reportFile = v; return !v.empty(); }},
        {"--screenshot", "FILE", "save the last frame as PNG",
         [](CommandLine& c, const std::string& v) { c.screenshotFile = v; return !v.empty(); }},
        {"--script", "FILE", "run a script of taps, keys, waits and screenshots",
         [](CommandLine& c, const std::string& v) { c.scriptFile = v; return !v.empty(); }},
        {"--fullscreen", "", "start fullscreen (F11 toggles)", {}, &CommandLine::fullscreen},
        {"--restore-backup", "", "move the save aside (it is kept) and start from the newest backup", {},
         &CommandLine::restoreBackup},
        {"--monkey", "SECONDS", "seeded random play for SECONDS of game time, never quitting",
         [](CommandLine& c, const std::string& v) { double s; return ParseNumber(v, s) && s > 0 && (c.monkeySeconds = s, true); }},
        {"--help", "", "show this list and exit", {}, &CommandLine::help},
        {"--version", "", "show the version and exit", {}, &CommandLine::version},
    };
    return options;
}

const Option* FindOption(const std::string& name) {
    for (const Option& option : Options()) {
        if (option.name == name) return &option;
    }
    // Null tells the caller that the name is unknown; it must be checked before the row is used.
    return nullptr;
}

}  // namespace

// Expects the arguments without the program name, since element 0 is already read as an option.
// When an option is repeated the later value replaces the earlier one: "--seed 1 --seed 2" leaves
// 2.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const Option* option = FindOption(arg == "-h" ? "--help" : arg);
        if (!option) {
            // Options read before the mistake stay set in the result, so a caller has to look at
            // `error` before using them.
            result.error = "unknown option " + arg + " (see --help)";
            return result;
        }
        if (option->flag) {
            result.options.*(option->flag) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            result.error = arg + " needs a value " + std::string(option->value) + " (see --help)";
            return result;
        }
        // Advancing `i` here keeps the value from being read as an option in the next round. The
        // value is taken as it stands, even if it starts with dashes.
        const std::string& value = args[++i];
        if (!option->set(result.options, value)) {
            result.error = "bad value for " + arg + ": " + value + " (see --help)";
            return result;
        }
    }
    return result;
}

std::string CommandLineUsage() {
    std::string usage = "usage: duskhollow [OPTION]...\nDuskhollow, a survivor-like action game.\n\n";
    for (const Option& option : Options()) {
        std::string left = "  " + std::string(option.name);
        if (!option.value.empty()) left += " " + std::string(option.value);
        // Pads the left column to 34 characters, or to two more than its own length if that is
        // wider. "  --frames N" has 12 characters and gets 22 spaces.
        left.resize(std::max<std::size_t>(left.size() + 2, 34), ' ');
        usage += left + std::string(option.help) + "\n";
    }
    return usage;
}
