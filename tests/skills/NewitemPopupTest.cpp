// The level-up offer: which cards a drawing can show, their texts, the choice and the refresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "core/AppManager.h"
#include "core/Global.h"
#include "tests/skills/SkillsFixture.h"

namespace skills_test {
namespace {

using Card = NewitemPopup::Card;

// Two ways lead to a drawing here: RandomShowItem deals cards directly, which is enough to inspect
// them, while Open goes through a level-up, which a test needs before it can choose a card with
// GetSkill.
class NewitemPopupTest : public SkillsTest {
protected:
    // Opens the offer the way a level-up does and lets it settle.
    void Open() {
        // LevelUP shows the popup but its cards cannot be chosen yet. Without the wait that
        // follows, GetSkill would be ignored and the popup would stay open.
        Manager().LevelUP();
        Seconds(0.2f);
    }
    std::vector<int> Picks() {
        return {Popup().randomItem[0], Popup().randomItem[1], Popup().randomItem[2]};
    }
    // A multiset leaves the order of the cards out of a comparison but keeps repeats, so three
    // Skill cards differ from one.
    std::multiset<Card> Kinds() { return {Popup().cardKind[0], Popup().cardKind[1], Popup().cardKind[2]}; }
    int Rows() { return static_cast<int>(Skills().skillCasters.size()); }
    // The first `count` skills of a type, by index.
    std::vector<int> OfType(int type, int count) {
        std::vector<int> found;
        // The scan ends at `count` or at the end of the table, so the result can be shorter than
        // asked for. A test that relies on the full number has to check the size.
        for (int i = 0; i < Rows() && static_cast<int>(found.size()) < count; ++i) {
            if (Caster(i).skillType == type) found.push_back(i);
        }
        return found;
    }
    void HoldAtMax(const std::vector<int>& indices) {
        // MaxLv is the highest level that may be passed to Hold: Levelup stops there, and Hold
        // loops until the level is reached.
        for (int index : indices) Hold(index, Caster(index).MaxLv());
    }
};

TEST_F(NewitemPopupTest, TheFirstOfferHoldsThreeDifferentNewSkills) {
    // The drawing is random, so it is repeated. No card is chosen between rounds, which keeps each
    // skill at level 0 throughout.
    for (int round = 0; round < 20; ++round) {
        Popup().RandomShowItem();
        const std::vector<int> picks = Picks();
        // The set drops duplicates, so a size of 3 means three different skills.
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 3u);
        for (int pick : picks) {
            // These bounds are asserted rather than expected because Caster(pick) dereferences its
            // result on the next check.
            ASSERT_GE(pick, 0);
            ASSERT_LT(pick, Rows());
            EXPECT_EQ(Caster(pick).level, 0) << "nothing is held yet";
        }
        EXPECT_EQ(Kinds(), (std::multiset<Card>{Card::Skill, Card::Skill, Card::Skill}));
    }
}

TEST_F(NewitemPopupTest, PassiveCardsComeAboutOneTimeInFive) {
    int passive = 0;
    constexpr int kRounds = 400;
    for (int round = 0; round < kRounds; ++round) {
        Popup().RandomShowItem();
        // Only the first card is sampled, one per round, and skillType 1 marks a passive.
        passive += Caster(Popup().randomItem[0]).skillType == 1 ? 1 : 0;
    }
    // The tolerance accepts shares from 0.15 to 0.27, that is 60 to 108 passives in 400 rounds.
    // This is about three standard deviations (0.02 each) to either side, so a chance failure is
    // rare.
    EXPECT_NEAR(static_cast<double>(passive) / kRounds, 0.21, 0.06);
}

TEST_F(NewitemPopupTest, TheEighthSkillFillsTheSlotsAndThenOnlyHeldSkillsHealAndCoinsAreOffered) {
    Global::isTestPlay = true;
    Global::sameSkillProb = 0.0f;
    // Seven held actives leave one of the eight slots free. The globals are set first because Open
    // already makes a drawing.
    for (int index : OfType(0, 7)) Hold(index);
    Open();
    Popup().GetSkill(0);
    // The count goes from 7 to 8 only if card 0 was a skill not yet held; raising a held one would
    // leave it at 7.
    EXPECT_EQ(Skills().getSkillCount, 8);
    EXPECT_FALSE(Manager().isPause) << "the choice resumes the battle";
    for (int round = 0; round < 20; ++round) {
        Popup().RandomShowItem();
        for (int card = 0; card < NewitemPopup::kCards; ++card) {
            // Heal and coin cards are passed over, since their randomItem entry need not name a
            // skill.
            if (Popup().cardKind[static_cast<size_t>(card)] != Card::Skill) continue;
            const int pick = Popup().randomItem[static_cast<size_t>(card)];
            EXPECT_NE(std::find(Skills().getSkillIndex.begin(), Skills().getSkillIndex.end(), pick),
                      Skills().getSkillIndex.end())
                << "a new skill was offered to a full hand";
        }
    }
}

TEST_F(NewitemPopupTest, EightSkillsAtTheirHighestLevelOfferHealCoinsAndARepeat) {
    // Eight skills fill the slots and none can rise further, so neither a new skill nor a level-up
    // is left to offer.
    HoldAtMax(OfType(0, 8));
    for (int round = 0; round < 20; ++round) {
        Popup().RandomShowItem();
        const std::multiset<Card> kinds = Kinds();
        EXPECT_EQ(kinds.count(Card::Skill), 0u);
        // Three cards share two kinds, so one kind repeats: two heals and a coin, or a heal and
        // two coins. Which one repeats is left open.
        EXPECT_GE(kinds.count(Card::Heal), 1u);
        EXPECT_GE(kinds.count(Card::Coin), 1u);
    }
    EXPECT_EQ(Popup().skillNames[0]->text == "체력회복" || Popup().skillNames[0]->text == "코인획득", true);
}

TEST_F(NewitemPopupTest, EightSkillsWithOneBelowItsHighestOfferThatSkillHealAndCoins) {
    const std::vector<int> actives = OfType(0, 8);
    // The last of the eight is left out here and held at level 3 below, which makes it the only
    // skill that can still rise.
    HoldAtMax({actives.begin(), actives.end() - 1});
    Hold(actives.back(), 3);
    for (int round = 0; round < 10; ++round) {
        Popup().RandomShowItem();
        // The one skill that can rise appears once and is not repeated to fill the other cards;
        // heal and coins take those.
        EXPECT_EQ(Kinds(), (std::multiset<Card>{Card::Skill, Card::Heal, Card::Coin}));
        for (int card = 0; card < NewitemPopup::kCards; ++card) {
            if (Popup().cardKind[static_cast<size_t>(card)] == Card::Skill) {
                EXPECT_EQ(Popup().randomItem[static_cast<size_t>(card)], actives.back());
            }
        }
    }
}

TEST_F(NewitemPopupTest, HealAndCoinCardsPayTheirAmounts) {
    HoldAtMax(OfType(0, 8));
    // HP is lowered before the offer opens so that there is room for the heal to show.
    Hero().HP = 50.0f;
    Open();
    // Coins are read before the heal is chosen, so the final check of +10 also shows that the heal
    // card pays no coins.
    const int coins = Manager().coin;
    const float hp = Hero().HP;
    // If neither of the first two cards is a heal, index 2 is taken unchecked. That holds because
    // a drawing with eight skills at their highest level has at least one heal and one coin card.
    const int heal = Popup().cardKind[0] == Card::Heal ? 0 : (Popup().cardKind[1] == Card::Heal ? 1 : 2);
    Popup().GetSkill(heal);
    EXPECT_GT(Hero().HP, hp);
    // The first choice closed the popup, so a second choice needs a new opening and a new drawing.
    Open();
    const int coin = Popup().cardKind[0] == Card::Coin ? 0 : (Popup().cardKind[1] == Card::Coin ? 1 : 2);
    Popup().GetSkill(coin);
    EXPECT_EQ(Manager().coin, coins + 10);
}

// One row of the description table. `name` becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct DescriptionCase {
    const char* name;
    int level;
    int maxLv;
    bool active;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DescriptionCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }

class SkillDescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

// One text per level, read by the level that the card leads to: a card from level 3 to 4 shows
// kTexts[3], "t4".
const std::vector<std::string> kTexts{"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"};

TEST_P(SkillDescriptionTest, ShowsTheLevelArrowAndTheLevelText) {
    const DescriptionCase& c = GetParam();
    EXPECT_EQ(NewitemPopup::SkillDescription(c.level, c.maxLv, c.active, kTexts), c.expected);
}

// The form changes when level + 1 reaches maxLv: an active then shows the evolution word and a
// passive "(MAX)", with one line break before the text instead of two. That last step shows the
// final text whatever maxLv is, so the passive going from 4 to 5 shows "t8" and not "t5".
INSTANTIATE_TEST_SUITE_P(
    Cards, SkillDescriptionTest,
    ::testing::Values(DescriptionCase{"NewSkill", 0, 8, true, "Lv.0 → Lv.1 \n\nt1"},
                      DescriptionCase{"Middle", 3, 8, true, "Lv.3 → Lv.4 \n\nt4"},
                      DescriptionCase{"Level6", 6, 8, true, "Lv.6 → Lv.7 \n\nt7"},
                      DescriptionCase{"Evolution", 7, 8, true, "Lv.7 → 진화 \nt8"},
                      DescriptionCase{"PassiveMax", 4, 5, false, "Lv.4 → Lv.5(MAX) \nt8"},
                      DescriptionCase{"OneLevelPassive", 0, 1, false, "Lv.0 → Lv.1(MAX) \nt8"}),
    [](const ::testing::TestParamInfo<DescriptionCase>& info) { return std::string(info.param.name); });

TEST_F(NewitemPopupTest, ChoicesBeforeTheCardsSettleAreIgnored) {
    Manager().LevelUP();
    // Two frames are about 0.03 s, too short for the cards to settle, so the choice below must
    // neither acquire a skill nor close the popup.
    harness.Frames(2);
    Popup().GetSkill(0);
    EXPECT_EQ(Skills().getSkillCount, 0);
    EXPECT_TRUE(Manager().newItemPopup->activeSelf());
    Seconds(0.2f);
    Popup().GetSkill(0);
    EXPECT_EQ(Skills().getSkillCount, 1);
    EXPECT_FALSE(Manager().newItemPopup->activeSelf());
}

TEST_F(NewitemPopupTest, TheRefreshDrawsANewSetOncePerOpening) {
    Open();
    ASSERT_TRUE(Popup().refreshButton->activeSelf());
    // ViewAD deals new cards, takes the refresh button away and locks the choice again, as after
    // an opening.
    Popup().ViewAD();
    EXPECT_FALSE(Popup().refreshButton->activeSelf());
    EXPECT_FALSE(Popup().canSelect) << "a fresh drawing settles again";
    // The new drawing needs its own settling time; without it GetSkill(1) would be ignored and the
    // popup would not close before the next Open.
    Seconds(0.2f);
    Popup().GetSkill(1);
    Open();
    EXPECT_TRUE(Popup().refreshButton->activeSelf()) << "the next opening offers it again";
}

TEST_F(NewitemPopupTest, AnExhaustedPoolGivesWayToTheOther) {
    const std::vector<int> passives = OfType(1, 9);
    // The count matters to the test: nine passives less the seven held leave two. A drawing that
    // asks for a third new passive has to turn to the actives instead of repeating a card or
    // leaving one empty.
    ASSERT_EQ(passives.size(), 9u);
    Global::isTestPlay = true;
    Global::sameSkillProb = 0.0f;
    for (size_t i = 0; i < 7; ++i) Hold(passives[i]);
    for (int round = 0; round < 50; ++round) {
        Popup().RandomShowItem();
        const std::vector<int> picks = Picks();
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 3u);
        EXPECT_EQ(Kinds(), (std::multiset<Card>{Card::Skill, Card::Skill, Card::Skill}));
    }
}

TEST_F(NewitemPopupTest, MultishotAddsAShotToEverySkillThatTakesIt) {
    // The bolt is held and the fire ball is not, so the two show the bonus on both sides. The
    // stats and the bolt count are read after this and before the multishot, as the reference.
    Hold(kMagicBolt);
    const float heldShots = Caster(kMagicBolt).stat[SkillCaster::EA];
    const float unheldShots = Caster(kFireBall).stat[SkillCaster::EA];
    const float meteorShots = Caster(kMeteor).stat[SkillCaster::EA];
    const size_t boltsBefore = Out("MagicBolt").size();
    Skills().GetSkill(kMultishot);
    EXPECT_EQ(Caster(kMagicBolt).stat[SkillCaster::EA], heldShots + 1.0f);
    EXPECT_EQ(Caster(kFireBall).stat[SkillCaster::EA], unheldShots + 1.0f) << "also for a skill not held yet";
    EXPECT_EQ(Caster(kMeteor).stat[SkillCaster::EA], meteorShots) << "meteors do not take it";
    // No frame runs between GetSkill and this check, so the extra bolt has to come from within the
    // call itself.
    EXPECT_EQ(Out("MagicBolt").size(), boltsBefore + 1) << "a held skill casts again at once";
    EXPECT_TRUE(Out("FireBall").empty());
}

TEST_F(NewitemPopupTest, AcquiringFillsTheNextSlotOnce) {
    Hold(kMeteor);
    Hold(kMight);
    // Slots follow the order of acquisition, not the skill index: the meteor takes slot 0 and
    // might takes slot 1.
    EXPECT_EQ(Skills().getSkillIndex, (std::vector<int>{kMeteor, kMight}));
    EXPECT_TRUE(Skills().cooldownObj[1]->gameObject()->activeSelf());
    // The icon is named by skill index, and kMight is 0, although it sits in slot 1.
    EXPECT_EQ(Skills().cooldownObj[1]->sprite, "skills/icon_0");
    EXPECT_EQ(Skills().skillLevelText[1]->text, "1");
    Skills().GetSkill(kMeteor);
    EXPECT_EQ(Skills().getSkillCount, 2) << "a held skill is not acquired twice";
    // The new level must reach the text of the slot that the meteor holds, slot 0, and not that of
    // the skill acquired last.
    Caster(kMeteor).Levelup();
    EXPECT_EQ(Skills().skillLevelText[0]->text, "2");
}

}  // namespace
}  // namespace skills_test
