#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "tests/support/TempDir.h"

namespace {

// What the battle did, without the frame timings of the machine that ran it.
std::string Outcome(const std::string& report) {
    static const std::regex timings(R"(\s*"frame_ms_p\d+": [0-9.eE+-]+,?)");
    return std::regex_replace(report, timings, "");
}

// One seed, one battle: the same seed and clock from fresh saves play the same fight.
// Runs of this length parted after about 250 s while contacts followed addresses.
TEST(BattleDeterminismTest, OneSeedPlaysOneBattleFromFreshSaves) {
    constexpr int kRuns = 3;
    TempDir dir;
    std::string commands;
    std::string waits = "true";
    for (int run = 0; run < kRuns; ++run) {
        const std::string saveDir = dir / ("save" + std::to_string(run));
        commands += std::string(DUSKHOLLOW_BINARY) + " --headless --save-dir " + saveDir + " --data-dir " +
                    DUSKHOLLOW_DATA_DIR + " --seed 7 --now \"2026-01-05 10:00:00\" --scene 2 --difficulty 0" +
                    " --autoplay --seconds 520 --report " + (dir / ("report" + std::to_string(run) + ".json")) +
                    " >/dev/null 2>&1 & p" + std::to_string(run) + "=$!; ";
        waits += " && wait $p" + std::to_string(run);
    }
    const int status = std::system((commands + waits).c_str());
    ASSERT_EQ(WEXITSTATUS(status), 0);

    const std::string first = Outcome(ReadFileBytes(dir / "report0.json"));
    ASSERT_NE(first.find("\"kills\": "), std::string::npos) << first;
    for (int run = 1; run < kRuns; ++run) {
        EXPECT_EQ(Outcome(ReadFileBytes(dir / ("report" + std::to_string(run) + ".json"))), first) << "run " << run;
    }
}

}  // namespace
