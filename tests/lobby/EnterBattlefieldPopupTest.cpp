/*
 * Drives the stage entry popup through button presses in a launched lobby and checks what it
 * shows, what it stores and what it hands to the battle. Helpers write the BestScore row or fill
 * the inventory first, then open the popup, since it takes its locks, preselection and
 * announcements from the save when it opens. Scene 1 is the lobby and scene 2 the battle, so the
 * active scene index tells whether a start went through. A second fixture sends the Back key to
 * check in which order layers close.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/AnalyticsManager.h"
#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "engine/ui/EventSystem.h"
#include "lobby/EnterBattlefieldPopup.h"
#include "tests/core/RecordingAudioDevice.h"
#include "tests/lobby/LobbyTestSupport.h"
#include "tests/support/EventNameAnalytics.h"

namespace {

constexpr const char* kStageButton = "Lobby/SafeArea/EnterBattlefield";
constexpr const char* kPopup = "Popups/EnterBattlefield/Popup";
constexpr const char* kWindow = "Popups/EnterBattlefield/Popup/Window/";
constexpr const char* kAlert = "Popups/Alert";
constexpr std::array<const char*, 4> kDifficulties{"Basic", "Hard", "Extreme", "Hell"};
constexpr int kStage = 1;

class EnterBattlefieldPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LaunchIntoLobby(harness));
        popup = harness.world->FindObjectOfType<EnterBattlefieldPopup>(true);
        ASSERT_NE(popup, nullptr);
    }

    BoxManager& Box() { return *BoxManager::Instance(); }
    std::optional<BestScore> StoredRow() {
        return Box().Db().QueryFirst<BestScore>("SELECT * FROM BestScore WHERE Stage = ?", kStage);
    }
    // RecordClear gets the index of the cleared difficulty, one below the wanted Clear value:
    // clear 2 passes 1 for Hard, and clear 0 passes -1. The row is created only when missing, so a
    // loop can call this again for the same stage.
    void StoreClear(int clear, int lastClear) {
        if (!StoredRow()) Box().CreateNewScoreSlot(kStage);
        Box().RecordClear(kStage, clear - 1);
        Box().ChangeLastClear(kStage, lastClear);
    }
    void FillInventory(int items) {
        for (int i = 0; i < items; ++i) {
            EquipStat item;
            Box().AddItem(item);
        }
    }

    // The first look-up of a stage waits a moment for its new row.
    void Open() {
        // A failed ASSERT in a helper returns from the helper alone; the calling test carries on
        // after it.
        ASSERT_TRUE(Press(harness, kStageButton));
        harness.Frames(3);
        ASSERT_TRUE(Shown(kPopup));
    }
    void Close() { ASSERT_TRUE(Press(harness, std::string(kWindow) + "Close")); }
    void PressDifficulty(int difficulty) {
        ASSERT_TRUE(Press(harness, std::string(kWindow) + kDifficulties[difficulty]));
    }
    void StartPressed() { ASSERT_TRUE(Press(harness, std::string(kWindow) + "Start")); }

    bool Shown(const std::string& path) { return harness.world->FindByPath(path) != nullptr; }
    std::string Text(const std::string& path) {
        engine::GameObject* label = harness.world->FindByPath(path);
        // A missing label gives a text naming its path, so the comparison fails with a readable
        // message instead of a null access.
        return label ? label->GetComponent<engine::Text>()->text : "(nothing shown at " + path + ")";
    }
    // Empty while no alert shows.
    std::string AlertMessage() { return Shown(kAlert) ? Text(std::string(kAlert) + "/Window/Message") : ""; }
    void DismissAlert() { ASSERT_TRUE(Press(harness, std::string(kAlert) + "/Window/OK")); }

    std::array<bool, 4> Locks() {
        std::array<bool, 4> locked{};
        for (int d = 0; d < 4; ++d) locked[d] = Shown(std::string(kWindow) + kDifficulties[d] + "/Lock");
        return locked;
    }
    engine::Color ButtonColor(int difficulty) { return popup->selectImgs[difficulty]->color; }
    // All four buttons are checked, so a selection that leaves the previous button tinted fails
    // too.
    void ExpectSelected(int difficulty) {
        EXPECT_EQ(popup->lastSelect, difficulty);
        for (int d = 0; d < 4; ++d) {
            const engine::Color expected = d == difficulty ? popup->DifficultColor(d) : engine::Color::White();
            EXPECT_EQ(ButtonColor(d), expected) << kDifficulties[d];
        }
    }

    RecordingAudioDevice sounds;  // outlives the game that plays into it
    GameHarness harness;
    EnterBattlefieldPopup* popup = nullptr;
};

TEST_F(EnterBattlefieldPopupTest, AFirstVisitCreatesTheStageRowAndOffersOnlyBasic) {
    ASSERT_FALSE(StoredRow());
    ASSERT_TRUE(Press(harness, kStageButton));
    harness.Frames(3);

    ASSERT_TRUE(Shown(kPopup));
    const std::optional<BestScore> row = StoredRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Clear, 0);
    EXPECT_EQ(row->LastClear, 0);
    EXPECT_EQ(AlertMessage(), "");
    EXPECT_EQ(Text(std::string(kWindow) + "Ribbon/Title"), "황혼의 숲");
    EXPECT_EQ(popup->previewImage->sprite, "stage/stage_0");
    EXPECT_EQ(Locks(), (std::array<bool, 4>{false, true, true, true}));
    ExpectSelected(0);
}

// A difficulty is locked when its index is above Clear, and the highest open one is preselected.
// Clear 1 opens Basic and Hard and selects Hard; Clear 4 means Hell is beaten, so the selection
// stays at 3.
TEST_F(EnterBattlefieldPopupTest, EachClearRecordUnlocksTheDifficultiesUpToIt) {
    // Each message names the difficulty just below the locked one, the one to clear first; Basic
    // is never locked and has none.
    const char* const kLockedAlerts[] = {"", "Basic모드를 먼저 클리어해야 합니다.",
                                         "Hard모드를 먼저 클리어해야 합니다.", "Extreme모드를 먼저 클리어해야 합니다."};
    struct Case {
        int clear;
        std::array<bool, 4> locked;
        int preselected;
    };
    const Case cases[] = {{0, {false, true, true, true}, 0},
                          {1, {false, false, true, true}, 1},
                          {2, {false, false, false, true}, 2},
                          {3, {false, false, false, false}, 3},
                          {4, {false, false, false, false}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("Clear " + std::to_string(c.clear));
        // LastClear equals Clear here, so no unlock announcement covers the buttons about to be
        // pressed.
        StoreClear(c.clear, c.clear);
        Open();
        EXPECT_EQ(Locks(), c.locked);
        ExpectSelected(c.preselected);
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(kDifficulties[d]);
            // A refused press must leave the earlier choice alone. With Clear 1 the presses select
            // 0, then 1, and the refused Extreme and Hell both leave it at 1.
            const int before = popup->lastSelect;
            PressDifficulty(d);
            if (c.locked[d]) {
                EXPECT_EQ(AlertMessage(), kLockedAlerts[d]);
                ExpectSelected(before);
                DismissAlert();
            } else {
                EXPECT_EQ(AlertMessage(), "");
                ExpectSelected(d);
            }
        }
        // The next case changes the save, and the popup picks that up only when it's opened again.
        Close();
    }
}

// On a new save Hell is locked and pressing it raises an alert; with isTestPlay set the same press
// selects it.
TEST_F(EnterBattlefieldPopupTest, TestPlayMaySelectALockedDifficulty) {
    Global::isTestPlay = true;
    Open();
    PressDifficulty(3);
    EXPECT_EQ(AlertMessage(), "");
    ExpectSelected(3);
}

// An announcement is due when Clear is above LastClear, and opening the popup then raises
// LastClear to match. Going from 1 to 3 names only the newest difficulty, Hell, and not Extreme as
// well.
TEST_F(EnterBattlefieldPopupTest, ARiseOfTheClearRecordIsAnnouncedOnce) {
    struct Case {
        int clear, lastClear;
        const char* announcement;
        int preselected;
    };
    const Case cases[] = {{1, 0, "이제부터Hard모드를 플레이 할 수 있습니다.", 1},
                          {2, 1, "이제부터Extreme모드를 플레이 할 수 있습니다.", 2},
                          {3, 1, "이제부터Hell모드를 플레이 할 수 있습니다.", 3},
                          {4, 3, "", 3}};
    // The alert is shared, so the popup has to set the title itself; the check for "알림" below
    // would fail on this leftover.
    popup->alertPopup->alertTitle->text = "게임 종료";  // left by an earlier alert
    for (const Case& c : cases) {
        SCOPED_TRACE("Clear " + std::to_string(c.clear) + ", last announced " + std::to_string(c.lastClear));
        StoreClear(c.clear, c.lastClear);
        Open();
        EXPECT_EQ(AlertMessage(), c.announcement);
        EXPECT_EQ(StoredRow()->LastClear, c.clear);
        ExpectSelected(c.preselected);
        if (Shown(kAlert)) {
            EXPECT_EQ(Text(std::string(kAlert) + "/Window/Ribbon/Title"), "알림");
            DismissAlert();
        }
        Close();

        // LastClear has caught up by now, so a second visit stays silent.
        Open();
        EXPECT_EQ(AlertMessage(), "");
        Close();
    }
}

TEST_F(EnterBattlefieldPopupTest, TheRecordPanelShowsTheLastResultOfEachDifficulty) {
    const std::array<std::string, 4> times{"03:05", "12:40", "00:59", "30:00"};
    const std::array<int, 4> levels{7, 23, 4, 61};
    // The popup would create this row on its first opening, but the results have to be in place
    // before that.
    Box().CreateNewScoreSlot(kStage);
    // Every time and level is different, so a value shown under the wrong difficulty is noticed.
    for (int d = 0; d < 4; ++d) ASSERT_TRUE(Box().NewRecordStage(kStage, d, times[d], levels[d], 0));
    Open();
    ASSERT_FALSE(Shown(std::string(kWindow) + "RecordPanel"));

    ASSERT_TRUE(Press(harness, std::string(kWindow) + "Record"));

    const std::string panel = std::string(kWindow) + "RecordPanel/";
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(kDifficulties[d]);
        EXPECT_EQ(Text(panel + kDifficulties[d]), kDifficulties[d]);
        EXPECT_EQ(Text(panel + kDifficulties[d] + "Time"), times[d]);
        EXPECT_EQ(Text(panel + kDifficulties[d] + "Level"), std::to_string(levels[d]));
    }
}

TEST_F(EnterBattlefieldPopupTest, StartingHandsTheDifficultyToTheBattleScene) {
    SoundManager* sound = SoundManager::Instance();
    // With a separate clip for each id, comparing pointers is enough to tell which sound was
    // played.
    sound->sfxClips = DistinctClips(SoundManager::kEffectCount);
    sound->SFXAudio = &sounds;
    std::vector<std::string> events;
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    analytics->SetService(std::make_unique<EventNameAnalytics>(events));
    analytics->analyticsInitialized = true;
    // Clear 2 preselects Extreme, so pressing Hard proves that the pressed button, not the
    // preselection, reaches the battle.
    StoreClear(2, 2);
    Open();
    PressDifficulty(1);

    StartPressed();

    EXPECT_EQ(Global::difficult, 1);
    EXPECT_EQ(Global::difficultName, "Hard");
    ASSERT_FALSE(sounds.effects.empty());
    EXPECT_EQ(sounds.effects.back(), sound->sfxClips[EnterBattlefieldPopup::kStageSoundId].get());
    // The recording service was installed after the launch, so the list holds only what the start
    // itself sent: the difficulty, then the hero.
    EXPECT_EQ(events, (std::vector<std::string>{"Play_Hard", "Play_Swordman"}));
    harness.Frames(2);
    EXPECT_EQ(harness.world->activeSceneIndex(), 2);
}

struct InventoryCase {
    int items;
    bool warns;
};

class EnterBattlefieldInventoryTest : public EnterBattlefieldPopupTest,
                                      public ::testing::WithParamInterface<InventoryCase> {};

// From 90 items on, the first Start only warns and stays in the lobby, and the second one goes
// through. Below that the first Start already loads the battle.
TEST_P(EnterBattlefieldInventoryTest, ANearlyFullInventoryWarnsOnceBeforeTheStart) {
    const InventoryCase c = GetParam();
    FillInventory(c.items);
    Open();
    StartPressed();
    harness.Frames(2);
    if (c.warns) {
        EXPECT_EQ(AlertMessage(),
                  "인벤토리가 거의 다 찼습니다.\n100개 이 후 아이템은 소멸 됩니다.\n현재 아이템 갯수:" +
                      std::to_string(c.items));
        EXPECT_EQ(harness.world->activeSceneIndex(), 1);
        DismissAlert();
        StartPressed();
        harness.Frames(2);
    }
    EXPECT_EQ(harness.world->activeSceneIndex(), 2);
}

// 89 and 90 sit on either side of the limit; 0 and 100 cover an empty and a full inventory.
INSTANTIATE_TEST_SUITE_P(ItemCounts, EnterBattlefieldInventoryTest,
                         ::testing::Values(InventoryCase{0, false}, InventoryCase{89, false}, InventoryCase{90, true},
                                           InventoryCase{100, true}),
                         [](const auto& info) { return std::to_string(info.param.items) + "Items"; });

// A second Start in the same visit would pass, as the test above shows. Closing in between forgets
// the warning, so the Start after reopening warns again and the scene stays 1.
TEST_F(EnterBattlefieldPopupTest, ClosingThePopupRearmsTheInventoryWarning) {
    FillInventory(95);
    Open();
    StartPressed();
    ASSERT_NE(AlertMessage(), "");
    DismissAlert();
    Close();
    EXPECT_FALSE(Shown(kPopup));

    Open();
    StartPressed();
    harness.Frames(2);

    EXPECT_NE(AlertMessage(), "");
    EXPECT_EQ(harness.world->activeSceneIndex(), 1);
}

class EnterBattlefieldBackTest : public LobbyWithBack {
protected:
    void SetUp() override {
        // The base brings up the lobby, which must be there before its stage button can be
        // pressed.
        LobbyWithBack::SetUp();
        ASSERT_TRUE(Press(harness, kStageButton));
        harness.Frames(3);
    }
};

// One Back closes one layer: each panel goes while the popup stays, and only the next Back takes
// the popup.
TEST_F(EnterBattlefieldBackTest, BackClosesTheOverlaysFirstThenThePopup) {
    for (const char* overlay : {"Record", "Info"}) {
        SCOPED_TRACE(overlay);
        const std::string panel = std::string(kWindow) + overlay + "Panel";
        ASSERT_TRUE(Press(harness, std::string(kWindow) + overlay));
        ASSERT_TRUE(Shown(panel));
        Back();
        EXPECT_FALSE(Shown(panel));
        EXPECT_TRUE(Shown(kPopup));
    }
    Back();
    EXPECT_FALSE(Shown(kPopup));
    // The Back that closes the popup must be used up by it and not raise an alert in the lobby
    // behind.
    EXPECT_FALSE(Shown(kAlert));
}

TEST_F(EnterBattlefieldBackTest, AnAlertOverThePopupClosesBeforeIt) {
    // Hell is locked on a new save, so this press is a simple way to get an alert on top of the
    // popup.
    ASSERT_TRUE(Press(harness, std::string(kWindow) + "Hell"));
    ASSERT_TRUE(Shown(kAlert));
    Back();
    EXPECT_FALSE(Shown(kAlert));
    EXPECT_TRUE(Shown(kPopup));
}

}  // namespace
