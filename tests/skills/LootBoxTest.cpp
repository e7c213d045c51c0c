/*
 * Opens loot boxes inside a running battle and checks what they pay, what they show and when.
 * ShowLootBox leaves its draw in itemProb, which LootTable::RewardFor turns into the expected kind
 * of reward; snapshots of the takings before and after show what was really paid. CloseBox ends a
 * box and lifts the pause. Skill results take a longer path: they stay pending while the box opens
 * and are granted at the end of the opening or on closing, whichever comes first.
 */
#include "skills/LootBoxManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/HouseAdCard.h"
#include "core/RewardAdManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/UiMetrics.h"
#include "skills/LootBoxAnimations.h"
#include "skills/LootBoxSettings.h"
#include "skills/LootPopup.h"
#include "skills/SkillCaster.h"
#include "skills/SkillsManager.h"
#include "tests/battle/BattleHarness.h"

namespace battle_harness {
namespace {

namespace B = lootbox_settings::Box;

// Large enough for random draws to reach the rarer kinds: equipment covers draws 8,500,000 to
// 10,000,000, about 15 percent of the range, so evenly spread draws would give some 30 in 200
// boxes.
constexpr int kBoxes = 200;

// What a box can change: the battle's takings and the hero's health.
struct Takings {
    // Now() and the refresh test fill this struct by position, so the order of the fields must not
    // change without them.
    int coin, jewel, enhanceStone, holyWater, fairyDust;
    // The number of items held, so a second copy of an item counts as growth too.
    size_t equips;
    float hp;

    // How many of the takings grew from `before`; -1 when one shrank.
    int GrownSince(const Takings& before) const {
        // Double holds the ints and the float health exactly, so the comparisons below need no
        // tolerance. Both arrays must list the fields in the same order.
        const double now[] = {double(coin), double(jewel), double(enhanceStone), double(holyWater),
                              double(fairyDust), double(equips), hp};
        const double then[] = {double(before.coin), double(before.jewel), double(before.enhanceStone),
                               double(before.holyWater), double(before.fairyDust), double(before.equips),
                               before.hp};
        int grown = 0;
        for (size_t i = 0; i < std::size(now); ++i) {
            // A loss outweighs any gain: with 50 more coins but less health the result is -1 and
            // not 1.
            if (now[i] < then[i]) return -1;
            if (now[i] > then[i]) ++grown;
        }
        return grown;
    }
};

// Start() is called by the tests and not by a SetUp here, so that a test can choose the difficulty
// and prepare hooks before the battle begins.
class LootBoxTest : public BattleTest {
protected:
    void Start(int difficult = 0) {
        StartBattle(difficult);
        Manager().spawnCount = 1'000'000;  // no waves
    }

    LootBoxManager& Loot() { return *Manager().lootBoxManager; }
    LootPopup& Collected() { return *Manager().lootsPopup; }
    engine::Animator& BoxAnimator() { return *Loot().animator; }

    Takings Now() {
        GameSceneManager& m = Manager();
        return {m.coin, m.jewel, m.enhanceStone, m.holyWater, m.fairyDust, m.getEquips.size(), Hero().HP};
    }

    // The hero badly hurt, so that a heal shows in the takings.
    void Hurt() { Hero().HP = 1.0f; }

    ::testing::AssertionResult PressIn(const std::string& path) {
        std::string error;
        if (!engine::PressButton(*harness.world, "BattlePopups/LootBox/" + path, error)) {
            return ::testing::AssertionFailure() << error;
        }
        return ::testing::AssertionSuccess();
    }

    // Asks for activeInHierarchy, so a part that is active itself but sits under a hidden parent
    // counts as not showing. A part that does not exist gives false too.
    bool Showing(std::string_view part) {
        engine::Transform* found = Manager().lootBox->transform().Find(part);
        return found && found->gameObject().activeInHierarchy();
    }

    // Reads the file from the start on each call, so the text holds what has been written up to
    // now. A file that cannot be opened gives an empty string.
    std::string Analytics() {
        std::ifstream file(harness.files.saveDir + "/analytics.jsonl");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

TEST_F(LootBoxTest, EveryBoxPaysExactlyOneRewardAndWithoutSkillsNeverASkill) {
    Start();
    int equipment = 0;
    for (int i = 0; i < kBoxes; ++i) {
        // Has to come before the snapshot: dropping the health to 1 afterwards would read as a
        // loss and turn the result into -1.
        Hurt();
        const Takings before = Now();
        Manager().ShowLootBox();
        const LootReward reward = LootTable::RewardFor(Loot().itemProb);
        EXPECT_NE(reward, LootReward::Skill) << "no skill is held, so the skill range draws again";
        EXPECT_EQ(Now().GrownSince(before), 1) << "box " << i;
        EXPECT_FALSE(Loot().EA->text.empty());
        if (reward == LootReward::Equipment) ++equipment;
        Loot().CloseBox();
        EXPECT_FALSE(Manager().isPause);
    }
    // Shows that the loop really met equipment, the one reward counted through the size of a list.
    EXPECT_GT(equipment, 0);
}

TEST_F(LootBoxTest, BasicEquipmentIsAlwaysGradeZero) {
    Start(0);
    for (int i = 0; i < kBoxes; ++i) {
        Manager().ShowLootBox();
        Loot().CloseBox();
    }
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(Manager().getEquips.empty());
    for (const EquipStat& item : Manager().getEquips) EXPECT_EQ(item.Grade, 0) << item.Name;
}

TEST_F(LootBoxTest, CaptionsIconsAndPositionsFollowTheReward) {
    // Gives each sprite a fixed size of 16 by 12, so the expected icon size is known: four times
    // that is 64 by 48.
    engine::UiMetrics::spriteSize = [](std::string_view) { return std::optional<engine::Vec2>(engine::Vec2{16, 12}); };
    Start();
    // The format's {0} is filled with DropEA, and icon is an index into B::kIcons. The heal text
    // has no placeholder, so the amount does not appear in it.
    struct Expected {
        const char* format;
        int icon;
        bool withDescription;
    };
    const auto expected = [](LootReward reward) -> std::optional<Expected> {
        switch (reward) {
            case LootReward::FairyDust:
                return Expected{"페어리더스트 X {0}\n 페어리더스트는 장비 강화 시\n사용되는 보조 재료입니다.\n", 5, true};
            case LootReward::Jewel: return Expected{"보석 X {0}", 1, false};
            case LootReward::HolyWater:
                return Expected{"성수 X {0}\n 성수는 장비 강화 시\n사용되는 보조 재료입니다.\n", 4, true};
            case LootReward::EnhanceStone: return Expected{"강화석 X {0}", 3, false};
            case LootReward::Heal: return Expected{"HP + 200", 2, false};
            case LootReward::Coin: return Expected{"코인 X {0}", 0, false};
            // Equipment and skills have no fixed caption. They reach the else branch below, where
            // the assertion lets equipment through and fails on a skill, since none is held here.
            default: return std::nullopt;
        }
    };
    for (int i = 0; i < kBoxes; ++i) {
        Manager().ShowLootBox();
        const LootReward reward = LootTable::RewardFor(Loot().itemProb);
        const engine::Vec2 at = Loot().resultRect->anchoredPosition();
        if (const auto want = expected(reward)) {
            EXPECT_EQ(Loot().EA->text, engine::CsFormat(want->format, Loot().DropEA));
            EXPECT_EQ(Loot().resultImage[0]->sprite, B::kIcons[static_cast<size_t>(want->icon)]);
            EXPECT_EQ(Loot().resultImage[0]->rectTransform().sizeDelta(), (engine::Vec2{64, 48})) << "four times";
            // Rewards with an explanation under the caption use the position that leaves room for
            // it.
            EXPECT_EQ(at, want->withDescription ? B::kFillDescPos : B::kEmptyDescPos);
        } else {
            ASSERT_EQ(reward, LootReward::Equipment);
            EXPECT_EQ(Loot().EA->text, Loot().DropEquip->Name);
            EXPECT_EQ(at, B::kFillDescPos);
            EXPECT_EQ(Loot().skillDesc->text, LootBoxManager::EquipDescription(*Loot().DropEquip));
        }
        Loot().CloseBox();
    }
    // The hook is shared by the whole process, so it would otherwise change icon sizes in tests
    // that run later.
    engine::UiMetrics::spriteSize = nullptr;
}

// Whole-number stats are rounded: 120.4 is listed as 120 and a move speed of 0.5 as 1, while
// attack speed keeps its decimal and shows 0.5. Lines are joined by a newline with none after the
// last.
TEST(LootBoxDescription, StatsOfAtLeastATenthAreListedInOrderWithTheirFormats) {
    EquipStat item;
    item.ATK = 15.0f;
    item.ATKSPD = 0.05f;  // below a tenth: left out
    item.HP = 120.4f;
    item.MoveSpeed = 0.5f;
    item.CritDMG = 12.0f;
    EXPECT_EQ(LootBoxManager::EquipDescription(item),
              "공격력              15\n체력                  120\n이동속도          1\n치명타 데미지    12%");
    // Clears the first set of stats, which would otherwise be listed again.
    item = {};
    item.ATKSPD = 0.5f;
    item.DecrCoolDown = 3.0f;
    EXPECT_EQ(LootBoxManager::EquipDescription(item), "공격속도          0.5\n마법 쿨타임        3%");
}

// The parameter is the value stored in Global::SkipDrawEffect: 1 skips the opening, 0 plays it.
class SkippedEffectTest : public LootBoxTest, public ::testing::WithParamInterface<int> {};

TEST_P(SkippedEffectTest, TheBoxOfTheTierStartsAtItsSkipTime) {
    Start();
    Global::SkipDrawEffect = GetParam();  // as the settings window stores it
    // Normalized animation time, where 1 is the end of the clip: a skipped opening starts with 93
    // percent of it already behind.
    const float start = GetParam() == 1 ? 0.93f : 0.0f;
    for (int i = 0; i < 20; ++i) {
        // No frame runs between showing and closing, so the animator still stands at its start
        // time when it is read.
        Manager().ShowLootBox();
        EXPECT_FLOAT_EQ(Loot().skipEffectTime, start);
        EXPECT_TRUE(BoxAnimator().IsInState(B::kStates[static_cast<size_t>(Loot().shownTier())]));
        EXPECT_NEAR(BoxAnimator().GetNormalizedTime(), start, 1e-4);
        Loot().CloseBox();
    }
    // This box stays open while time passes, so the same opening is looked at after 0.15 seconds
    // and again after 2.15.
    Manager().ShowLootBox();
    Seconds(0.15f);
    EXPECT_EQ(Showing("Window/Stage/Result"), GetParam() == 1) << "skipped, the result is out at once";
    EXPECT_EQ(Showing("Window/Stage/Box/Closed"), GetParam() == 0) << "played, the box is still rattling";
    Seconds(2.0f);
    EXPECT_TRUE(Showing("Window/Stage/Result")) << "either way the result shows in the end";
    EXPECT_TRUE(Showing("Window/Stage/Ray"));
}

INSTANTIATE_TEST_SUITE_P(Setting, SkippedEffectTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? "Skipped" : "Played"; });

TEST_F(LootBoxTest, TheRefreshAddsASecondRewardOnceABattle) {
    Start();
    Hurt();
    Manager().ShowLootBox();
    const Takings first = Now();
    // Kept for the failure message, because the refresh overwrites itemProb with its own draw.
    const int firstDraw = Loot().itemProb;
    ASSERT_TRUE(PressIn("Window/Refresh"));
    Seconds(1.0f);
    // The press itself succeeds, yet the box must stay: closing it now would leave the coming
    // second reward without a box.
    EXPECT_TRUE(PressIn("Window/Close"));
    EXPECT_TRUE(Manager().lootBox->activeSelf()) << "the box waits while the ad is on screen";
    // Repeated while the ad runs, because the first box may have healed the hero and a second heal
    // must show as growth again.
    Hurt();
    Seconds(HouseAdCard::kWatchSeconds + 0.5f);
    const Takings second = Now();
    // The baseline takes health as 1 and not as first.hp. Had the first box healed, first.hp would
    // be above 1 and the second Hurt() would count as a loss, giving -1.
    EXPECT_EQ(second.GrownSince(Takings{first.coin, first.jewel, first.enhanceStone, first.holyWater, first.fairyDust,
                                        first.equips, 1.0f}),
              1)
        << "one more reward, the first one stays (draws " << firstDraw << ", " << Loot().itemProb << ")";
    EXPECT_FALSE(Loot().adButton->activeSelf());
    EXPECT_NE(Analytics().find("Refresh Box"), std::string::npos);

    ASSERT_TRUE(PressIn("Window/Close"));
    EXPECT_FALSE(Manager().isPause);
    // A new box in the same battle, to show that the used refresh belongs to the battle and not to
    // the box.
    Manager().ShowLootBox();
    EXPECT_FALSE(Loot().adButton->activeSelf()) << "not offered again in the same battle";
}

TEST_F(LootBoxTest, AnAdThatCannotShowTellsThePlayerAndKeepsTheRefresh) {
    Start();
    Manager().ShowLootBox();
    const Takings before = Now();
    // Puts another ad on screen first, so the refresh cannot show its own.
    ASSERT_TRUE(HouseAdCard::Present("another", [](engine::HouseAdEnd) {}));
    ASSERT_TRUE(PressIn("Window/Refresh"));
    Seconds(0.2f);
    ASSERT_TRUE(Showing("Window/Info"));
    EXPECT_EQ(Loot().infoTitle->text, "광고로드 실패");
    EXPECT_EQ(Loot().infoText->text, "광고를 불러오는데 실패하였습니다.\n잠시 후 다시 시도해주세요.");
    // Zero means that nothing was paid and nothing was lost; a loss would give -1.
    EXPECT_EQ(Now().GrownSince(before), 0);
    EXPECT_TRUE(Loot().adButton->activeSelf());
    ASSERT_TRUE(PressIn("Window/Info/Window/OK"));
    EXPECT_FALSE(Showing("Window/Info"));
}

TEST_F(LootBoxTest, PickingUpABoxCountsTheQuestAndOpensIt) {
    Start();
    // Read before the pick-up, so the check does not depend on the count the save starts with.
    const int counted = Box().GetQuest(0, 8)->Count;
    // Dropped right on the hero, so no movement is needed to pick it up.
    Drop("LootBox", Hero().transform()->position());
    Seconds(0.2f);
    EXPECT_TRUE(Manager().lootBox->activeSelf());
    EXPECT_TRUE(Manager().isPause);
    EXPECT_EQ(Box().GetQuest(0, 8)->Count, counted + 1);
}

// Starts the battle in SetUp, unlike its base class, so these tests must not call Start()
// themselves.
class LootBoxSkillTest : public LootBoxTest {
protected:
    static constexpr int kMagicBolt = 10;
    static constexpr int kMultishot = 24;  // passive with a single level

    void SetUp() override {
        Start();
        // Skills may need some frames to become ready. The limit of 30 turns an endless wait into
        // a failed assertion.
        for (int i = 0; i < 30 && !Skills().isReady(); ++i) harness.Frames(1);
        ASSERT_TRUE(Skills().isReady());
    }

    SkillsManager& Skills() { return *SkillsManager::Instance(); }
    SkillCaster& Caster(int index) { return *Skills().Caster(index); }

    // Opens boxes until one holds a skill result; false when none came out.
    bool OpenUntilSkillResult() {
        for (int i = 0; i < kBoxes; ++i) {
            Manager().ShowLootBox();
            // Leaves this box open with its skill still pending, so the caller decides whether to
            // let it open, finish it directly or close it.
            if (Loot().getSkill) return true;
            Loot().CloseBox();
        }
        return false;
    }

    // Returns a reference into the application's own list. An unknown index throws, which fails
    // the test instead of comparing against empty texts.
    const SkillDesc& Texts(int index) {
        for (const SkillDesc& skill : AppManager::Instance()->skillDescs) {
            if (skill.Idx == index) return skill;
        }
        throw std::out_of_range("no skill texts");
    }
};

TEST_F(LootBoxSkillTest, ASkillResultLevelsTheHeldSkillOnceTheBoxHasOpened) {
    engine::UiMetrics::spriteSize = [](std::string_view) { return std::optional<engine::Vec2>(engine::Vec2{10, 10}); };
    // The one skill held, at level 1, so a skill result can only be this one.
    Skills().GetSkill(kMagicBolt);
    ASSERT_TRUE(OpenUntilSkillResult());
    // Two members differ by case alone: getSkill is the flag for a pending result, GetSkill the
    // index of the skill drawn.
    EXPECT_EQ(Loot().GetSkill, kMagicBolt);
    EXPECT_EQ(Loot().EA->text, Caster(kMagicBolt).skillKorname);
    EXPECT_EQ(Loot().resultImage[0]->sprite, Skills().Icon(kMagicBolt));
    EXPECT_EQ(Loot().resultImage[0]->rectTransform().sizeDelta(), (engine::Vec2{40, 40}));
    EXPECT_EQ(Loot().resultRect->anchoredPosition(), B::kFillDescPos);
    EXPECT_EQ(Caster(kMagicBolt).level, 1) << "pending until the box has opened";
    EXPECT_EQ(Loot().shownTier(), BoxTier::Wooden);
    // Long enough for the opening to finish, which clears the flag, raises the level from 1 to 2
    // and fills in the text of the level just reached.
    Seconds(2.5f);
    EXPECT_FALSE(Loot().getSkill);
    EXPECT_EQ(Caster(kMagicBolt).level, 2);
    EXPECT_EQ(Loot().skillDesc->text, Texts(kMagicBolt).Lv2);
    EXPECT_TRUE(Showing("Window/Stage/Description"));
    engine::UiMetrics::spriteSize = nullptr;
}

TEST_F(LootBoxSkillTest, ClosingBeforeTheBoxOpensStillGrantsThePendingSkill) {
    Skills().GetSkill(kMagicBolt);
    ASSERT_TRUE(OpenUntilSkillResult());
    // No frame has run since the box was shown, so the skill is still pending here and the grant
    // has to come from closing.
    Loot().CloseBox();
    EXPECT_EQ(Caster(kMagicBolt).level, 2);
    EXPECT_FALSE(Manager().isPause);
}

TEST_F(LootBoxSkillTest, TheLastLevelOfAnActiveSkillShowsItsEvolution) {
    // Raised to one below the highest level next, so the single level from the box is the last
    // one.
    Skills().GetSkill(kMagicBolt);
    while (Caster(kMagicBolt).level < Caster(kMagicBolt).MaxLv() - 1) Caster(kMagicBolt).Levelup();
    ASSERT_TRUE(OpenUntilSkillResult());
    // Called directly in place of waiting for the opening to end.
    Loot().SetSkillResult();
    EXPECT_EQ(Caster(kMagicBolt).level, Caster(kMagicBolt).MaxLv());
    EXPECT_EQ(Loot().skillDesc->text, "진화 : " + Texts(kMagicBolt).Lv8);
}

TEST_F(LootBoxSkillTest, SkillsAtTheirHighestLevelNeverComeOut) {
    Skills().GetSkill(kMultishot);
    // Pins what the test rests on: the first level of this skill is also its highest. The only
    // skill held can then not rise, and the skill range has nothing to give.
    ASSERT_EQ(Caster(kMultishot).level, Caster(kMultishot).MaxLv());
    for (int i = 0; i < kBoxes; ++i) {
        Manager().ShowLootBox();
        EXPECT_NE(LootTable::RewardFor(Loot().itemProb), LootReward::Skill);
        EXPECT_FALSE(Loot().getSkill);
        Loot().CloseBox();
    }
}

}  // namespace
}  // namespace battle_harness
