// The pet window driven through its buttons: an egg goes in, the wait follows the game
// clock across launches, the pet hatches, and pets and mounts switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Global.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "pets/PetPopup.h"
#include "tests/lobby/LobbyTestSupport.h"

namespace {

constexpr const char* kIncubator = "Popups/Pets/Window/Hatchery/Incubator0/";
constexpr const char* kPutIn = "2026-12-23 10:00:00";

// The lookup skips inactive objects, so a hidden label gives the marker text just as a missing one
// does. An object that is found must carry a Text.
std::string TextAt(GameHarness& harness, const std::string& path) {
    engine::GameObject* object = harness.world->FindByPath(path);
    return object ? object->GetComponent<engine::Text>()->text : std::string("(hidden)");
}

class PetWindowTest : public ::testing::Test {
protected:
    // A launch on the given save folder (a fresh one when empty), clock at `now`.
    void Launch(const std::string& now, const std::string& saveDir = {}) {
        // The managers are reached through static instances, so the running game is shut down
        // before the next one launches.
        if (harness) harness->Shutdown();
        harness = std::make_unique<GameHarness>(now);
        // The folder has to be replaced before the launch, which opens the save.
        if (!saveDir.empty()) harness->files.saveDir = saveDir;
        ASSERT_TRUE(LaunchIntoLobby(*harness));
        ASSERT_TRUE(Press(*harness, "Lobby/SafeArea/Dock/Pets"));
        harness->Frames(2);
    }
    BoxManager& Box() { return *BoxManager::Instance(); }
    std::string ButtonText() { return TextAt(*harness, std::string(kIncubator) + "Button/Label"); }
    std::string TimeText() { return TextAt(*harness, std::string(kIncubator) + "Time"); }
    // Expects the pet window open and incubator 0 empty. The stock is set to one egg first, so the
    // choice finds it; the alert's event button then confirms, and the frames let the window
    // settle before a test reads its labels.
    void PutEggIn(int grade) {
        Box().Db().Execute("UPDATE EggInven SET Quantity = 1 WHERE Grade = ?", grade);
        ASSERT_TRUE(Press(*harness, std::string(kIncubator) + "Button"));
        ASSERT_TRUE(Press(*harness, "Popups/Pets/Window/EggChoice/Panel/Egg" + std::to_string(grade)));
        ASSERT_EQ(TextAt(*harness, "Popups/Alert/Window/Event/Title"), "부화하기");
        ASSERT_TRUE(Press(*harness, "Popups/Alert/Window/Event"));
        harness->Frames(15);
    }

    std::unique_ptr<GameHarness> harness;
    std::string saveDir;
};

TEST_F(PetWindowTest, AnEggCountsDownAndHatchesAfterThirtyMinutes) {
    Launch(kPutIn);
    PutEggIn(3);
    EXPECT_EQ(Box().GetEgg(3)->Quantity, 0);
    EXPECT_EQ(ButtonText(), "즉시완료");
    // Enough frames for the countdown to pass its first second.
    harness->Frames(70);
    EXPECT_EQ(TimeText(), "29:59");
    // While an egg is warming, the button opens the information panel instead of hatching.
    // Completing there ends the wait, and another press of the same button hatches the egg.
    ASSERT_TRUE(Press(*harness, std::string(kIncubator) + "Button"));
    ASSERT_TRUE(Press(*harness, "Popups/Pets/Window/HatchInfo/Panel/Complete"));
    EXPECT_EQ(ButtonText(), "부화하기");
    ASSERT_TRUE(Press(*harness, std::string(kIncubator) + "Button"));
    EXPECT_EQ(Box().GetPetListType(1).size(), 1u);
    // The pet takes over the grade of the egg.
    EXPECT_EQ(Box().GetPetListType(1).front().Grade, 3);
    EXPECT_EQ(TextAt(*harness, "Popups/Pets/Window/HatchResult/Panel/Grade"), "유니크");
    EXPECT_EQ(ButtonText(), "알 선택");
    EXPECT_EQ(Box().GetIncubator(0)->PutOn, 0);
}

TEST_F(PetWindowTest, TheWaitGoesOnWhileTheGameIsClosed) {
    Launch(kPutIn);
    saveDir = harness->saveDir.path();
    PutEggIn(4);
    const std::string ready = Box().GetIncubator(0)->Time;
    // Moving the harness out keeps it, and the saveDir object it owns, alive to the end of the
    // test while the later launches use that folder.
    auto first = std::move(harness);
    first->Shutdown();

    // Set back an hour: still warming, the egg kept, the wait longer.
    Launch("2026-12-23 09:00:00", saveDir);
    EXPECT_EQ(ButtonText(), "즉시완료");
    // The egg is ready at 10:30 and the clock started at 09:00, so ninety minutes remain, less the
    // second that passes here.
    harness->Frames(70);
    EXPECT_EQ(TimeText(), "89:59");
    EXPECT_EQ(Box().GetIncubator(0)->Time, ready);
    EXPECT_EQ(Box().GetIncubator(0)->Grade, 4);

    // One minute past the stored ready moment, the button offers the hatch as soon as the window
    // opens.
    Launch("2026-12-23 10:31:00", saveDir);
    EXPECT_EQ(ButtonText(), "부화하기");
    ASSERT_TRUE(Press(*harness, std::string(kIncubator) + "Button"));
    EXPECT_EQ(Box().GetPetListType(1).front().Grade, 4);
}

TEST_F(PetWindowTest, AGradeWithoutEggsLeadsToTheSummonWindow) {
    Launch(kPutIn);
    ASSERT_TRUE(Press(*harness, std::string(kIncubator) + "Button"));
    EXPECT_EQ(TextAt(*harness, "Popups/Pets/Window/EggChoice/Panel/Egg2/Quantity"), "보유: 0");
    ASSERT_TRUE(Press(*harness, "Popups/Pets/Window/EggChoice/Panel/Egg2"));
    EXPECT_EQ(TextAt(*harness, "Popups/Alert/Window/Ribbon/Title"), "펫 알 부족");
    // The alert's event button leads on to the summon window and closes the egg choice; the
    // incubator stays empty throughout.
    ASSERT_TRUE(Press(*harness, "Popups/Alert/Window/Event"));
    EXPECT_NE(harness->world->FindByPath("Popups/Summon/Popup"), nullptr);
    EXPECT_EQ(harness->world->FindByPath("Popups/Pets/Window/EggChoice"), nullptr);
    EXPECT_EQ(Box().GetIncubator(0)->PutOn, 0);
}

TEST_F(PetWindowTest, AccompanyingSwitchesBetweenGradesOfOnePet) {
    Launch(kPutIn);
    Pet fox = DBManager::Instance()->GetPetTypeList(1).front();
    fox.Grade = 4;
    // The same pet in two grades is two separate entries, told apart by index and grade together.
    Box().AddPet(fox);
    fox.Grade = 2;
    Box().AddPet(fox);
    Box().SetAccomPet(fox.Idx, 4, 1);
    // The accompanying pet is held both in the database and in this global, so the setup writes
    // the two to match.
    Global::selectedPet = {fox.Idx, 4};
    // The window is closed and opened again so that its list is built with the pets added above.
    harness->world->FindByPath("Popups/Pets")->SetActive(false);
    ASSERT_TRUE(Press(*harness, "Lobby/SafeArea/Dock/Pets"));
    // Pet1 is the grade 2 entry and Pet0 the grade 4 one, which is accompanying at this point.
    ASSERT_TRUE(Press(*harness, "Popups/Pets/Window/PetList/List/Content/Pet1"));
    EXPECT_EQ(TextAt(*harness, "Popups/PetPopup/Panel/Action/Label"), "동행하기");
    ASSERT_TRUE(Press(*harness, "Popups/PetPopup/Panel/Action"));
    EXPECT_EQ(Global::selectedPet[0], fox.Idx);
    EXPECT_EQ(Global::selectedPet[1], 2);
    EXPECT_EQ(Box().GetPet(fox.Idx, 4)->Accom, 0);
    EXPECT_EQ(Box().GetPet(fox.Idx, 2)->Accom, 1);
    EXPECT_NE(harness->world->FindByPath("Popups/Pets/Window/PetList/List/Content/Pet1/Accompany"), nullptr);
    EXPECT_EQ(harness->world->FindByPath("Popups/Pets/Window/PetList/List/Content/Pet0/Accompany"), nullptr);
    EXPECT_EQ(TextAt(*harness, "Popups/PetPopup/Panel/Action/Label"), "해제하기");
    EXPECT_NE(harness->world->FindByPath("Lobby/Companions/Pet"), nullptr);
    // The same button now dismisses the pet: the global index falls back to -1 and the companion
    // leaves the lobby.
    ASSERT_TRUE(Press(*harness, "Popups/PetPopup/Panel/Action"));
    EXPECT_EQ(Global::selectedPet[0], -1);
    EXPECT_EQ(Box().GetPet(fox.Idx, 2)->Accom, 0);
    EXPECT_EQ(harness->world->FindByPath("Lobby/Companions/Pet"), nullptr);
}

TEST_F(PetWindowTest, RidingAnotherMountLeavesTheFirstAndMovesTheSpeed) {
    Launch(kPutIn);
    DBManager& data = *DBManager::Instance();
    const Pet first = *data.GetPet(0);
    const Pet second = *data.GetPet(1);
    Box().AddPet(first);
    Box().AddPet(second);
    // The speed before any ride; a stored ride changes the selected character's SPD, so the later
    // checks are relative to this.
    const float base = Box().GetSelectedChar()->SPD;
    ASSERT_TRUE(PetPopup::StoreRide(first.Idx, true));
    ASSERT_TRUE(PetPopup::StoreRide(second.Idx, true));
    EXPECT_EQ(Box().GetPet(first.Idx)->Accom, 0);
    EXPECT_EQ(Box().GetPet(second.Idx)->Accom, 1);
    // The first mount's bonus must be taken off when the second is ridden; otherwise both values
    // would add up.
    EXPECT_FLOAT_EQ(Box().GetSelectedChar()->SPD, base + second.Value);
    ASSERT_TRUE(PetPopup::StoreRide(second.Idx, false));
    EXPECT_FLOAT_EQ(Box().GetSelectedChar()->SPD, base);
    EXPECT_FALSE(Box().AccomPet(0, 1));
}

}  // namespace

namespace {

constexpr const char* kMountList = "Inventory/InventoryWindow/Window/ItemPanel/MountList/";

// Rides two mounts one after the other through the inventory and checks that the mark, the global
// and the lobby's horse follow the second.
TEST_F(PetWindowTest, OneRidingMarkFollowsTheRiddenMountInTheInventory) {
    Launch(kPutIn);
    DBManager& data = *DBManager::Instance();
    Box().AddPet(*data.GetPet(0));
    Box().AddPet(*data.GetPet(1));
    // The launch helper leaves the pet window open, so it is closed before the dock is used again.
    harness->world->FindByPath("Popups/Pets")->SetActive(false);
    ASSERT_TRUE(Press(*harness, "Lobby/SafeArea/Dock/Inventory"));
    harness->Frames(3);
    ASSERT_TRUE(Press(*harness, "Inventory/InventoryWindow/Window/ItemPanel/TabMount"));
    // The second mount still offers the ride while the first is ridden, so no dismount is needed
    // in between.
    for (const char* mount : {"Mount0", "Mount1"}) {
        ASSERT_TRUE(Press(*harness, std::string(kMountList) + mount));
        EXPECT_EQ(TextAt(*harness, "Popups/PetPopup/Panel/Action/Label"), "탑승하기");
        ASSERT_TRUE(Press(*harness, "Popups/PetPopup/Panel/Action"));
        EXPECT_EQ(TextAt(*harness, "Popups/PetPopup/Panel/Action/Label"), "내리기");
        ASSERT_TRUE(Press(*harness, "Popups/PetPopup/Panel/Close"));
    }
    EXPECT_EQ(Global::selectedVehicleID, 1);
    EXPECT_EQ(harness->world->FindByPath(std::string(kMountList) + "Mount0/Riding"), nullptr);
    EXPECT_NE(harness->world->FindByPath(std::string(kMountList) + "Mount1/Riding"), nullptr);
    // Two mounts were added, so the list must end after Mount1.
    EXPECT_EQ(harness->world->FindByPath(std::string(kMountList) + "Mount2"), nullptr);
    EXPECT_NE(harness->world->FindByPath("Lobby/Companions/Horse1"), nullptr);
}

}  // namespace
