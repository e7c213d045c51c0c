/*
 * Drives the alert popup as a player would: each test opens it, presses a button by its path in
 * the scene and looks at what is shown, run or played. The fixture builds one popup and reuses it
 * within a test, which matters because most of the checks are about state left from one alert to
 * the next. Actions added to a button are meant for a single alert, so confirming and backing out
 * must both drop them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AlertPopup.h"
#include "core/SoundManager.h"
#include "core/UiFactory.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/ui/PressButton.h"
#include "lobby/LobbyPopups.h"
#include "tests/core/RecordingAudioDevice.h"

namespace {

// Stands in for the shop window and records the requested tabs, so a test sees both which tab was
// opened and how often.
class ShopTabs : public TabWindow {
public:
    std::vector<int> opened;
    void TapColorChange(int id) override { opened.push_back(id); }
};

// Counts how often it is enabled, which is how the popup triggers a new layout.
class RelayoutCounter : public engine::Behaviour {
public:
    int layouts = 0;
    void OnEnable() override { ++layouts; }
};

class AlertPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::audio = &device;
        sound = world.CreateObject("SoundManager")->AddComponent<SoundManager>();
        // Each effect gets its own clip, so comparing pointers tells which effect id was played.
        sound->sfxClips = DistinctClips(SoundManager::kEffectCount);
        alert = BuildAlertPopup(*UiFactory::CreateCanvas("Popups"));
        // Created switched off, so a test can tell whether the popup opened it.
        tabs = world.CreateObject("Shop", nullptr, false)->AddComponent<ShopTabs>();
        // Added before any Alert call, so opening must keep it; only leaving the popup removes it.
        alert->basicButton->onClick.AddListener([this] { ++purchases; });
    }
    // The service pointer refers to a member of the fixture and must not outlive it.
    void TearDown() override { engine::Services::audio = nullptr; }

    ::testing::AssertionResult Press(const std::string& button) {
        std::string error;
        if (engine::PressButton(world, "Popups/Alert/Window/" + button, error)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << error;
    }
    // The popup object survives closing, so this relies on the path lookup passing over inactive
    // objects. The part is appended as it is and needs its leading slash.
    bool Shown(const std::string& part = "") {
        engine::GameObject* object = world.FindByPath("Popups/Alert" + part);
        return object != nullptr;
    }
    const engine::AudioClip* Effect(int id) { return sound->sfxClips[id].get(); }

    RecordingAudioDevice device;
    engine::World world;
    SoundManager* sound = nullptr;
    AlertPopup* alert = nullptr;
    ShopTabs* tabs = nullptr;
    int purchases = 0;
};

TEST_F(AlertPopupTest, ConfirmRunsAnAddedActionOnceAndLaterAlertsNoLonger) {
    alert->Alert("구매", "보석 50개로 구매할까요?", nullptr, true);
    EXPECT_TRUE(Shown("/Window/Back"));
    ASSERT_TRUE(Press("OK"));
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(Shown());
    alert->Alert("판매가 완료되었습니다.", nullptr, false);
    EXPECT_EQ(alert->alertTitle->text, "구매");  // the plain alert keeps the last title
    EXPECT_FALSE(Shown("/Window/Back"));
    ASSERT_TRUE(Press("OK"));
    // Still 1: the second OK found no purchase left to run.
    EXPECT_EQ(purchases, 1);
}

TEST_F(AlertPopupTest, BackingOutDropsTheAddedActionSoALaterConfirmCannotRunIt) {
    alert->Alert("구매", "보석 50개로 구매할까요?", nullptr, true);
    ASSERT_TRUE(Press("Back"));
    EXPECT_FALSE(Shown());
    alert->Alert("알림", "보석이 부족합니다.", nullptr, false);
    ASSERT_TRUE(Press("OK"));
    EXPECT_EQ(purchases, 0);
}

TEST_F(AlertPopupTest, ConfirmOpensTheRememberedTabAndHidesTheCloseObjectOnce) {
    engine::GameObject* summons = world.CreateObject("Summons");
    alert->Alert("보석 부족", "상점으로 이동할까요?", tabs, 3, summons, true);
    ASSERT_TRUE(Press("OK"));
    EXPECT_EQ(tabs->opened, std::vector<int>{3});
    EXPECT_TRUE(tabs->gameObject()->activeSelf());
    EXPECT_FALSE(summons->activeSelf());
    // Switched on again so that a second hiding by the plain alert's OK would be noticed.
    summons->SetActive(true);
    alert->Alert("획득했습니다.", nullptr, false);
    ASSERT_TRUE(Press("OK"));
    EXPECT_EQ(tabs->opened, std::vector<int>{3});
    EXPECT_TRUE(summons->activeSelf());
}

// The tab is remembered when the alert opens, so Back has to forget it as well; otherwise the next
// OK would jump to the shop.
TEST_F(AlertPopupTest, ATabAlertLeftWithBackDoesNotOpenItsTabOnTheNextPlainConfirm) {
    alert->Alert("보석 부족", "상점으로 이동할까요?", tabs, 1, nullptr, true);
    ASSERT_TRUE(Press("Back"));
    alert->Alert("알림", "획득했습니다.", nullptr, false);
    ASSERT_TRUE(Press("OK"));
    EXPECT_TRUE(tabs->opened.empty());
    EXPECT_FALSE(tabs->gameObject()->activeSelf());
}

TEST_F(AlertPopupTest, OpeningWarnsConfirmSelectsAndBackCancels) {
    alert->Alert("알림", "확인해 주세요.", nullptr, true);
    ASSERT_TRUE(Press("OK"));
    alert->EventAlert("ui/currency_0_coin", "판매", "아이템을 판매할까요?", "판매하기", "1,000");
    ASSERT_TRUE(Press("Back"));
    // Two rounds in order: opening plays 42 and OK plays 0, then opening plays 42 and Back plays
    // 1.
    EXPECT_EQ(device.effects, (std::vector<const engine::AudioClip*>{Effect(42), Effect(0), Effect(42), Effect(1)}));
}

TEST_F(AlertPopupTest, EventLayoutSwapsTheButtonsAndAPlainAlertSwapsThemBack) {
    int sales = 0;
    alert->eventButton->onClick.AddListener([&sales] { ++sales; });
    alert->EventAlert("ui/currency_0_coin", "판매", "아이템을 판매할까요?", "판매하기", "1,000");
    // The event button takes the place of OK, while Back stays.
    EXPECT_FALSE(Shown("/Window/OK"));
    EXPECT_TRUE(Shown("/Window/Back"));
    EXPECT_EQ(alert->eventIcon->sprite, "ui/currency_0_coin");
    EXPECT_EQ(alert->eventTitle->text, "판매하기");
    EXPECT_EQ(alert->eventDetail->text, "1,000");
    EXPECT_EQ(alert->alertText->text, "아이템을 판매할까요?");
    ASSERT_TRUE(Press("Event"));
    EXPECT_EQ(sales, 1);

    alert->Alert("판매했습니다.", nullptr, false);
    EXPECT_TRUE(Shown("/Window/OK"));
    EXPECT_FALSE(Shown("/Window/Event"));
    alert->EventAlert("ui/currency_0_coin", "판매", "아이템을 판매할까요?", "판매하기", "1,000");
    ASSERT_TRUE(Press("Back"));
    alert->EventAlert("ui/currency_0_coin", "판매", "아이템을 판매할까요?", "판매하기", "1,000");
    ASSERT_TRUE(Press("Event"));
    EXPECT_EQ(sales, 1);  // Back removed the sale from the event button
}

TEST_F(AlertPopupTest, EveryOpeningLaysThePopupOutAgain) {
    auto* relayout = world.CreateObject("Resize")->AddComponent<RelayoutCounter>();
    // Adding the component already enabled it once, so the count is cleared before the popup gets
    // it.
    relayout->layouts = 0;
    alert->resizeWindow = relayout;
    alert->Alert("하나", nullptr, false);
    ASSERT_TRUE(Press("OK"));
    alert->Alert("둘", nullptr, false);
    EXPECT_EQ(relayout->layouts, 2);
}

}  // namespace
