#pragma once
// Drives a launched game by pressing buttons the way a player would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/PressButton.h"
#include "tests/support/GameHarness.h"

inline ::testing::AssertionResult Press(GameHarness& harness, const std::string& path) {
    std::string error;
    if (!engine::PressButton(*harness.world, path, error)) return ::testing::AssertionFailure() << error;
    harness.Frames(1);
    return ::testing::AssertionSuccess();
}

inline constexpr const char* kCommunityPopup = "Popups/Community";
// The lobby dresses its hero a frame and 0.03 s after it starts.
inline constexpr int kLobbySetUpFrames = 4;

// Lets the start-up routine of a launched game finish and pages through the title into
// the lobby, where a new save greets the player with the community invitation.
inline ::testing::AssertionResult EnterFirstLobby(GameHarness& harness) {
    harness.Frames(3);
    for (const char* page : {"Title/Page0", "Title/Page1/Panel/Start"}) {
        if (auto pressed = Press(harness, page); !pressed) return pressed;
    }
    harness.Frames(kLobbySetUpFrames);
    if (harness.world->activeSceneIndex() != 1) return ::testing::AssertionFailure() << "the lobby did not load";
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult LaunchIntoFirstLobby(GameHarness& harness) {
    if (!harness.Launch()) return ::testing::AssertionFailure() << harness.error;
    return EnterFirstLobby(harness);
}

// Closes the first start's community invitation, as a player would before going on.
inline ::testing::AssertionResult DismissCommunity(GameHarness& harness) {
    if (!harness.world->FindByPath(kCommunityPopup)) return ::testing::AssertionSuccess();
    return Press(harness, std::string(kCommunityPopup) + "/Window/Close");
}

// The lobby with nothing open over it.
inline ::testing::AssertionResult LaunchIntoLobby(GameHarness& harness) {
    if (auto entered = LaunchIntoFirstLobby(harness); !entered) return entered;
    return DismissCommunity(harness);
}

// A lobby reached through the title with an event system, so Back can be sent.
class LobbyWithBack : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.Launch()) << harness.error;
        events = std::make_unique<engine::EventSystem>(*harness.world);
        harness.Frames(3);
        ASSERT_TRUE(Press(harness, "Title/Page0"));
        ASSERT_TRUE(Press(harness, "Title/Page1/Panel/Start"));
        harness.Frames(kLobbySetUpFrames);
        ASSERT_TRUE(DismissCommunity(harness));
    }
    void TearDown() override { events.reset(); }

    void Back() {
        engine::PointerInput input;
        input.backPressed = true;
        events->Submit(input);
        harness.Frames(1);
    }
    bool Shown(const std::string& path) { return harness.world->FindByPath(path) != nullptr; }

    GameHarness harness;
    std::unique_ptr<engine::EventSystem> events;
};
