/*
 * Declares the parsed options, the parse result with its error text, and the functions that parse
 * arguments and build the usage and version texts.
 */
#pragma once
// The options of build/duskhollow.
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    // An empty optional means the option was not given, which differs from zero: "--frames 0"
    // stops before the first frame.
    std::optional<long> frames;
    std::optional<double> seconds;
    // Empty means not given; GameApp::Configure then picks the default directory.
    std::string saveDir;
    std::string dataDir;
    std::optional<unsigned> seed;
    std::optional<std::string> now;
    std::optional<int> scene;
    std::optional<int> difficulty;
    bool autoplay = false;
    bool fullscreen = false;
    bool restoreBackup = false;
    std::string reportFile;
    std::string screenshotFile;
    std::string scriptFile;
    std::optional<double> monkeySeconds;
    bool help = false;
    bool version = false;
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error;  // empty when the arguments were understood
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineUsage();
// "duskhollow VERSION (REVISION)".
std::string VersionText();
