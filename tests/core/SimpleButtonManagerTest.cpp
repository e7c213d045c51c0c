/*
 * Plays through the real lobby by pressing its buttons, with the engine's openUrl hook replaced by
 * a recorder, to check that the community address goes out from the popup's link.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Services.h"
#include "lobby/LobbyLayout.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

TEST(SimpleButtonManagerTest, TheCommunityInvitationsLinkOpensTheCommunityPage) {
    std::vector<std::string> opened;
    engine::Services::openUrl = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    GameHarness harness;
    ASSERT_TRUE(LaunchIntoLobby(harness));
    ASSERT_TRUE(Press(harness, "Lobby/SafeArea/Community"));
    // The lobby button by itself opens just the popup; an address sent at this point would be one
    // press too early.
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(Press(harness, "Popups/Community/Window/Link"));
    engine::Services::openUrl = nullptr;
    EXPECT_EQ(opened, std::vector<std::string>{std::string(LobbyLayout::kCommunityUrl)});
}

}  // namespace
