/*
 * Checks the help text, the error messages and the version text by calling the parser directly,
 * without starting the program.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(CommandLineTest, HelpGivesEveryOptionALineOfItsOwn) {
    const std::string usage = CommandLineUsage();
    for (const char* option : {"--headless", "--frames N", "--seconds S", "--save-dir DIR", "--data-dir DIR",
                               "--seed N", "--now", "--scene N", "--difficulty D", "--autoplay", "--report FILE",
                               "--screenshot FILE", "--script FILE", "--fullscreen", "--help", "--version"}) {
        // The option must open a line after two spaces, and a lowercase letter must follow on that
        // same line, so an option listed without a description fails.
        EXPECT_TRUE(std::regex_search(usage, std::regex("\n  " + std::string(option) + " [^\n]*[a-z]"))) << option;
    }
    EXPECT_TRUE(ParseCommandLine({"-h"}).options.help);
    EXPECT_TRUE(ParseCommandLine({"--version"}).options.version);
}

TEST(CommandLineTest, MistakesNameTheirOptionAndPointToHelp) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--bogus"}, "unknown option --bogus (see --help)"},
        {{"--frames"}, "--frames needs a value N (see --help)"},
        {{"--difficulty", "7"}, "bad value for --difficulty: 7 (see --help)"},
    };
    for (const auto& [args, message] : cases) EXPECT_EQ(ParseCommandLine(args).error, message);
}

TEST(CommandLineTest, VersionNamesTheReleaseAndItsRevision) {
    // The whole text must match. The second alternative is spelled out because \w+ cannot match
    // the space in "unknown revision".
    EXPECT_TRUE(std::regex_match(VersionText(), std::regex(R"(duskhollow \d+\.\d+\.\d+ \((\w+|unknown revision)\))")))
        << VersionText();
}

}  // namespace
