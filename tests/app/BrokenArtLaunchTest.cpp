#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace {

struct Mode {
    const char* name;
    std::string launcher;  // what the binary runs under
    std::string options;
    size_t mentions;  // headless runs draw nothing, so they never read the picture
};

class BrokenArtLaunchTest : public ::testing::TestWithParam<Mode> {};

// A damaged art file in the data costs its picture, not the launch: the title and the
// lobby still come up, and the log names the file once when it is first drawn.
TEST_P(BrokenArtLaunchTest, AnEmptySvgGivesThePlaceholderAndOneLogLine) {
    const Mode& mode = GetParam();
    if (!mode.launcher.empty() && std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    TempDir dir;
    const std::string data = dir / "data";
    std::filesystem::copy(DUSKHOLLOW_DATA_DIR, data, std::filesystem::copy_options::recursive);
    WriteFileBytes(data + "/art/ui/lobby_bg.svg", "");
    const std::string errors = dir / "stderr.txt";
    const std::string command = mode.launcher + DUSKHOLLOW_BINARY + mode.options + " --data-dir " + data +
                                " --save-dir " + (dir / "save") + " --scene 1 --frames 120 >/dev/null 2>" + errors;

    ASSERT_EQ(std::system(command.c_str()), 0) << ReadFileBytes(errors);
    const std::string log = ReadFileBytes(errors);
    size_t mentions = 0;
    for (size_t at = log.find("ui/lobby_bg"); at != std::string::npos; at = log.find("ui/lobby_bg", at + 1)) ++mentions;
    EXPECT_EQ(mentions, mode.mentions) << log;
}

INSTANTIATE_TEST_SUITE_P(Launch, BrokenArtLaunchTest,
                         ::testing::Values(Mode{"Headless", "", " --headless", 0},
                                           Mode{"Windowed", "xvfb-run -a -s \"-screen 0 1280x720x24\" ", "", 1}),
                         [](const ::testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

}  // namespace
