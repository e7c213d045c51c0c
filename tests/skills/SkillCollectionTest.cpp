/*
 * Drives the skill collection window in a launched lobby: which skills can be opened, what their
 * details show, the scroll bar and the back key. Tests that need a held skill record it in
 * BoxManager first and then call Open, which presses the dock button and waits for the rows to be
 * read. Presses go by scene path as a player's would, while most checks read the popup's own
 * fields and compare them with the catalogue in AppManager.
 */
#include "skills/SkillCollectionPopup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/AppManager.h"
#include "core/BoxManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/SimulatedPointer.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

constexpr const char* kWindow = "Popups/SkillCollection";
constexpr const char* kDesc = "Popups/SkillCollection/Desc";

// Builds the scene path of one skill's button, so index 4 gives a path ending in
// "/Content/Skill4".
std::string SkillButton(int index) {
    return std::string(kWindow) + "/Window/Grid/Content/Skill" + std::to_string(index);
}

class SkillCollectionTest : public LobbyWithBack {
protected:
    SkillCollectionPopup& Popup() { return *harness.world->FindObjectOfType<SkillCollectionPopup>(true); }

    // Records as the battle results do, then opens the window from its dock button.
    void Open() {
        ASSERT_TRUE(Press(harness, "Lobby/SafeArea/Dock/Skill"));
        harness.Frames(10);  // the collection rows are read after a short wait
        ASSERT_TRUE(Shown(kWindow));
    }

    // Searches by Idx, so the order of the catalogue does not matter. It returns a reference and
    // has nothing to refer to for an unknown index, hence the exception, which fails the test.
    const SkillDesc& Catalogue(int index) {
        for (const SkillDesc& skill : AppManager::Instance()->skillDescs) {
            if (skill.Idx == index) return skill;
        }
        throw std::out_of_range("no skill " + std::to_string(index));
    }
};

TEST_F(SkillCollectionTest, OnlyHeldSkillsUnlockAndOpenTheirDetails) {
    BoxManager::Instance()->SetSkillHave(4, 5);
    Open();
    ASSERT_EQ(Popup().collectionChild.size(), AppManager::Instance()->skillDescs.size());
    EXPECT_TRUE(Popup().collectionChild[4]->interactable);
    EXPECT_FALSE(Popup().collectionChild[3]->interactable);
    EXPECT_TRUE(Shown(SkillButton(3) + "/Lock"));
    EXPECT_FALSE(Shown(SkillButton(3) + "/Icon"));

    // A locked button takes no press, so ClickedSkill is then called directly to reach its own
    // guard, with a skill not held and with indices below and above the list.
    EXPECT_FALSE(Press(harness, SkillButton(3)));
    Popup().ClickedSkill(3);
    Popup().ClickedSkill(-1);
    Popup().ClickedSkill(1000);
    harness.Frames(1);
    EXPECT_FALSE(Shown(kDesc)) << "a skill never held cannot be opened";

    ASSERT_TRUE(Press(harness, SkillButton(4)));
    ASSERT_TRUE(Shown(kDesc));
    EXPECT_EQ(Popup().skillName->text, Catalogue(4).KorName);
    EXPECT_EQ(Popup().skillImage->sprite, "skills/icon_4");
    // The level is the best one recorded, 5, but the text beneath it is that of level 1.
    EXPECT_EQ(Popup().desc->text, "최고 달성 레벨: 5\n\n" + Catalogue(4).Lv1);
}

TEST_F(SkillCollectionTest, ALaterLowerLevelLeavesTheBestLevelShown) {
    BoxManager::Instance()->SetSkillHave(10, 7);
    // The lower level comes second on purpose: if the last record won, the window would show 2
    // instead of 7.
    BoxManager::Instance()->SetSkillHave(10, 2);
    Open();
    ASSERT_TRUE(Press(harness, SkillButton(10)));
    EXPECT_EQ(Popup().desc->text, engine::CsFormat("최고 달성 레벨: {0}\n\n{1}", 7, Catalogue(10).Lv1));
}

TEST_F(SkillCollectionTest, TheScrollBarShowsOnlyWhileTheListIsDragged) {
    Open();
    EXPECT_FALSE(Popup().scrollBar->activeSelf());
    // The drag starts at the centre of the list so that the press lands on it.
    const engine::Vec2 middle = engine::RectTransform::Of(*Popup().scroll->gameObject()).WorldBounds().center();
    engine::SimulatedPointer finger(*events);
    finger.Down(middle);
    harness.Frames(1);
    finger.MoveTo(middle + engine::Vec2{0, 20});
    harness.Frames(1);
    finger.MoveTo(middle + engine::Vec2{0, 60});
    harness.Frames(1);
    EXPECT_TRUE(Popup().scrollBar->activeSelf());
    EXPECT_LT(Popup().scrollHandle->anchoredPosition().y, 0.0f) << "the handle follows the list down";
    finger.Up();
    harness.Frames(2);
    EXPECT_FALSE(Popup().scrollBar->activeSelf());
}

TEST_F(SkillCollectionTest, BackClosesTheDetailsThenTheWindow) {
    BoxManager::Instance()->SetSkillHave(0, 1);
    Open();
    ASSERT_TRUE(Press(harness, SkillButton(0)));
    // One press of back closes one layer: the details go first and the window stays for the second
    // press.
    Back();
    EXPECT_FALSE(Shown(kDesc));
    EXPECT_TRUE(Shown(kWindow));
    Back();
    EXPECT_FALSE(Shown(kWindow));
}

}  // namespace
