/*
 * Turns the pages of a hand-built title screen and checks that one page shows at a time and that
 * turning the last one loads scene 1.
 */
#include <gtest/gtest.h>

#include "core/TitleManager.h"
#include "engine/core/World.h"

namespace {

TEST(TitleManagerTest, NextPageSwitchesPagesAndTheLastOneLoadsTheLobby) {
    engine::World world;
    bool lobbyBuilt = false;
    world.RegisterScene(1, [&] { lobbyBuilt = true; });
    auto* title = world.CreateObject("Title")->AddComponent<TitleManager>();
    for (int i = 0; i < 3; ++i) {
        // Only the first page starts active, as "100" in the notation of shown().
        title->Page.push_back(world.CreateObject("Page" + std::to_string(i), title->transform(), i == 0));
    }
    auto shown = [&] {
        std::string active;
        for (auto& page : title->Page) active += page->activeSelf() ? '1' : '0';
        return active;
    };
    title->NextPage();
    EXPECT_EQ(shown(), "010");
    title->NextPage();
    EXPECT_EQ(shown(), "001");
    // A frame is run here so that a scene load requested too early would show up.
    world.Frame(1.0f / 60);
    EXPECT_FALSE(lobbyBuilt);
    title->NextPage();
    world.Frame(1.0f / 60);
    EXPECT_TRUE(lobbyBuilt);
    EXPECT_EQ(world.activeSceneIndex(), 1);
}

}  // namespace
