/*
 * Runs the lobby scene of a launched game and checks its set-up, companions, "new" marks, hero
 * switch, taps and test panel. Tests change the save or the globals, then either rebuild the scene
 * with ReturnToLobby or call the lobby method that applies the change, and look at the resulting
 * objects. Sounds and analytics go to recorders installed before the first lobby is entered, so
 * its start-up events are caught as well. Much of the set-up is delayed, so frames have to pass
 * before results can be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AnalyticsManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "equipment/EqiupManager.h"
#include "lobby/LobbyLayout.h"
#include "lobby/LobbyManager.h"
#include "lobby/TapWindowManager.h"
#include "tests/core/RecordingAudioDevice.h"
#include "tests/lobby/LobbyTestSupport.h"
#include "tests/support/EventNameAnalytics.h"

namespace {

constexpr int kMountType = 0;
constexpr int kPetType = 1;
// An index into newMarkers; the tests use 0 for the inventory's mark.
constexpr int kSkillButtonMark = 1;

class LobbyManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.Launch()) << harness.error;
        // The event system needs the world that Launch has just made, and Back submits its input
        // through it.
        eventSystem = std::make_unique<engine::EventSystem>(*harness.world);
        AnalyticsManager* analytics = AnalyticsManager::Instance();
        analytics->SetService(std::make_unique<EventNameAnalytics>(events));
        analytics->analyticsInitialized = true;
        SoundManager* sound = SoundManager::Instance();
        sound->sfxClips = DistinctClips(SoundManager::kEffectCount);
        sound->SFXAudio = &sounds;
        // Entering comes last, because the first lobby sends Start_App and the recorder must
        // already be in place to count it.
        ASSERT_TRUE(EnterFirstLobby(harness));
    }
    void TearDown() override {
        // The recorder is declared after the harness and so destroyed before it; the sound manager
        // must let go of it while it still exists.
        SoundManager::Instance()->SFXAudio = nullptr;
        eventSystem.reset();
    }

    // Back from a battle: the lobby scene is built again from the save.
    void ReturnToLobby() {
        harness.world->LoadScene(1);
        // Figures, companions and marks are in place only after the delayed set-up, so its frames
        // are run before any test looks.
        harness.Frames(1 + kLobbySetUpFrames);
        ASSERT_EQ(harness.world->activeSceneIndex(), 1);
    }

    // Looked up on every call, because ReturnToLobby builds a new lobby and a reference kept from
    // before would dangle.
    LobbyManager& Lobby() { return *LobbyManager::Instance(); }
    BoxManager& Box() { return *BoxManager::Instance(); }
    bool Shown(const std::string& path) { return harness.world->FindByPath(path) != nullptr; }
    bool Marked(int marker) { return Lobby().newMarkers[static_cast<std::size_t>(marker)]->activeInHierarchy(); }
    // Searches everything played since the fixture was set up, not just the last sound, so a test
    // has to ask for an id that nothing earlier in it has played.
    bool Played(int id) {
        const engine::AudioClip* clip = SoundManager::Instance()->sfxClips[static_cast<std::size_t>(id)].get();
        return std::ranges::find(sounds.effects, clip) != sounds.effects.end();
    }

    // A companion of the catalogue, stored and marked ridden or accompanying.
    void Accompany(int type, int idx, int grade) {
        auto pet = DBManager::Instance()->GetPetByType(type, idx);
        ASSERT_TRUE(pet) << idx;
        pet->Grade = grade;
        Box().AddPet(*pet);
        // A mount is identified by its index alone, a pet by index and grade together, hence the
        // two forms of SetAccomPet and of the selection.
        if (type == kMountType) {
            Box().SetAccomPet(idx, 1);
            Global::selectedVehicleID = idx;
        } else {
            Box().SetAccomPet(idx, grade, 1);
            Global::selectedPet = {idx, grade};
        }
    }

    void Back() {
        engine::PointerInput input;
        input.backPressed = true;
        eventSystem->Submit(input);
        harness.Frames(1);
    }

    GameHarness harness;
    std::unique_ptr<engine::EventSystem> eventSystem;
    std::vector<std::string> events;
    RecordingAudioDevice sounds;
};

TEST_F(LobbyManagerTest, OnlyTheFirstStartShowsTheCommunityInvitationAndSendsTheFirstLoginEvent) {
    EXPECT_TRUE(Shown(kCommunityPopup));
    EXPECT_EQ(Box().GetLastLoginData()->FirstLogin, 1);
    ReturnToLobby();
    EXPECT_FALSE(Shown(kCommunityPopup));
    // The lobby has been set up twice by now, so a count of one shows that the return sent no
    // second event.
    EXPECT_EQ(std::ranges::count(events, "Start_App"), 1);
}

TEST_F(LobbyManagerTest, TheCommunityButtonCountsItsQuestAndTheCloseButtonHidesTheInvitation) {
    // The first start leaves the invitation open over the lobby, so tests that press lobby buttons
    // close it first.
    ASSERT_TRUE(DismissCommunity(harness));
    EXPECT_FALSE(Shown(kCommunityPopup));
    const int before = Box().GetQuest(0, 15)->Count;
    ASSERT_TRUE(Press(harness, "Lobby/SafeArea/Community"));
    EXPECT_TRUE(Shown(kCommunityPopup));
    EXPECT_EQ(Box().GetQuest(0, 15)->Count, before + 1);
}

// What the delayed set-up leaves on the lobby ground.
struct SetUpCase {
    const char* name;
    int mount;  // -1 on foot
    int pet;    // -1 without a pet
};

class LobbySetUpTest : public LobbyManagerTest, public ::testing::WithParamInterface<SetUpCase> {};

// The set-up has two outcomes for the figure: riding moves its Root under the horse's seat and
// switches the figure's own object off, on foot the Root stays under that object, which is active.
// A horse stands in the scene in both cases.
TEST_P(LobbySetUpTest, TheSelectedHeroStandsOnItsMountWithItsPet) {
    const SetUpCase c = GetParam();
    if (c.mount >= 0) Accompany(kMountType, c.mount, 0);
    if (c.pet >= 0) Accompany(kPetType, c.pet, 2);
    harness.world->LoadScene(1);
    harness.Frames(2);
    EXPECT_FALSE(LobbyManager::switchChar) << "the set-up waits a moment";
    harness.Frames(kLobbySetUpFrames);

    LobbyManager& lobby = Lobby();
    ASSERT_TRUE(LobbyManager::switchChar);
    EqiupManager* figure = lobby.figures[static_cast<std::size_t>(Global::selectedCharId)].get();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(Global::player.get(), figure->gameObject());
    EXPECT_EQ(lobby.isRiding, c.mount >= 0);
    engine::GameObject* horse = lobby.setter.get();
    ASSERT_NE(horse, nullptr);
    EXPECT_TRUE(horse->activeInHierarchy());
    if (c.mount >= 0) {
        EXPECT_EQ(horse, lobby.horses[static_cast<std::size_t>(c.mount)].get());
        // The position tells the two uses of a horse apart: a ridden one stands at playerPos,
        // while the one beside a hero on foot stands at defaultPos.
        EXPECT_EQ(horse->transform().localPosition, lobby.playerPos);
        EXPECT_EQ(figure->Root->transform().parent(), horse->transform().Find("Root/Seat"));
        EXPECT_FALSE(figure->gameObject()->activeSelf());
    } else {
        EXPECT_EQ(horse->transform().localPosition, lobby.defaultPos);
        EXPECT_EQ(figure->Root->transform().parent(), &figure->gameObject()->transform());
        EXPECT_TRUE(figure->gameObject()->activeInHierarchy());
    }
    EXPECT_EQ(lobby.petAnim->gameObject()->activeSelf(), c.pet >= 0);
    // The sprite number is the pet's index less 4: pet 6 shows pets/pet_2 and pet 5 shows
    // pets/pet_1.
    if (c.pet >= 0) EXPECT_EQ(lobby.petSprite->sprite, "pets/pet_" + std::to_string(c.pet - 4));
    EXPECT_TRUE(lobby.petShopButton->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Companions, LobbySetUpTest,
                         ::testing::Values(SetUpCase{"OnFootAlone", -1, -1}, SetUpCase{"OnFootWithPet", -1, 6},
                                           SetUpCase{"RidingAlone", 2, -1}, SetUpCase{"RidingWithPet", 1, 5}),
                         [](const ::testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

TEST_F(LobbyManagerTest, ABattlesNewItemsAreMarkedUntilTheInventoryIsOpened) {
    ASSERT_TRUE(DismissCommunity(harness));
    EXPECT_FALSE(Marked(0));
    auto item = DBManager::Instance()->GetEquipItemSlot(2, 0);
    ASSERT_TRUE(item);
    item->Level = 1;
    Box().AddItem(*item);
    // The mark appears when the lobby is set up again, not at the moment the item is added.
    ReturnToLobby();
    EXPECT_TRUE(Marked(0));

    std::string error;
    ASSERT_TRUE(engine::PressButtonLabelled(*harness.world, "인벤토리", error)) << error;
    harness.Frames(1);
    EXPECT_FALSE(Marked(0));
    // Opening the inventory stores the current item count as seen, which is why the next return
    // finds nothing new to mark.
    EXPECT_EQ(Box().GetLastLoginData()->LastInvenCount, static_cast<int>(Box().GetInvenList().size()));
    ReturnToLobby();
    EXPECT_FALSE(Marked(0));
}

TEST_F(LobbyManagerTest, ANewlyHeldSkillIsMarkedForOneStartOnly) {
    const auto skills = Box().GetHaveSkillCollections();
    // Takes the index after the last held skill, or 0 when none is held, so the skill is new to
    // this save: a last index of 3 gives 4.
    Box().SetSkillHave(skills.empty() ? 0 : skills.back().Idx + 1, 1);
    ReturnToLobby();
    EXPECT_TRUE(Marked(kSkillButtonMark));
    // Nothing is opened between the two returns. Unlike the inventory's mark, this one goes by
    // itself at the next start.
    ReturnToLobby();
    EXPECT_FALSE(Marked(kSkillButtonMark));
}

struct SwitchCase {
    const char* name;
    int index;
    bool accepted;
};

class LobbySwitchTest : public LobbyManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

// A refused index must leave the global, the stored selection and the standing figure as they
// were. From hero 0, index 1 ends at 1, while -1, 2 and 1000 all end at 0.
TEST_P(LobbySwitchTest, OnlyAHeroOfTheCatalogueCanBeSelected) {
    const SwitchCase c = GetParam();
    const int before = Global::selectedCharId;
    const bool accepted = Lobby().SwitchCharacter(c.index);
    EXPECT_EQ(accepted, c.accepted);
    const int expected = c.accepted ? c.index : before;
    EXPECT_EQ(Global::selectedCharId, expected);
    const auto stored = Box().GetSelectedChar();
    ASSERT_TRUE(stored) << "a refused switch keeps the stored selection";
    EXPECT_EQ(stored->Idx, expected);
    EqiupManager* figure = Lobby().figures[static_cast<std::size_t>(expected)].get();
    EXPECT_EQ(Global::player.get(), figure->gameObject());
    EXPECT_TRUE(figure->gameObject()->activeInHierarchy());
}

// Indexes 0 and 1 are the valid ones, so -1 and 2 test both edges. Choosing the current hero again
// counts as accepted.
INSTANTIATE_TEST_SUITE_P(Heroes, LobbySwitchTest,
                         ::testing::Values(SwitchCase{"TheArcher", 1, true}, SwitchCase{"TheSameHero", 0, true},
                                           SwitchCase{"Negative", -1, false}, SwitchCase{"PastTheLast", 2, false},
                                           SwitchCase{"FarOut", 1000, false}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(LobbyManagerTest, TappingTheHeroSwingsOnFootAndCastsWhenRiding) {
    ASSERT_TRUE(DismissCommunity(harness));
    ASSERT_TRUE(Press(harness, "Lobby/Companions/HeroTap"));
    EXPECT_EQ(Lobby().playerAnim->GetCurrentStateName(LobbyManager::kActionLayer), LobbyManager::kAttackNormal);
    EXPECT_TRUE(Played(11));

    Accompany(kMountType, 0, 0);
    Lobby().RideHorse();
    ASSERT_TRUE(Press(harness, "Lobby/Companions/HeroTap"));
    // Riding makes playerAnim point at the horse's animator, so the cast below is read from the
    // horse and not from the hero.
    EXPECT_EQ(Lobby().playerAnim.get(), Lobby().horses[0]->GetComponent<engine::Animator>());
    EXPECT_EQ(Lobby().playerAnim->GetCurrentStateName(LobbyManager::kActionLayer), LobbyManager::kSkillMagic);
    EXPECT_TRUE(Played(35));
}

TEST_F(LobbyManagerTest, TappingThePetMakesItJump) {
    ASSERT_TRUE(DismissCommunity(harness));
    Accompany(kPetType, 4, 0);
    Lobby().AccomPet();
    harness.Frames(1);
    ASSERT_TRUE(Press(harness, "Lobby/Companions/PetTap"));
    EXPECT_EQ(Lobby().petAnim->GetCurrentStateName(), LobbyManager::kJump);
    EXPECT_TRUE(Played(34));
    // The jump isn't ended by the test; after these frames the animator must have gone back to
    // Idle by itself.
    harness.Frames(40);
    EXPECT_EQ(Lobby().petAnim->GetCurrentStateName(), "Idle");
}

TEST_F(LobbyManagerTest, TheTestPanelOnlyShowsInTestModeAndItsFieldsSetTheirValues) {
    EXPECT_FALSE(Lobby().testPanel->activeSelf());
    Global::isTestPlay = true;
    // The panel's visibility is decided while the lobby is set up, so the flag takes effect only
    // in a rebuilt scene.
    ReturnToLobby();
    LobbyManager& lobby = Lobby();
    ASSERT_TRUE(lobby.testPanel->activeSelf());
    EXPECT_EQ(lobby.sameSkillField->text(), "6");

    // The field already holds "6"; it's emptied so that the typed text stands alone.
    lobby.sameSkillField->SetTextWithoutNotify("");
    // The trailing x must not spoil the number: the value that arrives is 12.5.
    lobby.sameSkillField->Type("12.5x");
    lobby.sameSkillField->EndEdit();
    EXPECT_FLOAT_EQ(Global::sameSkillProb, 12.5f);
    Box().CreateNewScoreSlot(1);
    // Starting from 40 makes it visible that the field replaces the count with 321 and doesn't add
    // to it.
    Box().RecordTodayKillEnemy(40);
    ASSERT_EQ(Box().GetBestScore()->TodayKillEnemy, 40);
    lobby.killCountField->Type("321");
    lobby.killCountField->EndEdit();
    EXPECT_EQ(Box().GetBestScore()->TodayKillEnemy, 321);
    lobby.killCountField->SetTextWithoutNotify("");
    lobby.killCountField->Type("-");
    lobby.killCountField->EndEdit();
    EXPECT_EQ(Box().GetBestScore()->TodayKillEnemy, 321) << "a text that is no number changes nothing";
}

TEST_F(LobbyManagerTest, ClosingTheInventorySeatsTheHeroOnItsHorseAgain) {
    ASSERT_TRUE(DismissCommunity(harness));
    Accompany(kMountType, 3, 0);
    Lobby().RideHorse();
    // These pointers stay good to the end of the test because the scene isn't reloaded in between.
    EqiupManager* figure = Lobby().figures[static_cast<std::size_t>(Global::selectedCharId)].get();
    engine::Transform* seat = Lobby().horses[3]->transform().Find("Root/Seat");
    ASSERT_EQ(figure->Root->transform().parent(), seat);

    std::string error;
    ASSERT_TRUE(engine::PressButtonLabelled(*harness.world, "인벤토리", error)) << error;
    harness.Frames(1);
    EXPECT_EQ(figure->Root->transform().parent(), &figure->gameObject()->transform()) << "on foot in the window";
    Back();
    // Closing the window has to undo both moves: the Root returns to the seat, and the figure's
    // object returns to the lobby's hero stand.
    EXPECT_EQ(figure->Root->transform().parent(), seat);
    EXPECT_EQ(figure->gameObject()->transform().parent(), &Lobby().heroStand->transform());
}

TEST_F(LobbyManagerTest, TheHorseShopSignOpensTheShopAtItsHorses) {
    ASSERT_TRUE(DismissCommunity(harness));
    ASSERT_TRUE(Press(harness, "Lobby/Companions/HorseShop"));
    EXPECT_TRUE(Shown("Popups/Shop"));
    const auto* tabs = harness.world->FindByPath("Popups/Shop")->GetComponentInChildren<TapWindowManager>();
    ASSERT_NE(tabs, nullptr);
    // The shop being open isn't enough; its selected tab must be the horse tab the sign stands
    // for.
    EXPECT_EQ(tabs->lastTap, LobbyLayout::kHorseShopTab);
}

}  // namespace
