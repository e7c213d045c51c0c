/*
 * Drives the game with automatic input in two ways. The first test steps a Monkey by hand inside a
 * GameHarness, one step after each frame, and keeps bringing up the quit question while it watches
 * for a quit request. The second starts the real binary with its own monkey option through the
 * shell, then looks only at what is left behind: the captured output, the rows of the save file
 * and whether another launch on that save exits with 0.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "app/Monkey.h"
#include "core/AlertPopup.h"
#include "core/ScenesManager.h"
#include "engine/db/Database.h"
#include "engine/platform/PlatformInput.h"
#include "engine/ui/EventSystem.h"
#include "lobby/LobbyLayout.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

struct TextRow {
    std::string text;
    static constexpr auto Fields() { return std::tuple{engine::Field{"text", &TextRow::text}}; }
};

struct CountRow {
    int n = 0;
    static constexpr auto Fields() { return std::tuple{engine::Field{"n", &CountRow::n}}; }
};

// Matches on the message text, because an AlertPopup can carry other messages too; an alert
// without a text object is passed over.
bool QuitQuestionShown(engine::World& world) {
    for (const AlertPopup* alert : world.FindObjectsOfType<AlertPopup>()) {
        if (alert->alertText && alert->alertText->text == LobbyLayout::kQuitQuestion) return true;
    }
    return false;
}

// Back in the lobby asks whether to quit. Asked again every second, with taps
// landing on the question's buttons and anywhere around them, the monkey still never
// answers it with OK.
TEST(MonkeyTest, PlaysOnThroughTheQuitQuestion) {
    GameHarness harness;
    ASSERT_TRUE(harness.Launch()) << harness.error;
    auto input = std::make_unique<engine::PlatformInput>(*harness.world, nullptr);
    auto events = std::make_unique<engine::EventSystem>(*harness.world);
    harness.Frames(3);
    ASSERT_TRUE(Press(harness, "Title/Page0"));
    ASSERT_TRUE(Press(harness, "Title/Page1/Panel/Start"));
    harness.Frames(2);
    Monkey monkey(11);
    int timesAsked = 0;
    int framesShown = 0;
    // The limit is 18000 frames, five minutes at 60 frames a second. A quit request ends the loop
    // early and is then caught by the first expectation below.
    for (int frame = 1; frame <= 300 * 60 && !harness.world->quitRequested(); ++frame) {
        harness.Frames(1);
        monkey.Step(*harness.world, *input);
        const bool lobby = harness.world->activeSceneIndex() == ScenesManager::kLobbyScene;
        framesShown += QuitQuestionShown(*harness.world) ? 1 : 0;
        // Escape goes in only on each 60th frame and only while no question is up, so timesAsked
        // counts questions asked for and not key presses on an open one.
        if (frame % 60 == 0 && lobby && !QuitQuestionShown(*harness.world)) {
            input->InjectKey("Escape");
            ++timesAsked;
        }
    }
    EXPECT_FALSE(harness.world->quitRequested()) << monkey.Summary();
    EXPECT_GT(timesAsked, 20) << monkey.Summary();
    EXPECT_GT(framesShown, 60 * 60) << "a minute in front of the question: " << monkey.Summary();
    // Both objects were built on the harness's world, so they are released before Shutdown, in
    // reverse order of creation.
    events.reset();
    input.reset();
    harness.Shutdown();
}

// Whatever the monkey did, the save it leaves is sound and opens again.
TEST(MonkeyTest, LeavesASoundSaveBehind) {
    TempDir dir;
    const std::string launch = std::string(DUSKHOLLOW_BINARY) + " --headless --save-dir " + (dir / "save") +
                               " --data-dir " + DUSKHOLLOW_DATA_DIR + " --seed 21 --now \"2026-01-05 10:00:00\"";
    const std::string out = dir / "out.txt";
    ASSERT_EQ(std::system((launch + " --monkey 240 >" + out + " 2>&1").c_str()), 0) << ReadFileBytes(out);
    EXPECT_NE(ReadFileBytes(out).find("monkey: "), std::string::npos) << ReadFileBytes(out);

    engine::Database save;
    std::string error;
    ASSERT_TRUE(save.Open(dir / "save/save.db", engine::OpenMode::ReadOnly, error)) << error;
    const auto check = save.QueryFirst<TextRow>("SELECT quick_check AS text FROM pragma_quick_check()");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->text, "ok");
    for (const char* table : {"GameSetting", "Goods", "Login", "EXPData"}) {
        // With the rowid filter the count is 1 or 0, so a lost row shows up as 0 and not as a
        // missing result.
        const auto rows = save.QueryFirst<CountRow>(std::string("SELECT count(*) AS n FROM ") + table + " WHERE rowid = 1");
        ASSERT_TRUE(rows) << table;
        EXPECT_EQ(rows->n, 1) << table;
    }
    save.Close();
    EXPECT_EQ(std::system((launch + " --frames 30 >" + out + " 2>&1").c_str()), 0) << ReadFileBytes(out);
}

}  // namespace
