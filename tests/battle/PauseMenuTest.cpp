/*
 * Checks that the pause menu and the battle clock agree at each step. The first fixture calls the
 * menu's own methods; the second feeds key names, button names and focus loss through the platform
 * input and steps frames, so that the input chain has to reach the same methods by itself. Both
 * start a battle in SetUp, because the menu is looked up in the world of that battle. The results
 * are read from the menu's open state, the manager's pause flag and the popups on screen.
 */
#include "battle/PauseMenu.h"

#include <gtest/gtest.h>

#include "tests/battle/BattleHarness.h"

namespace {

class PauseMenuTest : public battle_harness::BattleTest {
protected:
    void SetUp() override { StartBattle(); }

    // The result is dereferenced at once, so a battle has to be started before the first call;
    // SetUp does that.
    PauseMenu& Menu() { return *harness.world->FindObjectOfType<PauseMenu>(true); }
    // An empty handle counts as not showing, so a popup that does not exist reads the same as a
    // hidden one.
    bool Showing(const engine::ObjectHandle& object) { return object && object->activeSelf(); }
};

TEST_F(PauseMenuTest, OpeningPausesTheClockAndResumingRunsItAgain) {
    ASSERT_TRUE(Menu().Open());
    EXPECT_TRUE(Manager().isPause);
    // Sampled after opening, and compared exactly further down: not even one frame's worth of time
    // may be added while the menu is open.
    const float sec = Manager().Sec;
    Seconds(1.0f);
    EXPECT_EQ(Manager().Sec, sec);
    Menu().Resume();
    EXPECT_FALSE(Menu().isOpen());
    EXPECT_FALSE(Manager().isPause);
    Seconds(1.0f);
    EXPECT_GT(Manager().Sec, sec);
}

TEST_F(PauseMenuTest, RefusesToOpenOverTheLevelUpOfferAndLeavesItAlone) {
    Manager().LevelUP();
    ASSERT_TRUE(Showing(Manager().newItemPopup));
    EXPECT_FALSE(Menu().Open());
    EXPECT_FALSE(Menu().isOpen());
    Menu().Back();
    EXPECT_FALSE(Menu().isOpen()) << "Esc over the offer does not open the menu either";
    // Once the offer is gone and its pause released, the same call succeeds, which ties the
    // refusal to the offer and not to some lasting state.
    Manager().newItemPopup->SetActive(false);
    Manager().SkipSelectItem();
    ASSERT_FALSE(Manager().isPause);
    EXPECT_TRUE(Menu().Open());
}

TEST_F(PauseMenuTest, RefusesToOpenOverTheLootBox) {
    Manager().ShowLootBox();
    EXPECT_FALSE(Menu().Open());
    EXPECT_TRUE(Showing(Manager().lootBox));
}

TEST_F(PauseMenuTest, TheBattleStaysPausedUntilTheMenuItselfCloses) {
    ASSERT_TRUE(Menu().Open());
    // Back closes one layer at a time: first the settings, then the question about giving up, and
    // last the menu. The pause has to survive the first two, since the menu is still open beneath
    // them.
    Menu().OpenSettings();
    ASSERT_TRUE(Showing(Menu().settings.root));
    Menu().Back();
    EXPECT_FALSE(Showing(Menu().settings.root));
    EXPECT_TRUE(Menu().isOpen());
    EXPECT_TRUE(Manager().isPause);
    Menu().AskGiveUp();
    Menu().Back();
    EXPECT_FALSE(Showing(Menu().giveUpPanel));
    EXPECT_TRUE(Manager().isPause);
    Menu().Back();
    EXPECT_FALSE(Menu().isOpen());
    EXPECT_FALSE(Manager().isPause);
}

TEST_F(PauseMenuTest, GivingUpShowsTheResultAsAFallWithoutTheContinue) {
    ASSERT_TRUE(Menu().Open());
    Menu().AskGiveUp();
    ASSERT_TRUE(Showing(Menu().giveUpPanel));
    Menu().GiveUp();
    harness.Frames(1);
    EXPECT_TRUE(Manager().isResultShown());
    EXPECT_EQ(Manager().resultTitle->text, "GameOver");
    // The run reads as lost, yet the gameOver object stays hidden, because a hero who gave up is
    // not offered a continue.
    EXPECT_FALSE(Showing(Manager().gameOver->gameObject()));
    EXPECT_FALSE(Menu().isOpen());
    EXPECT_FALSE(Menu().Open()) << "no pause over the result";
}

}  // namespace

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlatformInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"

namespace {

// The pause menu driven the way a player drives it: keys, a gamepad and the window's
// focus, through the platform input, the back rule and the focus navigation.
class PauseMenuInputTest : public battle_harness::BattleTest {
protected:
    void SetUp() override {
        // The three input objects are built in the callback, not after StartBattle, so that they
        // are already there when the battle begins.
        StartBattle(0, [this] {
            input = std::make_unique<engine::PlatformInput>(*harness.world, nullptr);
            events = std::make_unique<engine::EventSystem>(*harness.world);
            navigator = std::make_unique<engine::FocusNavigator>(*harness.world);
            // Queued presses are moved into one frame's input and then cleared, so each is seen as
            // pressed once and not held. The hook captures the fixture, so the input must not
            // outlive it.
            input->frameHook = [this](engine::InputState& state) {
                for (const std::string& key : keys) state.keysPressed.push_back(key);
                for (const std::string& button : buttons) state.buttonsPressed.push_back(button);
                // Combined with the value already there, so a focus loss reported by the platform
                // itself is kept.
                state.focusLost = state.focusLost || loseFocus;
                keys.clear();
                buttons.clear();
                loseFocus = false;
            };
        });
    }
    void TearDown() override {
        // Released in reverse order of creation and before the base class tears down, because all
        // three were built on the harness's world.
        navigator.reset();
        events.reset();
        input.reset();
        BattleTest::TearDown();
    }

    void Key(std::string name) {
        keys.push_back(std::move(name));
        // One frame takes the press from the queue, and the second lets its effects follow without
        // a key down.
        harness.Frames(2);
    }
    void Button(std::string name) {
        buttons.push_back(std::move(name));
        harness.Frames(2);
    }
    PauseMenu& Menu() { return *harness.world->FindObjectOfType<PauseMenu>(true); }

    std::unique_ptr<engine::PlatformInput> input;
    std::unique_ptr<engine::EventSystem> events;
    std::unique_ptr<engine::FocusNavigator> navigator;
    std::vector<std::string> keys;
    std::vector<std::string> buttons;
    bool loseFocus = false;
};

TEST_F(PauseMenuInputTest, EscapeOpensAndClosesTheMenu) {
    Key("Escape");
    EXPECT_TRUE(Menu().isOpen());
    EXPECT_TRUE(Manager().isPause);
    Key("Escape");
    EXPECT_FALSE(Menu().isOpen());
    EXPECT_FALSE(Manager().isPause);
}

TEST_F(PauseMenuInputTest, StartTogglesAndLosingFocusPauses) {
    Button("start");
    EXPECT_TRUE(Menu().isOpen());
    Button("start");
    EXPECT_FALSE(Menu().isOpen());
    // The second press of start left the menu closed, so only the focus loss can open it here.
    loseFocus = true;
    harness.Frames(2);
    EXPECT_TRUE(Menu().isOpen());
}

TEST_F(PauseMenuInputTest, TheKeysSteerTheHeroWhileRunningAndTheFocusWhilePaused) {
    harness.Frames(1);
    EXPECT_TRUE(navigator->suspended) << "the battle runs: WASD moves the hero";
    Key("Escape");
    EXPECT_FALSE(navigator->suspended);
    ASSERT_TRUE(navigator->focused());
    EXPECT_EQ(navigator->focused()->gameObject()->name, "Row0") << "계속하기 first";
    // Two steps down from Row0 reach the give-up row. Return then opens the question with its
    // focus on No, so a second Return closes only the question and leaves the menu open.
    Key("Down");
    Key("Down");
    Key("Return");
    EXPECT_TRUE(Menu().giveUpPanel->activeSelf()) << "포기하기 asks first";
    EXPECT_EQ(navigator->focused()->gameObject()->name, "No") << "the safe answer is focused";
    Key("Return");
    EXPECT_FALSE(Menu().giveUpPanel->activeSelf());
    EXPECT_TRUE(Menu().isOpen());
}

TEST_F(PauseMenuInputTest, EnterAnswersTheLevelUpOfferThatEscapeCannotCover) {
    Manager().LevelUP();
    Key("Escape");
    EXPECT_FALSE(Menu().isOpen());
    harness.Frames(15);  // the cards settle before they can be taken
    // No direction key came before this, so a card must have taken the focus on its own.
    Key("Return");
    EXPECT_FALSE(Manager().newItemPopup->activeSelf()) << "Enter pressed the focused card";
    EXPECT_FALSE(Manager().isPause);
}

TEST_F(PauseMenuInputTest, NumberKeysTakeTheLevelUpCards) {
    Manager().LevelUP();
    harness.Frames(15);  // the cards settle before they can be taken
    Key("2");
    EXPECT_FALSE(Manager().newItemPopup->activeSelf()) << "2 took the second card";
    EXPECT_FALSE(Manager().isPause);
}

}  // namespace
