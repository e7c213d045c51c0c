/*
 * Makes the database refuse writes while the settings popup is open, then follows one setting
 * through the refusal and a later successful press. It compares three places after each press: the
 * label, the stored value and the alert.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BoxManager.h"
#include "core/StorageAlert.h"
#include "engine/ui/Text.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

class SaveFailureLobbyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LaunchIntoLobby(harness));
        ASSERT_TRUE(Press(harness, "Lobby/SafeArea/Settings"));
    }
    void TearDown() override { harness.Shutdown(); }

    std::string Text(const std::string& path) {
        engine::GameObject* object = harness.world->FindByPath(path, true);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "(missing)";
    }
    // The lookup includes inactive objects, so a missing object and a hidden one both come out as
    // false.
    bool Shown(const std::string& path) {
        engine::GameObject* object = harness.world->FindByPath(path, true);
        return object && object->activeInHierarchy();
    }
    void ReadOnly(bool on) {
        // SQLite's query_only makes writes on this connection fail while reads still work, so the
        // stored setting can be read back during the failure.
        BoxManager::Instance()->Db().Execute(on ? "PRAGMA query_only = 1" : "PRAGMA query_only = 0");
    }

    GameHarness harness;
};

// The folder turns read-only: the setting shows what is stored, the lobby's alert
// says why, and the press after the folder is writable again stores the change.
TEST_F(SaveFailureLobbyTest, ARefusedSettingShowsTheStoredValueAndTheNextPressStoresIt) {
    ASSERT_EQ(Text("Popups/Setting/Window/Bgm/Label"), "배경음악 : ON");
    // The failure count is static, so the test compares against its value before the press instead
    // of expecting a fixed number.
    const int failures = StorageAlert::failures();
    ReadOnly(true);
    ASSERT_TRUE(Press(harness, "Popups/Setting/Window/Bgm"));
    harness.Frames(1);
    EXPECT_GT(StorageAlert::failures(), failures);
    EXPECT_EQ(Text("Popups/Setting/Window/Bgm/Label"), "배경음악 : ON");
    EXPECT_EQ(BoxManager::Instance()->GetSetting()->BGM, 1);
    EXPECT_TRUE(Shown("Popups/Alert"));
    EXPECT_EQ(Text("Popups/Alert/Window/Ribbon/Title"), "저장 실패");
    EXPECT_EQ(harness.world->FindByPath("[Storage Alert]/Alert", true), nullptr) << "the lobby's own popup is used";

    ASSERT_TRUE(Press(harness, "Popups/Alert/Window/OK"));
    // Writing is allowed again before the press. The setting is still 1 in the database, so this
    // press must turn it to 0.
    ReadOnly(false);
    ASSERT_TRUE(Press(harness, "Popups/Setting/Window/Bgm"));
    EXPECT_EQ(Text("Popups/Setting/Window/Bgm/Label"), "배경음악 : OFF");
    EXPECT_EQ(BoxManager::Instance()->GetSetting()->BGM, 0);
}

}  // namespace
