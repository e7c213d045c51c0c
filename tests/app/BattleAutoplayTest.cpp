/*
 * Tests the autopilot as a plain function and inside a running game. The first cases hand
 * BattleAutopilot::Steer the positions around a hero at the origin and check the direction that
 * comes back, often with two urges set against each other to show which wins. The last case starts
 * the binary, lets it fight without input and judges the JSON report it leaves.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/BattleAutopilot.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Vec2;

TEST(BattleAutopilotTest, FleesTheCrowdBeforeAnythingElse) {
    // Three enemies stand about 20 to 31 units to the right and the fourth 200 to the left, so the
    // answer is left although the gem lies right.
    const std::vector<Vec2> crowd = {{20, 0}, {25, 10}, {30, -8}, {-200, 0}};
    const Vec2 way = BattleAutopilot::Steer({}, crowd, Vec2{60, 0}, {0, 1});
    EXPECT_LT(way.x, -0.9f) << "away from the three close ones, even with a gem behind them";
}

TEST(BattleAutopilotTest, GoesForANearGemWhenNothingPressesIn) {
    // At 150 units the enemy does not press, so the gem wins over the fallback direction {1, 0}.
    const std::vector<Vec2> enemies = {{-150, 0}};
    const Vec2 way = BattleAutopilot::Steer({}, enemies, Vec2{0, 100}, {1, 0});
    EXPECT_NEAR(way.y, 1.0f, 1e-4f);
}

TEST(BattleAutopilotTest, WalksUpToALoneEnemyAndHoldsAtStrikingDistance) {
    const std::vector<Vec2> far = {{100, 0}};
    EXPECT_NEAR(BattleAutopilot::Steer({}, far, std::nullopt, {0, 1}).x, 1.0f, 1e-4f);
    // Two units inside the striking distance the answer is exactly zero, hence no tolerance.
    const std::vector<Vec2> close = {{BattleAutopilot::kStrikeDistance - 2, 0}};
    EXPECT_EQ(BattleAutopilot::Steer({}, close, std::nullopt, {0, 1}), Vec2{});
    // The drift comes back at full length: {0, 0.3} gives y = 1.
    EXPECT_NEAR(BattleAutopilot::Steer({}, {}, std::nullopt, {0, 0.3f}).y, 1.0f, 1e-4f) << "drifts when alone";
}

// Out of a boss's reach but inside the ring the skills aim in, whatever else is about.
TEST(BattleAutopilotTest, KitesABossBetweenItsReachAndTheSkillsRing) {
    const std::vector<Vec2> crowd = {{-20, 0}, {-25, 10}, {-30, -8}};
    // The crowd on the left alone would send the hero right, so a leftward answer comes from the
    // boss.
    const Vec2 nearBoss{BattleAutopilot::kBossNear - 10, 0};
    EXPECT_LT(BattleAutopilot::Steer({}, crowd, std::nullopt, {0, 1}, nearBoss).x, -0.9f)
        << "a boss in reach outweighs the crowd";
    const Vec2 farBoss{BattleAutopilot::kBossFar + 40, 0};
    EXPECT_NEAR(BattleAutopilot::Steer({}, {}, Vec2{0, 100}, {0, 1}, farBoss).x, 1.0f, 1e-4f)
        << "back to a boss drifting out of the ring before a gem";
    // The boss now stands behind the crowd on the left; going right means the crowd wins.
    EXPECT_GT(BattleAutopilot::Steer({}, crowd, std::nullopt, {0, 1}, -farBoss).x, 0.9f)
        << "but not through a crowd pressing in";
    const Vec2 keptBoss{(BattleAutopilot::kBossNear + BattleAutopilot::kBossFar) / 2, 0};
    EXPECT_NEAR(BattleAutopilot::Steer({}, {}, Vec2{0, 100}, {1, 0}, keptBoss).y, 1.0f, 1e-4f)
        << "in between, the usual play";
}

// An unattended battle from the command line: the difficulty, the autopilot and the report.
TEST(BattleAutoplayTest, AHeadlessBattleRunsByItselfAndReportsItsState) {
    TempDir dir;
    TempDir saveDir;
    const std::string report = dir / "report.json";
    const std::string command = std::string(DUSKHOLLOW_BINARY) + " --headless --save-dir " + saveDir.path() +
                                " --data-dir " + DUSKHOLLOW_DATA_DIR +
                                " --scene 2 --difficulty 1 --seconds 40 --autoplay --seed 5 --report " + report +
                                " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const auto json = nlohmann::json::parse(ReadFileBytes(report));
    for (const char* key : {"minute", "second", "level", "kills", "hero_hp", "enemies_alive", "coin", "outcome",
                            "frames", "frame_ms_p50", "frame_ms_p99", "skills", "evolved"}) {
        EXPECT_TRUE(json.contains(key)) << key << " in " << json;
    }
    EXPECT_EQ(json["minute"], 0);
    EXPECT_EQ(json["coin"], 0);
    EXPECT_EQ(json["outcome"], "running");
    // 40 seconds at 60 frames a second.
    EXPECT_EQ(json["frames"], 2400);
    EXPECT_GT(json["kills"], 0) << "the autopilot fights: " << json;
    EXPECT_GT(json["level"], 0) << json;
    // Stops on an empty list, since the next check reads its first entry.
    ASSERT_FALSE(json["skills"].empty()) << "the autopilot takes cards: " << json;
    EXPECT_TRUE(json["skills"][0].contains("name") && json["skills"][0].contains("level")) << json;
    EXPECT_EQ(json["evolved"], 0);
}

}  // namespace
