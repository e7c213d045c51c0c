/*
 * Parses the arguments, then either prints an error, the usage or the version and exits, or runs
 * the game and returns its result as the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    ParsedCommandLine parsed = ParseCommandLine(args);
    // Tested first, so a parse error wins over help and version.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "duskhollow: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(CommandLineUsage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::puts(VersionText().c_str());
        return 0;
    }
    return GameApp(std::move(parsed.options)).Run();
}
