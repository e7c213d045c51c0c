/*
 * Drives the battle pass window in a running lobby and compares its slots, alerts and instant-open
 * control with the rows in the save. Most tests write progress or a stage record first and then
 * open the window, because opening it is what runs the day change and the goal check. Claims and
 * instant opens follow by tap or direct call, and both the screen and the stored row are read
 * afterwards. Pass in a row counts the steps opened from the start of a track, with -1 for a fresh
 * one, while two comma lists hold the claimed flags of the normal and extra rewards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DBManager.h"
#include "shop/PassPopup.h"
#include "shop/ShopPopup.h"
#include "tests/shop/ShopTestSupport.h"

namespace {

class PassPopupTest : public ShopLobbyTest {
protected:
    void OpenPass() {
        ASSERT_TRUE(Tap(kPassButton));
        // The window is built over several frames, so the first opening needs this long wait.
        // Reopening a built window takes 2 frames in the tests below.
        harness.Frames(45);
        ASSERT_TRUE(Pass().IsBuilt());
    }
    void ClosePass() { ASSERT_TRUE(Tap("Popups/Pass/Window/Close")); }
    PassPopup& Pass() { return *harness.world->FindObjectOfType<PassPopup>(true); }
    // Steps count from zero here, while Pass is a count: with Pass 2, steps 0 and 1 are open and
    // step 2 is locked.
    PassSlot& Slot(int category, int step, bool extra = false) {
        auto& track = Pass().categories[category];
        return *(extra ? track.ExtraPassSlot : track.NormalPassSlot)[step];
    }
    BattlePassData Row(int category) { return *Box().GetBattlePassData(category); }
    void StoreKills(int today, int allTime) {
        // The UPDATE below changes nothing if the row is missing, so this read must come first.
        Box().GetBestScore(1);  // creates the row on first use
        Box().Db().Execute("UPDATE BestScore SET TodayKillEnemy = ?, KillEnemy = ? WHERE Stage = 1", today, allTime);
    }
    void StoreProgress(int category, int pass, const std::string& normal, const std::string& extra) {
        Box().Db().Execute(
            "UPDATE BattlePassData SET Pass = ?, GetNormalReward = ?, GetExtraReward = ? WHERE Category = ?", pass,
            normal, extra, category);
    }
    void LastLoginYesterday() { Box().SyncLastLoginTIme("2026-12-22 23:00:00"); }
};

TEST_F(PassPopupTest, EveryCategoryOfTheDataIsBuiltWithItsGoalsAndRewards) {
    OpenPass();
    // The category order is fixed by the data: 0 is the daily track, 1 Basic and 2 Hard. The
    // literals below pin a few entries of the shipped table and have to change along with it.
    ASSERT_EQ(Pass().categories.size(), 5u);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(Pass().categories[c].passlength,
                  static_cast<int>(DBManager::Instance()->GetBattlePassDataCategory(c).size()));
    }
    EXPECT_EQ(Slot(0, 4).goalText->text, "몬스터 처치\n1,200마리");
    EXPECT_EQ(Slot(1, 7).goalText->text, "Basic 모드\n클리어");
    EXPECT_EQ(Slot(0, 0).amountText->text, "X 100");
    EXPECT_TRUE(Slot(0, 0, true).isAD);
    EXPECT_TRUE(Slot(0, 3, true).isPass);
    EXPECT_EQ(Slot(0, 3, true).rewardTypes.kind, PassReward::Kind::FairyDust);
    EXPECT_EQ(Slot(1, 9, true).icon->sprite, "pets/egg_5");
    EXPECT_EQ(Slot(0, 0).state(), PassSlot::Locked);
}

TEST_F(PassPopupTest, GoalsMetByTheRecordOpenTheirStepsAndTheClearGoalNeedsTheClear) {
    // 320 kills today are enough for two daily steps, and 3,200 in all pass the 3,000 goal of the
    // Basic track.
    StoreKills(320, 3200);
    Box().Db().Execute("UPDATE BestScore SET BasicTime = '05:10', Clear = 1 WHERE Stage = 1");
    OpenPass();
    EXPECT_EQ(Row(0).Pass, 2);
    EXPECT_EQ(Slot(0, 1).state(), PassSlot::Open);
    EXPECT_EQ(Slot(0, 2).state(), PassSlot::Locked);
    // Basic: 1, 3 and 5 minutes, then the clear (step 8) and 3,000 kills (step 9).
    EXPECT_EQ(Slot(1, 2).state(), PassSlot::Open);
    EXPECT_EQ(Slot(1, 7).state(), PassSlot::Open);
    // Pass follows the furthest goal met, here the ninth step, so it is not a count of the goals
    // reached one by one.
    EXPECT_EQ(Row(1).Pass, 9);
    // Hard's clear goal needs Clear 2.
    EXPECT_EQ(Slot(2, 6).state(), PassSlot::Locked);
    ClosePass();
    // The window is already built, so the reopening must check the goals again to notice the new
    // clear. Step index 6 then gives Pass 7.
    Box().Db().Execute("UPDATE BestScore SET Clear = 2 WHERE Stage = 1");
    ASSERT_TRUE(Tap(kPassButton));
    harness.Frames(2);
    EXPECT_EQ(Slot(2, 6).state(), PassSlot::Open);
    EXPECT_EQ(Row(2).Pass, 7);
}

TEST_F(PassPopupTest, ClaimingMarksOnlyTheClaimedRewardAndPaysItOnce) {
    // Progress is stored directly, so two steps are open although no stage record supports them.
    StoreProgress(1, 2, "0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0");
    OpenPass();
    const int coins = Coins();

    ASSERT_TRUE(Tap("Popups/Pass/Window/Category1"));
    ASSERT_TRUE(Tap("Popups/Pass/Window/Track1/Strip/Normal0"));
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_EQ(Row(1).GetNormalReward, "1,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Row(1).GetExtraReward, "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(AlertMessage(), "보상이 지급되었습니다.");
    EXPECT_TRUE(Shown("Popups/Pass/Window/Track1/Strip/Normal0/Claimed"));
    ASSERT_TRUE(Tap("Popups/Alert/Window/OK"));

    // A goal check enables the button again; the save still refuses a second payment.
    Slot(1, 0).Unlock();
    EXPECT_FALSE(Slot(1, 0).button->IsInteractable());
    EXPECT_FALSE(Pass().Claim(Slot(1, 0)));
    EXPECT_EQ(Coins(), coins + 200);

    // The ad-funded reward of the same step is still there.
    ASSERT_TRUE(Tap("Popups/Pass/Window/Track1/Strip/Extra0"));
    EXPECT_EQ(Coins(), coins + 400);
    EXPECT_EQ(Row(1).GetExtraReward, "1,0,0,0,0,0,0,0,0,0");
    EXPECT_FALSE(Pass().Claim(Slot(1, 0, true)));

    // A locked step pays nothing.
    EXPECT_FALSE(Pass().Claim(Slot(1, 2)));
    EXPECT_EQ(Row(1).GetNormalReward, "1,0,0,0,0,0,0,0,0,0");
}

TEST_F(PassPopupTest, ClaimsSurviveANewVisitToTheLobby) {
    // The lists are written before the window exists, so the slot states can come only from the
    // save. The normal and extra flags of step 1 differ, which would reveal a mix-up of the two
    // lists.
    StoreProgress(1, 3, "1,0,1,0,0,0,0,0,0,0", "0,1,0,0,0,0,0,0,0,0");
    OpenPass();
    EXPECT_EQ(Slot(1, 0).state(), PassSlot::Claimed);
    EXPECT_EQ(Slot(1, 1).state(), PassSlot::Open);
    EXPECT_EQ(Slot(1, 1, true).state(), PassSlot::Claimed);
    EXPECT_EQ(Slot(1, 2).state(), PassSlot::Claimed);
    EXPECT_EQ(Slot(1, 3).state(), PassSlot::Locked);
}

TEST_F(PassPopupTest, ANewDayResetsTheDailyTrackOnly) {
    // These kills would satisfy daily goals. The day change must clear them before the goals are
    // checked, or the track would open again at once.
    StoreKills(1000, 1000);
    StoreProgress(0, 4, "1,1,0,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0,0,0");
    StoreProgress(3, 2, "1,0,0,0,0,0,0,0", "0,1,0,0,0,0,0,0");
    Box().ChangeAdsCount(1, 0);
    // The window is opened once on the old day so that claimed marks and the slider are already on
    // screen. The second opening must reset these built controls as well as the stored row.
    OpenPass();
    ClosePass();
    LastLoginYesterday();

    // The stored login is now 23:00 of the day before, so this opening crosses midnight although
    // little more than half a day has passed.
    ASSERT_TRUE(Tap(kPassButton));
    harness.Frames(2);

    EXPECT_EQ(Row(0).Pass, -1);
    EXPECT_EQ(Row(0).GetNormalReward, "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Row(0).GetExtraReward, "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Slot(0, 0).state(), PassSlot::Locked);
    EXPECT_FALSE(Shown("Popups/Pass/Window/Track0/Strip/Normal0/Claimed"));
    EXPECT_EQ(Pass().pages[0].slider->value(), 0.0f);
    EXPECT_EQ(Box().GetBestScore(1)->TodayKillEnemy, 0);
    EXPECT_EQ(Box().GetAdsData(1)->AdsCount, 5);
    EXPECT_EQ(Box().GetLastLoginData()->LastLoginTime.substr(0, 10), "2026-12-23");
    // Category 3 held progress and claims too, and both must come through the day change
    // untouched.
    EXPECT_EQ(Row(3).Pass, 2);
    EXPECT_EQ(Row(3).GetNormalReward, "1,0,0,0,0,0,0,0");
    EXPECT_EQ(Row(3).GetExtraReward, "0,1,0,0,0,0,0,0");
}

TEST_F(PassPopupTest, InstantOpenSpendsFiftyJewelsForTheFirstStepNotYetOpen) {
    StoreProgress(2, 2, "0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0");
    // 120 jewels pay for two opens at 50 each and leave 20, so the third attempt has to fail.
    Box().SetJewel(120);
    OpenPass();
    PassinstantOpen& control = *Pass().pages[2].instant;
    EXPECT_EQ(control.idx, 2);
    // The control sits beside the step it would open: index 2 gives 2 * 93.5 + 12.5 = 199.5.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*control.gameObject()).anchoredPosition().x, 2 * 93.5f + 12.5f);

    control.ShowAlert();
    ASSERT_TRUE(Tap("Popups/Alert/Window/Event"));
    EXPECT_EQ(Jewels(), 70);
    EXPECT_EQ(Row(2).Pass, 3);
    EXPECT_EQ(Slot(2, 2).state(), PassSlot::Open);
    EXPECT_EQ(control.idx, 3);
    EXPECT_EQ(Pass().pages[2].slider->value(), 3.0f);

    EXPECT_TRUE(Pass().InstantOpen(control));
    EXPECT_EQ(Jewels(), 20);
    // The refusal must leave both the 20 jewels and Pass 4 as they were. The alert it raises then
    // leads to the jewel tab of the shop and closes the pass.
    EXPECT_FALSE(Pass().InstantOpen(control));
    EXPECT_EQ(Jewels(), 20);
    EXPECT_EQ(Row(2).Pass, 4);
    EXPECT_EQ(AlertMessage(), "보석이 부족합니다.\n상점으로 이동하시겠습니까?");
    ASSERT_TRUE(Tap("Popups/Alert/Window/OK"));
    EXPECT_TRUE(Shown("Popups/Shop"));
    EXPECT_FALSE(Shown("Popups/Pass"));
    EXPECT_EQ(harness.world->FindObjectOfType<ShopPopup>(true)->tabs->lastTap, 1);
}

TEST_F(PassPopupTest, OpeningTheLastStepCompletesTheTrackAndHidesTheControl) {
    // This track has eight steps, so Pass 7 leaves one to buy. Buying it also sets CompletePass,
    // and the control is hidden because no further step remains for it to point at.
    StoreProgress(4, 7, "0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0");
    Box().SetJewel(100);
    OpenPass();
    PassinstantOpen& control = *Pass().pages[4].instant;
    EXPECT_TRUE(Pass().InstantOpen(control));
    EXPECT_EQ(Row(4).Pass, 8);
    EXPECT_EQ(Row(4).CompletePass, 1);
    EXPECT_FALSE(control.gameObject()->activeSelf());
}

TEST_F(PassPopupTest, ProgressBoughtBeyondTheGoalsIsNeverLowered) {
    StoreProgress(1, 5, "0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0");
    // Besides zeroing the kills, this creates the stage row that the later UPDATE of BasicTime
    // depends on.
    StoreKills(0, 0);
    OpenPass();
    EXPECT_EQ(Row(1).Pass, 5);
    for (int step = 0; step < 5; ++step) EXPECT_EQ(Slot(1, step).state(), PassSlot::Open) << step;
    ClosePass();
    // One minute meets just the first goal. Taking that result as the new progress would drop Pass
    // from 5 to 1 and take away steps already open.
    Box().Db().Execute("UPDATE BestScore SET BasicTime = '01:00' WHERE Stage = 1");
    ASSERT_TRUE(Tap(kPassButton));
    harness.Frames(2);
    EXPECT_EQ(Row(1).Pass, 5);
    EXPECT_EQ(Slot(1, 5).state(), PassSlot::Locked);
}

}  // namespace

namespace {

TEST_F(PassPopupTest, ItemAndPetRewardsAreFixedGradeDraws) {
    StoreProgress(2, 3, "0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0");
    // Ten of ten steps are open, so the pet at the end of the track can be claimed.
    StoreProgress(1, 10, "0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0");
    OpenPass();
    const std::size_t items = Box().GetInvenList().size();
    EXPECT_TRUE(Pass().Claim(Slot(2, 2, true)));
    const std::vector<EquipStat> held = Box().GetInvenList();
    ASSERT_EQ(held.size(), items + 1);
    // The new item is read from the end of the list. This reward has a fixed grade of 3 and level
    // of 10, so the check does not depend on a random draw.
    EXPECT_EQ(held.back().Grade, 3);
    EXPECT_EQ(held.back().Level, 10);
    EXPECT_EQ(Row(2).GetExtraReward, "0,0,1,0,0,0,0,0");

    const std::vector<Pet> pets = Box().GetPetList();
    EXPECT_TRUE(Pass().Claim(Slot(1, 9, true)));
    EXPECT_EQ(Box().GetPetList().size(), pets.size() + 1);
    EXPECT_EQ(Box().GetPetList().back().Grade, 5);
    EXPECT_EQ(Row(1).GetExtraReward, "0,0,0,0,0,0,0,0,0,1");
}

TEST_F(PassPopupTest, AnItemRewardWaitsWhileTheInventoryIsFull) {
    StoreProgress(1, 5, "0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0");
    // Filling starts from the current size, so items the save already holds are counted towards
    // the limit of 100.
    for (int i = static_cast<int>(Box().GetInvenList().size()); i < 100; ++i) {
        EquipStat item;
        Box().AddItem(item);
    }
    OpenPass();
    EXPECT_FALSE(Pass().Claim(Slot(1, 4, true)));
    EXPECT_EQ(AlertMessage(), "인벤토리가 가득 찼습니다.");
    // The flag has to stay 0, so the reward can still be claimed after the player makes room.
    EXPECT_EQ(Row(1).GetExtraReward, "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Box().GetInvenList().size(), 100u);
}

}  // namespace
