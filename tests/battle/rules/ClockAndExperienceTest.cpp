// The battle clock, experience and level-ups, the skip, and when pause requests count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/NumberFormat.h"
#include "engine/ui/PressButton.h"
#include "tests/battle/rules/RulesFixture.h"

namespace battle_rules {
namespace {

class ClockTest : public RulesTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        // The tests count exact seconds, so the time is zeroed once the battle has started.
        Manager().Sec = 0.0f;
    }
};

// The trace: 30 s, then 100 s paused that do not count, then 28.5 s make 58.5. One more second
// passes 59, so Min becomes 1 and Sec starts again at 0. That restart is why exactly 59 s more
// reach minute 2.
TEST_F(ClockTest, AMinuteIsFiftyNineSecondsOfUnpausedTimeAndPaysTenCoins) {
    GameSceneManager& m = Manager();
    Seconds(30.0f);
    m.Pause(true);
    Seconds(100.0f);
    EXPECT_EQ(m.Min, 0);
    EXPECT_EQ(m.coin, 0) << "paused time pays nothing";
    m.Pause(false);
    Seconds(28.5f);
    EXPECT_EQ(m.Min, 0) << "58.5 s of play is still minute 0";
    Seconds(1.0f);
    EXPECT_EQ(m.Min, 1) << "59 s of play, not 60";
    EXPECT_EQ(m.coin, 10);
    Seconds(59.0f);
    EXPECT_EQ(m.Min, 2);
    EXPECT_EQ(m.coin, 20);
}

TEST_F(ClockTest, TheRollOverStartsTheNewMinuteAtZero) {
    GameSceneManager& m = Manager();
    // Close enough to 59 that a single frame crosses it.
    m.Sec = 58.99f;
    harness.Frames(1);
    EXPECT_EQ(m.Min, 1);
    EXPECT_EQ(m.Sec, 0.0f) << "the part of the frame past 59 s is not carried over";
    harness.Frames(1);
    EXPECT_EQ(m.Timer->text, "01:00");
    m.Sec = 41.6f;
    harness.Frames(1);
    EXPECT_EQ(m.Timer->text, "01:42") << "seconds are rounded to two digits";
}

class ExperienceTest : public RulesTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        // Without the hero's bonus a gem pays exactly its table value, so the expected exp can be
        // computed from the needs alone.
        Hero().AddAdrenaline = 0.0f;
    }
    // The need to leave the given level: Need(0) takes level 0 to level 1. at() throws past the
    // end of the table, so a test that climbs should check the size first.
    float Need(int level) { return static_cast<float>(Manager().needLvUp.at(static_cast<size_t>(level))); }
    // Changes the first row of the gem table in place; GetExp(kind) reads its value from there, so
    // this has to come before the pickup.
    void SetGem(int kind, float value) { Manager().exps.front().exp.at(static_cast<size_t>(kind)) = value; }
    // What the level-up offer's "take a skill" does: close the panel, then resume.
    void TakeOffer() {
        Manager().newItemPopup->SetActive(false);
        Manager().Pause(false);
    }
};

// A level-up takes one need off exp and keeps the rest. With needs of 10, 20 and 30 the gem is
// worth 60.5: level 1 keeps 50.5, level 2 keeps 30.5, level 3 keeps 0.5.
TEST_F(ExperienceTest, APickupRaisesOneLevelHoweverMuchItIsWorth) {
    GameSceneManager& m = Manager();
    ASSERT_GE(m.needLvUp.size(), 4u);
    const float threeLevels = Need(0) + Need(1) + Need(2) + 0.5f;
    SetGem(2, threeLevels);
    m.GetExp(2);
    // Each later pickup, worth nothing, raises the next level out of the surplus.
    SetGem(2, 0.0f);
    struct Step {
        int level;
        float exp;
    };
    // What is left after each level-up, written from the needs still to be paid.
    const std::vector<Step> steps = {{1, threeLevels - Need(0)}, {2, Need(2) + 0.5f}, {3, 0.5f}};
    for (const Step& step : steps) {
        EXPECT_EQ(m.level, step.level);
        EXPECT_FLOAT_EQ(m.exp, step.exp) << "level " << step.level;
        EXPECT_FLOAT_EQ(m.maxExp, Need(step.level));
        EXPECT_EQ(m.Level->text, "Lv." + std::to_string(step.level));
        EXPECT_TRUE(m.isPause);
        EXPECT_TRUE(m.newItemPopup->activeSelf());
        TakeOffer();
        ASSERT_FALSE(m.isPause);
        // Produces the state the next step checks. On the last pass it has only 0.5 to work with,
        // so level and pause stay as they are.
        m.GetExp(2);
    }
    EXPECT_EQ(m.level, 3) << "0.5 is short of the next need";
    EXPECT_FALSE(m.isPause);
}

TEST_F(ExperienceTest, TheHerosBonusScalesTheGemAndThePercentShowsOneDecimal) {
    GameSceneManager& m = Manager();
    // The percentage below is taken of the bar for level 0, so the battle must still be there.
    ASSERT_EQ(m.maxExp, Need(0));
    Hero().AddAdrenaline = 0.5f;
    const float gem = Need(0) * 0.25f;  // with the bonus, 37.5 % of the bar
    SetGem(1, gem);
    m.GetExp(1);
    EXPECT_FLOAT_EQ(m.addExp, gem) << "the value before the bonus";
    EXPECT_FLOAT_EQ(m.exp, gem * 1.5f);
    EXPECT_EQ(m.ExpPer->text, "37.5%");
    EXPECT_FLOAT_EQ(m.expSlider->value(), gem * 1.5f);
}

TEST_F(ExperienceTest, SkippingGrantsAFifthOfTheNewLevelsNeedAndNeverLevelsUp) {
    GameSceneManager& m = Manager();
    SetGem(0, Need(0));
    m.GetExp(0);
    ASSERT_EQ(m.level, 1);
    // With a need of 10, exp is 9.75 and the skip adds 2, giving 11.75 on a bar of 10. The surplus
    // stays in exp until a pickup looks at it.
    m.exp = m.maxExp - 0.25f;  // the fifth pushes it over the bar
    std::string error;
    ASSERT_TRUE(engine::PressButton(*harness.world, "BattlePopups/LevelUp/Window/Skip", error)) << error;
    EXPECT_EQ(m.level, 1);
    EXPECT_FLOAT_EQ(m.exp, Need(1) - 0.25f + 0.2f * Need(1));
    EXPECT_GT(m.exp, m.maxExp);
    EXPECT_EQ(m.ExpPer->text, engine::CsFormat("{0:F1}{1}", m.exp / m.maxExp * 100.0f, "%"));
    EXPECT_FALSE(m.isPause) << "the skip resumes the battle";
    // A gem worth nothing still makes GetExp compare exp with the need, so the level-up comes from
    // the surplus alone.
    SetGem(0, 0.0f);
    m.GetExp(0);
    EXPECT_EQ(m.level, 2) << "the next pickup makes the level-up";
}

// The parameter picks the panel: true for the level-up offer, false for the loot box.
class PauseTest : public RulesTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override { StartQuietBattle(); }
    engine::ObjectHandle Panel() { return GetParam() ? Manager().newItemPopup : Manager().lootBox; }
};

TEST_P(PauseTest, RequestsAreIgnoredEitherWayWhileThePanelShows) {
    GameSceneManager& m = Manager();
    for (bool paused : {true, false}) {
        // Set before the panel opens, since a request made while it shows would be dropped.
        m.Pause(paused);
        Panel()->SetActive(true);
        // Read with the panel already open, so that only the effect of the ignored request is
        // compared.
        const bool stickShown = m.stickObject->activeSelf();
        m.Pause(!paused);
        EXPECT_EQ(m.isPause, paused);
        EXPECT_EQ(Hero().isPause, paused) << "the hero is not told either";
        EXPECT_EQ(m.stickObject->activeSelf(), stickShown);
        // The next round starts with a Pause of its own, which counts only once the panel is
        // closed.
        Panel()->SetActive(false);
    }
    m.Pause(true);
    m.Pause(false);
    EXPECT_FALSE(m.isPause) << "with the panel closed the request counts";
    EXPECT_FALSE(Hero().isPause);
}

INSTANTIATE_TEST_SUITE_P(Panels, PauseTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "LevelUpOffer" : "LootBox"; });

TEST(DifficultyNameTest, NamesTheFourDifficultiesAndNothingElse) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Basic"}, {1, "Hard"}, {2, "Extreme"}, {3, "Hell"}, {-1, ""}, {4, ""}};
    for (const auto& [difficult, name] : cases) EXPECT_EQ(GameSceneManager::ChangeDifficultStr(difficult), name);
}

}  // namespace
}  // namespace battle_rules
