#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SimpleButtonManager.h"
#include "engine/platform/Services.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

TEST(SimpleButtonManagerTest, TheLobbyCommunityButtonOpensTheCommunityPage) {
    std::vector<std::string> opened;
    engine::Services::openUrl = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    GameHarness harness;
    ASSERT_TRUE(LaunchIntoLobby(harness));
    ASSERT_TRUE(Press(harness, "Lobby/SafeArea/Community"));
    engine::Services::openUrl = nullptr;
    EXPECT_EQ(opened, std::vector<std::string>{SimpleButtonManager::kDefaultCommunityUrl});
}

}  // namespace
