/*
 * Follows the guide quest chain through the lobby panel, from showing a quest and its hint to
 * counting, claiming and moving on. Counts arrive through QuestCounter or through real actions
 * such as a shop claim, and the panel turns them into a counter, a completion button and an
 * analytics event. A claim pays the jewels and advances the progress held in the save. Relaunch
 * starts the lobby at a chosen quest, since the panel reads that progress at start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/Global.h"
#include "core/QuestCounter.h"
#include "lobby/LobbyWindowTable.h"
#include "shop/QuestManager.h"
#include "shop/ShopPopup.h"
#include "tests/shop/ShopTestSupport.h"

namespace {

constexpr const char* kPanel = "Lobby/SafeArea/Quest";
constexpr const char* kWindow = "Lobby/SafeArea/Quest/Window";
constexpr const char* kComplete = "Lobby/SafeArea/Quest/Window/Complete";

class QuestManagerTest : public ShopLobbyTest {
protected:
    // The panel reads the stored progress a moment after the lobby starts.
    void Relaunch(int progress) {
        // Progress is saved first, and the old world is shut down and released before the new
        // lobby starts, so the new panel has to take its quest from the save.
        Box().SetProgress(progress, 0);
        harness.Shutdown();
        harness.world.reset();
        ASSERT_TRUE(LaunchIntoLobby(harness));
        harness.Frames(10);
        // Events from the launch are dropped, and the recording service is installed on the
        // manager of the running lobby. Cleared therefore counts only what happens after Relaunch
        // returns.
        events.clear();
        AnalyticsManager* analytics = AnalyticsManager::Instance();
        analytics->SetService(std::make_unique<EventNameAnalytics>(events));
        analytics->analyticsInitialized = true;
    }
    void Claim() {
        // Checking visibility first makes a quest that did not complete fail here, instead of
        // looking like a claim that went wrong.
        ASSERT_TRUE(Shown(kComplete));
        ASSERT_TRUE(Tap(kComplete));
    }
    std::string Field(const char* name) { return Text(std::string(kWindow) + "/" + name); }
    // Row 0 carries the progress of the whole chain, whichever quest is current, so the index
    // stays 0 even at quest 16.
    int Progress() { return Box().GetQuest(0, 0)->Progress; }
    int Cleared(int quest) {
        return static_cast<int>(std::ranges::count(events, "Clear_Guide_Quest_" + std::to_string(quest)));
    }
};

TEST_F(QuestManagerTest, TheFirstQuestIsShownAndItsHintCompletesIt) {
    EXPECT_EQ(Field("Title"), "모험의 시작");
    EXPECT_EQ(Field("Mission"), "안내 버튼 누르기");
    EXPECT_EQ(Field("Counter"), "(0/1)");
    EXPECT_EQ(Field("Reward"), "X10");
    EXPECT_FALSE(Shown(kComplete));

    // Quest 0 asks the player to press the hint, so the tap itself counts. Completion only marks
    // the reward as waiting with GetReward 1; the jewels are paid by the claim.
    ASSERT_TRUE(Tap(kWindow));

    EXPECT_EQ(Field("Counter"), "(1/1)");
    EXPECT_TRUE(Shown(kComplete));
    EXPECT_EQ(Box().GetQuest(0, 0)->GetReward, 1);
    EXPECT_EQ(Cleared(0), 1);
}

TEST_F(QuestManagerTest, ClaimingPaysTheJewelsAndShowsTheNextQuest) {
    const int jewels = Jewels();
    ASSERT_TRUE(Tap(kWindow));
    Claim();

    EXPECT_EQ(Jewels(), jewels + 10);
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(Global::QuestProgress, 1);
    // The mark is cleared as the chain advances, or the next quest would start out with a reward
    // waiting.
    EXPECT_EQ(Box().GetQuest(0, 0)->GetReward, 0);
    EXPECT_EQ(Text("Popups/GetItem/Window/Ribbon/Title"), "보상획득");
    EXPECT_EQ(Text("Popups/GetItem/Window/Amount"), "X10");
    EXPECT_EQ(Text("Popups/GetItem/Window/Text"), "가이드 퀘스트 보상으로\n보석 10개를 획득했습니다.");
    EXPECT_EQ(Field("Title"), "장비 확인");
    EXPECT_EQ(Field("Counter"), "(0/1)");
    EXPECT_FALSE(Shown(kComplete));

    // The complete window is gone, and a second claim pays nothing.
    harness.world->FindObjectOfType<QuestManager>(true)->ClickedAcheive();
    EXPECT_EQ(Jewels(), jewels + 10);
    EXPECT_EQ(Progress(), 1);
}

TEST_F(QuestManagerTest, CountsFromAnywhereRefreshTheCounterAndCompleteTheQuest) {
    Relaunch(11);
    EXPECT_EQ(Field("Counter"), "(0/3)");
    QuestCounter::countQuest(11, 2);
    EXPECT_EQ(Field("Counter"), "(2/3)");
    EXPECT_FALSE(Shown(kComplete));
    // Quest 12 is not the one shown, so its count must leave the displayed (2/3) alone.
    QuestCounter::countQuest(12, 5);
    EXPECT_EQ(Field("Counter"), "(2/3)");
    QuestCounter::countQuest(11, 1);
    EXPECT_TRUE(Shown(kComplete));
    EXPECT_EQ(Cleared(11), 1);
}

TEST_F(QuestManagerTest, WorkDoneAheadCompletesAQuestAsSoonAsItIsShown) {
    // Quest 1 is counted while quest 0 is still on display. The count is kept, so claiming quest 0
    // brings up quest 1 already complete, and its completion is reported at that moment.
    QuestCounter::countQuest(1, 1);
    ASSERT_TRUE(Tap(kWindow));
    Claim();
    EXPECT_EQ(Progress(), 1);
    EXPECT_TRUE(Shown(kComplete));
    EXPECT_EQ(Cleared(1), 1);
}

TEST_F(QuestManagerTest, TheCompletionIsReportedOncePerQuestAcrossVisits) {
    QuestCounter::countQuest(0, 1);
    EXPECT_EQ(Cleared(0), 1);
    Relaunch(0);
    // The completed state comes back from the save, and showing it again must not add another
    // completion event.
    EXPECT_TRUE(Shown(kComplete));
    EXPECT_EQ(Cleared(0), 0);
}

TEST_F(QuestManagerTest, HintsOpenTheirWindows) {
    struct Case {
        int quest;
        const char* shown;
    };
    // Quest 14 has to stay last: the check after the loop looks at the shop in the world left by
    // the final case.
    const Case cases[] = {{5, "Popups/EnterBattlefield/Popup"}, {14, "Popups/Shop"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("quest " + std::to_string(c.quest));
        Relaunch(c.quest);
        ASSERT_TRUE(Tap(kWindow));
        harness.Frames(3);
        EXPECT_TRUE(Shown(c.shown));
        // Opening the window is only guidance. The quest counts when the player acts there, so the
        // hint alone leaves the count at 0.
        EXPECT_EQ(QuestCount(c.quest), 0);
    }
    // The free shop quest also opens the jewel tab.
    EXPECT_EQ(harness.world->FindObjectOfType<ShopPopup>(true)->tabs->lastTap, 1);
}

TEST_F(QuestManagerTest, TheFreeShopQuestCompletesWithOneClaimOfTheFreeJewels) {
    Relaunch(14);
    ASSERT_TRUE(Tap(kWindow));
    harness.Frames(3);
    ASSERT_TRUE(Tap("Popups/Shop/Window/List1/Strip/Slot0/Buy"));
    // Quest 14 needs 2 and a free jewel claim counts 2, so a single claim finishes it without
    // waiting for the next free one.
    EXPECT_EQ(QuestCount(14), 2);
    EXPECT_TRUE(Shown(kComplete));
}

TEST_F(QuestManagerTest, AStartedBattleCountsTheBattleQuest) {
    Relaunch(5);
    ASSERT_TRUE(Tap("Lobby/SafeArea/EnterBattlefield"));
    harness.Frames(3);
    ASSERT_TRUE(Tap("Popups/EnterBattlefield/Popup/Window/Start"));
    EXPECT_EQ(QuestCount(5), 1);
    // Quest 10 carries the same hint value, 3, as quest 5, yet starting a battle must not count
    // for it.
    EXPECT_EQ(QuestCount(10), 0);
}

TEST_F(QuestManagerTest, TheChainEndsAfterQuestFifteen) {
    Relaunch(15);
    EXPECT_EQ(Field("Title"), "커뮤니티");
    QuestCounter::countQuest(15, 1);
    Claim();
    // Progress 16 is one past the last quest, 15. It stands for a finished chain and hides the
    // panel, both straight after the claim and on a later launch.
    EXPECT_EQ(Progress(), 16);
    EXPECT_FALSE(Shown(kPanel));

    Relaunch(16);
    EXPECT_FALSE(Shown(kPanel));
    // Counting still works after the end, but it must neither bring the panel back nor move the
    // progress.
    QuestCounter::countQuest(3, 2);
    EXPECT_EQ(QuestCount(3), 2);
    EXPECT_EQ(Progress(), 16);
}

TEST_F(QuestManagerTest, TheToggleFoldsThePanelAway) {
    ASSERT_TRUE(Tap("Lobby/SafeArea/Quest/Switch"));
    EXPECT_FALSE(Shown(kWindow));
    EXPECT_EQ(Text("Lobby/SafeArea/Quest/Switch/Label"), "▲");
    // The switch moves when the panel folds, so that it can still be reached to unfold it.
    EXPECT_EQ(engine::RectTransform::Of(*harness.world->FindByPath("Lobby/SafeArea/Quest/Switch")).anchoredPosition(),
              (engine::Vec2{122.3f, 45.0f}));
    ASSERT_TRUE(Tap("Lobby/SafeArea/Quest/Switch"));
    EXPECT_TRUE(Shown(kWindow));
    EXPECT_EQ(Text("Lobby/SafeArea/Quest/Switch/Label"), "▼");
}

// The chain a new player follows: every quest can be finished, and its hint either
// counts it or opens a lobby window that leads there.
TEST_F(QuestManagerTest, TheStoredChainLeadsThroughEveryFeature) {
    const std::set<int> windows{LobbyWindowTable::kInventory, LobbyWindowTable::kSummon, LobbyWindowTable::kStage,
                                LobbyWindowTable::kShop,      LobbyWindowTable::kPass,   LobbyWindowTable::kPet,
                                LobbyWindowTable::kCommunity, LobbyWindowTable::kSkill};
    // One value per quest, in chain order. 0 opens no window, as with quest 0, where the tap on
    // the hint is itself the task.
    const int hints[16] = {0, 1, 2, 1, 1, 3, 3, 3, 3, 1, 3, 1, 1, 0, 4, 7};
    for (int idx = 0; idx < 16; ++idx) {
        SCOPED_TRACE("quest " + std::to_string(idx));
        const auto quest = Box().GetQuest(0, idx);
        ASSERT_TRUE(quest);
        EXPECT_FALSE(quest->Title.empty());
        EXPECT_FALSE(quest->Desc.empty());
        EXPECT_FALSE(quest->Mission.empty());
        EXPECT_EQ(quest->RewardType, 1);
        EXPECT_GT(quest->Reward, 0);
        EXPECT_GT(quest->NeedCount, 0);
        // A fresh save starts with no counts, so a quest cannot appear finished before the player
        // has done anything.
        EXPECT_EQ(quest->Count, 0);
        EXPECT_EQ(quest->ShowPopup, hints[idx]);
        EXPECT_TRUE(quest->ShowPopup <= 0 || windows.contains(quest->ShowPopup));
    }
    EXPECT_EQ(Box().GetQuest(0, 14)->NeedCount, 2);
    // The missing row 16 marks the end of the chain. A quest added to the data needs a new entry
    // in the table above and a new end value in the chain test.
    EXPECT_FALSE(Box().GetQuest(0, 16));
}

}  // namespace
