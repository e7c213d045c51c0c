#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(CommandLineUsage().c_str(), stdout);
            return 0;
        }
    }
    ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "duskhollow: %s\n%s", parsed.error.c_str(), CommandLineUsage().c_str());
        return 2;
    }
    return GameApp(std::move(parsed.options)).Run();
}
