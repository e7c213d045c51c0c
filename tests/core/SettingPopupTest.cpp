/*
 * Launches the game into the lobby, presses the buttons of the settings popup by their paths and
 * checks that three things agree: the label shown, the column stored in the save and the copy in
 * Global. Further tests cover muting, a relaunch on the same save, a stored size out of range and
 * the joystick preview. The expected values start from the save template, so the number of presses
 * matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/SettingPopup.h"
#include "core/SoundManager.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

// Both paths end in a slash, so a button's name can be appended directly.
constexpr const char* kWindow = "Popups/Setting/Window/";
constexpr const char* kJoystick = "Popups/Setting/JoystickPanel/Window/";

// `labels` and `stored` run in parallel: entry i of each is expected after press i + 1, so they
// must have the same length. The pointer to member lets one loop read a different column for each
// case.
struct SettingCase {
    std::string button;               // under kWindow, or a joystick panel button under kJoystick
    std::vector<std::string> labels;  // after each press, starting from the save template
    std::vector<int> stored;
    int GameSetting::*column;
    int* mirror;  // the Global copy, or none
};

class SettingPopupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LaunchIntoLobby(harness)); }

    void OpenSettings() { ASSERT_TRUE(Press(harness, "Lobby/SafeArea/Settings")); }
    // The lookup includes inactive objects, so labels of the closed joystick panel can be read
    // too. A missing label gives a text with its path, which then shows in the failed comparison.
    std::string Label(const std::string& button) {
        engine::GameObject* label = harness.world->FindByPath(button + "/Label", true);
        return label ? label->GetComponent<engine::Text>()->text : "(no label at " + button + ")";
    }
    // Reads the settings row anew on each call, so it checks what was saved and not what the popup
    // remembers.
    int Stored(int GameSetting::*column) { return BoxManager::Instance()->GetSetting().value().*column; }

    GameHarness harness;
};

TEST_F(SettingPopupTest, EachButtonCyclesItsLabelTheStoredValueAndTheMirror) {
    // Each list is one full cycle that ends at the template's value. Size starts at 1, so three
    // presses give 2, 0 and 1. SkipDrawEffect starts at 0, so unlike the other switches its first
    // press turns it on.
    const std::vector<SettingCase> cases = {
        {std::string(kWindow) + "Bgm", {"배경음악 : OFF", "배경음악 : ON"}, {0, 1}, &GameSetting::BGM, nullptr},
        {std::string(kWindow) + "Sound", {"효과음 : OFF", "효과음 : ON"}, {0, 1}, &GameSetting::SFX, nullptr},
        {std::string(kWindow) + "Vibrate",
         {"진동 : OFF", "진동 : ON"},
         {0, 1},
         &GameSetting::Vibrate,
         &Global::Vibrate},
        {std::string(kWindow) + "SkipDrawEffect",
         {"뽑기 연출 생략 : ON", "뽑기 연출 생략 : OFF"},
         {1, 0},
         &GameSetting::SkipDrawEffect,
         &Global::SkipDrawEffect},
        {std::string(kJoystick) + "Position",
         {"위치 : 고정", "위치 : 자유"},
         {0, 1},
         &GameSetting::JoyStickPos,
         &Global::fixedJoystickPos},
        {std::string(kJoystick) + "Size",
         {"크기 : 대", "크기 : 소", "크기 : 중"},
         {2, 0, 1},
         &GameSetting::JoyStickSize,
         &Global::JoystickSize},
    };
    OpenSettings();
    // Opens the panel that holds the last two cases' buttons.
    ASSERT_TRUE(Press(harness, std::string(kWindow) + "Joystick"));
    for (const SettingCase& c : cases) {
        for (size_t press = 0; press < c.labels.size(); ++press) {
            ASSERT_TRUE(Press(harness, c.button));
            EXPECT_EQ(Label(c.button), c.labels[press]) << c.button << " press " << press + 1;
            EXPECT_EQ(Stored(c.column), c.stored[press]) << c.button << " press " << press + 1;
            if (c.mirror) {
                EXPECT_EQ(*c.mirror, c.stored[press]) << c.button << " press " << press + 1;
            }
        }
    }
}

TEST_F(SettingPopupTest, MusicAndEffectButtonsMuteTheSources) {
    OpenSettings();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_TRUE(Press(harness, std::string(kWindow) + "Bgm"));
    ASSERT_TRUE(Press(harness, std::string(kWindow) + "Sound"));
    EXPECT_TRUE(sound->BGAudio->MusicMuted());
    EXPECT_TRUE(sound->SFXAudio->EffectsMuted());
    // Muting leaves the lobby clip assigned, so switching the music on again needs no new choice
    // of clip.
    EXPECT_EQ(sound->BGAudio->Music(), sound->bgClips[1].get());
    ASSERT_TRUE(Press(harness, std::string(kWindow) + "Bgm"));
    EXPECT_FALSE(sound->BGAudio->MusicMuted());
    EXPECT_EQ(sound->BGAudio->Music(), sound->bgClips[1].get());
}

// One press per button moves Vibrate to 0, SkipDrawEffect to 1, the position to 0 and the size to
// 2. Sound is left alone and has to come back as ON.
TEST_F(SettingPopupTest, ChangedSettingsShowAgainAfterARelaunchOnTheSameSave) {
    OpenSettings();
    for (const char* button : {"Bgm", "Vibrate", "SkipDrawEffect", "Joystick"}) {
        ASSERT_TRUE(Press(harness, std::string(kWindow) + button));
    }
    for (const char* button : {"Position", "Size"}) ASSERT_TRUE(Press(harness, std::string(kJoystick) + button));
    harness.Shutdown();
    // Clears the copies in memory, so the values checked after the relaunch must have come from
    // the save.
    Global::ResetToDefaults();

    ASSERT_TRUE(LaunchIntoLobby(harness));
    EXPECT_EQ(Global::Vibrate, 0);
    EXPECT_EQ(Global::SkipDrawEffect, 1);
    EXPECT_EQ(Global::fixedJoystickPos, 0);
    EXPECT_EQ(Global::JoystickSize, 2);
    EXPECT_TRUE(SoundManager::Instance()->BGAudio->MusicMuted());
    OpenSettings();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {std::string(kWindow) + "Bgm", "배경음악 : OFF"},
        {std::string(kWindow) + "Sound", "효과음 : ON"},
        {std::string(kWindow) + "Vibrate", "진동 : OFF"},
        {std::string(kWindow) + "SkipDrawEffect", "뽑기 연출 생략 : ON"},
        {std::string(kJoystick) + "Position", "위치 : 고정"},
        {std::string(kJoystick) + "Size", "크기 : 대"},
    };
    for (const auto& [button, label] : expected) EXPECT_EQ(Label(button), label) << button;
}

TEST_F(SettingPopupTest, AStoredSizeOutsideTheThreeIsNotShownAndThePressStartsAgainAtTheSmallest) {
    // Sizes run from 0 to 2. The 7 goes into both the save and the mirror, so the popup meets it
    // whichever it reads. It shows the label without a size, and the next press goes to 0 instead
    // of counting on from 7.
    BoxManager::Instance()->JoySizeSetting(7);
    Global::JoystickSize = 7;
    OpenSettings();
    const std::string size = std::string(kJoystick) + "Size";
    EXPECT_EQ(Label(size), "크기");
    ASSERT_TRUE(Press(harness, std::string(kWindow) + "Joystick"));
    ASSERT_TRUE(Press(harness, size));
    EXPECT_EQ(Label(size), "크기 : 소");
    EXPECT_EQ(Stored(&GameSetting::JoyStickSize), 0);
    EXPECT_EQ(Global::JoystickSize, 0);
}

// Records the size that Global holds at the moment of the call, which shows that the popup updates
// the mirror before it asks the preview to resize.
class PreviewStick : public JoystickPreview {
public:
    std::vector<int> appliedSizes;
    void SettingJoy() override { appliedSizes.push_back(Global::JoystickSize); }
};

TEST_F(SettingPopupTest, TheJoystickPanelShowsAndSizesThePreviewWhenThereIsOne) {
    auto* popup = harness.world->FindObjectOfType<SettingPopup>(true);
    // Created inactive, so that finding it active later proves the panel switched it on.
    auto* preview = harness.world->CreateObject("Preview", nullptr, false)->AddComponent<PreviewStick>();
    popup->joyStickController = preview;
    OpenSettings();
    ASSERT_TRUE(Press(harness, std::string(kWindow) + "Joystick"));
    EXPECT_TRUE(preview->gameObject()->activeSelf());
    ASSERT_TRUE(Press(harness, std::string(kJoystick) + "Size"));
    // A single entry: one press takes the template's 1 to 2, and opening the panel does not resize
    // the preview by itself.
    EXPECT_EQ(preview->appliedSizes, std::vector<int>{2});
    // Closes only the panel and its preview; the settings popup beneath stays open.
    ASSERT_TRUE(Press(harness, std::string(kJoystick) + "Close"));
    EXPECT_FALSE(preview->gameObject()->activeSelf());
    EXPECT_FALSE(popup->joystickSettingPopup->activeSelf());
    EXPECT_TRUE(popup->gameObject()->activeSelf());
}

}  // namespace
