// The daily free summons: five a day, ten minutes apart, then midnight.
#include "summons/AdsButton.h"

#include <gtest/gtest.h>

#include <string>

#include "core/BoxManager.h"
#include "core/Global.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

constexpr const char* kEquipFree = "Popups/Summon/Popup/Window/Equip/Free";
constexpr const char* kEggFree = "Popups/Summon/Popup/Window/Egg/Free";
constexpr float kAdSeconds = 5.5f;

// The parse result is dereferenced unchecked, so the text must be a valid date and time.
engine::DateTime At(const char* text) { return *engine::DateTime::Parse(text); }

// The moments are kept as text, so a failure shows readable dates; the test parses `now` and
// compares `next` as a string.
struct MomentCase {
    const char* name;
    int usesLeft;
    const char* now;
    const char* next;
};

class NextFreeMomentTest : public ::testing::TestWithParam<MomentCase> {};

TEST_P(NextFreeMomentTest, TenMinutesOrMidnight) {
    EXPECT_EQ(AdsButton::NextFreeMoment(GetParam().usesLeft, At(GetParam().now)).ToString(), GetParam().next);
}

// While a use is left, ten minutes are simply added, even across midnight: 23:55 gives 00:05 the
// next day. With none left the next moment is the coming midnight, which at the year's end also
// changes the year.
INSTANTIATE_TEST_SUITE_P(Uses, NextFreeMomentTest,
                         ::testing::Values(MomentCase{"FourLeft", 4, "2026-12-23 12:00:00", "2026-12-23 12:10:00"},
                                           MomentCase{"OneLeftLateEvening", 1, "2026-12-23 23:55:00",
                                                      "2026-12-24 00:05:00"},
                                           MomentCase{"NoneLeft", 0, "2026-12-23 12:00:00", "2026-12-24 00:00:00"},
                                           MomentCase{"NoneLeftAtYearEnd", 0, "2026-12-31 23:59:59",
                                                      "2027-01-01 00:00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Launches the game into the lobby and opens the summon window before each test. `equip` points at
// the equipment button inside the harness's world and is valid only as long as the harness.
class AdsButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LaunchIntoLobby(harness));
        ASSERT_TRUE(Press(harness, "Lobby/SafeArea/Dock/Summon"));
        harness.Frames(5);
        equip = harness.world->FindByPath(kEquipFree)->GetComponent<AdsButton>();
        ASSERT_NE(equip, nullptr);
    }

    BoxManager& Box() { return *BoxManager::Instance(); }
    // Returns a copy, so a row read before a use does not show the new count; call it again after
    // a change.
    AdsData Row(int idx) { return *Box().GetAdsData(idx); }
    // Sets up one offer's stored count and date, and writes the same date to its Global so that
    // the two agree. Row 3 is equipment; any other index sets the pet date, so only 3 and 4 make
    // sense here.
    void StoreRow(int idx, int count, const std::string& date) {
        Box().ChangeAdsCount(idx, count);
        Box().SyncAdsDate(idx, date);
        (idx == 3 ? Global::EquipAdsTime : Global::PetAdsTime) = date;
    }
    std::string Label() { return equip->buttonText->text; }
    int Items() { return static_cast<int>(Box().GetInvenList().size()); }
    void WatchAd(const char* button) {
        ASSERT_TRUE(Press(harness, button));
        // At 60 frames a second this runs 330 frames, so the use is complete when the caller
        // checks it.
        harness.Frames(static_cast<int>(kAdSeconds * 60.0f));
    }

    GameHarness harness;
    AdsButton* equip = nullptr;
};

TEST_F(AdsButtonTest, AUseSummonsOnceAndWaitsTenMinutes) {
    // A date long past means no wait is running, so the button is open at once.
    StoreRow(3, 5, "1900-01-01 00:00:00");
    harness.Frames(2);
    EXPECT_EQ(Label(), "(5 / 5)");
    EXPECT_TRUE(equip->button->interactable);
    const int jewels = Box().GetGoods()->Jewel;
    WatchAd(kEquipFree);
    EXPECT_EQ(Items(), 1);
    EXPECT_EQ(Box().GetGoods()->Jewel, jewels);
    EXPECT_EQ(Box().GetExpData()->EquipSummonExp, 0);
    EXPECT_EQ(Row(3).AdsCount, 4);
    const engine::DateTime next = *engine::DateTime::Parse(Row(3).AdsDate);
    EXPECT_EQ(Global::EquipAdsTime, Row(3).AdsDate);
    // Exactly 600 s are left although more than 5 s have passed since the press, so the ten
    // minutes start at the end of the ad.
    EXPECT_EQ((next - engine::Clock::Now()).TotalSeconds(), 600);
    EXPECT_EQ(Label(), "10:00");
    // Seventy frames are a little over one second, enough for the label to count down by one.
    harness.Frames(70);
    EXPECT_EQ(Label(), "09:59");
    EXPECT_FALSE(equip->button->interactable);
}

TEST_F(AdsButtonTest, TheFifthUseWaitsUntilMidnight) {
    // The date is earlier on the test clock's own day, so the wait is over but the count of 1 is
    // not refilled.
    StoreRow(3, 1, "2026-12-23 11:00:00");
    harness.Frames(2);
    WatchAd(kEquipFree);
    EXPECT_EQ(Row(3).AdsCount, 0);
    EXPECT_EQ(Row(3).AdsDate, "2026-12-24 00:00:00");
    // Searching from position 0 makes this a check of how the label begins. The test clock stands
    // just after noon, so 11 hours and some minutes remain; the rest changes by the second and is
    // left out.
    EXPECT_EQ(Label().rfind("횟수 소진 11:", 0), 0u) << Label();
}

TEST_F(AdsButtonTest, NoUseLeftShowsTheLimitAndSummonsNothing) {
    StoreRow(4, 0, "1900-01-01 00:00:00");
    // Today's date keeps the count at 0; a date from an earlier day would refill it to 5.
    StoreRow(3, 0, engine::Clock::Now().ToString());
    harness.Frames(2);
    ASSERT_TRUE(Press(harness, kEquipFree));
    harness.Frames(2);
    auto* text = harness.world->FindByPath("Popups/Alert/Window/Message");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<engine::Text>()->text,
              "광고 시청을 통해 하루에 최대 5번\n장비를 소환할 수 있습니다.");
    EXPECT_EQ(Items(), 0);
}

TEST_F(AdsButtonTest, ANewDayRefillsTheCount) {
    // The stored date is the day before the test clock's, so the count goes from 3 back to 5
    // without a press.
    StoreRow(3, 3, "2026-12-22 18:00:00");
    harness.Frames(2);
    EXPECT_EQ(Row(3).AdsCount, 5);
    // Only the day is compared, as the time written with it depends on when the refill ran.
    EXPECT_EQ(Row(3).AdsDate.substr(0, 10), "2026-12-23");
    EXPECT_EQ(Label(), "(5 / 5)");
}

TEST_F(AdsButtonTest, TheEggOfferFillsTheEggStore) {
    StoreRow(4, 5, "1900-01-01 00:00:00");
    harness.Frames(2);
    WatchAd(kEggFree);
    int eggs = 0;
    // The grade of the egg is not fixed, so the six grades are added up.
    for (int grade = 0; grade < 6; ++grade) eggs += Box().GetEgg(grade)->Quantity;
    EXPECT_EQ(eggs, 1);
    EXPECT_EQ(Row(4).AdsCount, 4);
    // The two offers keep separate counts: using the egg offer takes nothing from equipment.
    EXPECT_EQ(Row(3).AdsCount, 5);
}

}  // namespace
