/*
 * Launches the whole game and checks what the lobby shows and how it is left. One test stores
 * currency amounts and reads their shortened labels; the others send Back presses through an event
 * system and follow which popup closes and when the world is asked to quit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AlertPopup.h"
#include "core/BoxManager.h"
#include "engine/ui/EventSystem.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

// A missing label gives a text naming the currency, so a wrong path fails the comparison instead
// of dereferencing null.
std::string Amount(GameHarness& harness, const std::string& currency) {
    engine::GameObject* label = harness.world->FindByPath("Lobby/SafeArea/CurrencyBar/" + currency + "/Amount");
    return label ? label->GetComponent<engine::Text>()->text : "(no " + currency + " label)";
}

TEST(LobbySceneTest, TheCurrencyBarShowsAllFiveStoredAmounts) {
    GameHarness harness;
    ASSERT_TRUE(harness.Launch()) << harness.error;
    BoxManager* box = BoxManager::Instance();
    // The amounts are stored before the lobby opens. They cover a plain number (1234), zero,
    // 1500000 shortened to 1.5M, and 2000000000 shortened to 2.0B, which is close to the 32-bit
    // signed limit.
    box->SetCoin(1234);
    box->SetJewel(1500000);
    box->SetEnhanceStone(0);
    box->SetHolyWater(2000000000);
    box->SetFairyDust(77);
    harness.Frames(3);
    ASSERT_TRUE(Press(harness, "Title/Page0"));
    ASSERT_TRUE(Press(harness, "Title/Page1/Panel/Start"));
    harness.Frames(2);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Coin", "1234"}, {"Jewel", "1.5M"}, {"EnhanceStone", "0"}, {"HolyWater", "2.0B"}, {"FairyDust", "77"}};
    for (const auto& [currency, text] : expected) EXPECT_EQ(Amount(harness, currency), text) << currency;
}

class LobbyBackTest : public LobbyWithBack {
};

TEST_F(LobbyBackTest, BackClosesTheTopPopupFirstThenAsksBeforeQuitting) {
    ASSERT_TRUE(Press(harness, "Lobby/SafeArea/Settings"));
    ASSERT_TRUE(Press(harness, "Popups/Setting/Window/Joystick"));
    Back();
    EXPECT_FALSE(Shown("Popups/Setting/JoystickPanel"));
    EXPECT_TRUE(Shown("Popups/Setting"));
    Back();
    EXPECT_FALSE(Shown("Popups/Setting"));
    Back();
    ASSERT_TRUE(Shown("Popups/Alert"));
    // Back on the quit question counts as a refusal; the next Back has to ask again, and OK then
    // requests the quit.
    Back();
    EXPECT_FALSE(Shown("Popups/Alert"));
    EXPECT_FALSE(harness.world->quitRequested());
    Back();
    ASSERT_TRUE(Press(harness, "Popups/Alert/Window/OK"));
    EXPECT_TRUE(harness.world->quitRequested());
}

TEST_F(LobbyBackTest, AnAlertWithoutABackButtonIsLeftOnlyByConfirming) {
    auto* alert = harness.world->FindObjectOfType<AlertPopup>(true);
    // The last argument withholds the back button, and the Back press below must then leave the
    // alert open.
    alert->Alert("보상을 받았습니다.", nullptr, false);
    Back();
    EXPECT_TRUE(Shown("Popups/Alert"));
    ASSERT_TRUE(Press(harness, "Popups/Alert/Window/OK"));
    EXPECT_FALSE(Shown("Popups/Alert"));
    EXPECT_FALSE(harness.world->quitRequested());
}

}  // namespace
