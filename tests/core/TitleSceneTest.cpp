/*
 * Launches the full game and presses its way from the title pages into the lobby, checking which
 * objects can be found and which scene is active after each press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lobby/LobbyTestSupport.h"

namespace {

// Counts a path as active when the world can find it, so a hidden page and a destroyed title both
// read as false.
bool Active(GameHarness& harness, const std::string& path) { return harness.world->FindByPath(path) != nullptr; }

TEST(TitleSceneTest, PressingThePagesLeadsToTheLobby) {
    // Page 1 turns by its start button or by a tap anywhere on it.
    for (const std::string secondPress : {"Title/Page1/Panel/Start", "Title/Page1"}) {
        // A new harness for each variant, since the first one ends in the lobby.
        GameHarness harness;
        ASSERT_TRUE(harness.Launch()) << harness.error;
        EXPECT_TRUE(Active(harness, "Title/Page0/Prompt"));
        EXPECT_FALSE(Active(harness, "Title/Page1"));
        ASSERT_TRUE(Press(harness, "Title/Page0"));
        EXPECT_FALSE(Active(harness, "Title/Page0"));
        EXPECT_TRUE(Active(harness, "Title/Page1/Panel/Start"));
        EXPECT_EQ(harness.world->activeSceneIndex(), 0);
        ASSERT_TRUE(Press(harness, secondPress));
        EXPECT_EQ(harness.world->activeSceneIndex(), 1) << secondPress;
        EXPECT_TRUE(Active(harness, "Lobby/SafeArea/CurrencyBar")) << secondPress;
        EXPECT_FALSE(Active(harness, "Title")) << secondPress;
    }
}

}  // namespace
