#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

using ValueSetter = std::function<bool(CommandLine&, const std::string&)>;

const std::map<std::string, ValueSetter>& ValueOptions() {
    static const std::map<std::string, ValueSetter> options = {
        {"--frames", [](CommandLine& c, const std::string& v) { long n; return ParseNumber(v, n) && n >= 0 && (c.frames = n, true); }},
        {"--seconds", [](CommandLine& c, const std::string& v) { double s; return ParseNumber(v, s) && s >= 0 && (c.seconds = s, true); }},
        {"--save-dir", [](CommandLine& c, const std::string& v) { c.saveDir = v; return !v.empty(); }},
        {"--data-dir", [](CommandLine& c, const std::string& v) { c.dataDir = v; return !v.empty(); }},
        {"--seed", [](CommandLine& c, const std::string& v) { unsigned s; return ParseNumber(v, s) && (c.seed = s, true); }},
        {"--now", [](CommandLine& c, const std::string& v) { c.now = v; return true; }},
        {"--scene", [](CommandLine& c, const std::string& v) { int s; return ParseNumber(v, s) && s >= 0 && s <= 2 && (c.scene = s, true); }},
        {"--difficulty", [](CommandLine& c, const std::string& v) { int d; return ParseNumber(v, d) && d >= 0 && d <= 3 && (c.difficulty = d, true); }},
        {"--report", [](CommandLine& c, const std::string& v) { c.reportFile = v; return !v.empty(); }},
        {"--screenshot", [](CommandLine& c, const std::string& v) { c.screenshotFile = v; return !v.empty(); }},
        {"--script", [](CommandLine& c, const std::string& v) { c.scriptFile = v; return !v.empty(); }},
        {"--record", [](CommandLine& c, const std::string& v) { c.recordFile = v; return !v.empty(); }},
        {"--replay", [](CommandLine& c, const std::string& v) { c.replayFile = v; return !v.empty(); }},
        {"--monkey", [](CommandLine& c, const std::string& v) { double s; return ParseNumber(v, s) && s > 0 && (c.monkeySeconds = s, true); }},
    };
    return options;
}

const std::map<std::string, bool CommandLine::*>& FlagOptions() {
    static const std::map<std::string, bool CommandLine::*> flags = {
        {"--headless", &CommandLine::headless},
        {"--autoplay", &CommandLine::autoplay},
        {"--fullscreen", &CommandLine::fullscreen},
    };
    return flags;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto flag = FlagOptions().find(arg); flag != FlagOptions().end()) {
            result.options.*(flag->second) = true;
            continue;
        }
        auto option = ValueOptions().find(arg);
        if (option == ValueOptions().end()) {
            result.error = "unknown option " + arg;
            return result;
        }
        if (i + 1 >= args.size()) {
            result.error = arg + " needs a value";
            return result;
        }
        const std::string& value = args[++i];
        if (!option->second(result.options, value)) {
            result.error = "bad value for " + arg + ": " + value;
            return result;
        }
    }
    return result;
}

std::string CommandLineUsage() {
    return "usage: duskhollow [--headless] [--frames N] [--seconds S] [--save-dir DIR] [--data-dir DIR]\n"
           "                  [--seed N] [--now \"yyyy-MM-dd HH:mm:ss\"] [--scene N] [--difficulty D]\n"
           "                  [--autoplay] [--report FILE] [--screenshot FILE] [--script FILE] [--fullscreen]\n"
           "                  [--monkey SECONDS] [--record FILE] [--replay FILE]\n";
}
