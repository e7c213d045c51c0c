/*
 * Test fixture that launches the game into the lobby before each test, then replaces the analytics
 * service with one built on the events vector. Tests act through paths in the harness world and
 * compare what is on screen with the amounts held by BoxManager. Objects are looked up afresh on
 * each call, so no pointer to a window is kept while frames pass.
 */
#pragma once
// A lobby reached through the title, with the shop, the pass and the quest panel
// driven through their buttons and the save read back directly.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AnalyticsManager.h"
#include "core/BoxManager.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/lobby/LobbyTestSupport.h"
#include "tests/support/EventNameAnalytics.h"

class ShopLobbyTest : public ::testing::Test {
protected:
    static constexpr const char* kShopButton = "Lobby/SafeArea/Dock/Shop";
    static constexpr const char* kPassButton = "Lobby/SafeArea/Dock/Pass";
    static constexpr const char* kAlert = "Popups/Alert";
    static constexpr const char* kInfo = "Popups/Info";

    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so the helpers do not run without a
        // lobby.
        ASSERT_TRUE(LaunchIntoLobby(harness));
        harness.Frames(10);
        AnalyticsManager* analytics = AnalyticsManager::Instance();
        // Installed after the launch and its ten frames, so events sent on the way into the lobby
        // do not reach this service.
        analytics->SetService(std::make_unique<EventNameAnalytics>(events));
        analytics->analyticsInitialized = true;
    }

    BoxManager& Box() { return *BoxManager::Instance(); }
    bool Shown(const std::string& path) { return harness.world->FindByPath(path) != nullptr; }
    ::testing::AssertionResult Tap(const std::string& path) { return Press(harness, path); }
    // A missing object yields a message with its path, which then appears in the failed
    // comparison. An object that is found must carry a Text component.
    std::string Text(const std::string& path) {
        engine::GameObject* label = harness.world->FindByPath(path);
        return label ? label->GetComponent<engine::Text>()->text : "(nothing shown at " + path + ")";
    }
    // False for a missing object as well as for a disabled button.
    bool Interactable(const std::string& path) {
        engine::GameObject* object = harness.world->FindByPath(path);
        return object && object->GetComponent<engine::Button>()->IsInteractable();
    }
    int Jewels() { return Box().GetGoods()->Jewel; }
    int Coins() { return Box().GetGoods()->Coin; }
    int QuestCount(int idx) { return Box().GetQuest(0, idx)->Count; }
    // Empty while no alert is shown, so comparing with "" also checks that none is up.
    std::string AlertMessage() { return Shown(kAlert) ? Text(std::string(kAlert) + "/Window/Message") : ""; }
    std::string InfoMessage() { return Shown(kInfo) ? Text(std::string(kInfo) + "/Window/Text") : ""; }
    // Moves the clock relative to its current time, then runs two frames so that per-frame code
    // meets the new time.
    void AdvanceClock(int seconds) {
        engine::Clock::Set(engine::Clock::Now().AddSeconds(seconds));
        harness.Frames(2);
    }

    GameHarness harness;
    std::vector<std::string> events;
};
