/*
 * Brings the lobby to life from the saved state and answers taps on the hero and the pet. Awake
 * copies the login row, Start launches the SetUp routine, and SetUp, after a short wait, selects
 * the hero, places the horse, shows the pet and updates the markers. SwitchCharacter and RideHorse
 * share playerAnim and the selected hero's figure: the switch points playerAnim at the figure, and
 * RideHorse, run after it, points it at the ridden horse if there is one. ActionPlayer then plays
 * its clip on whatever playerAnim holds.
 */
#include "lobby/LobbyManager.h"

#include <charconv>
#include <string>

#include "battle/HeroFigure.h"
#include "core/AnalyticsManager.h"
#include "core/BoxManager.h"
#include "core/DBManager.h"
#include "core/Global.h"
#include "core/QuestCounter.h"
#include "core/SoundManager.h"
#include "core/SpritesList.h"
#include "engine/db/Transaction.h"
#include "engine/text/NumberFormat.h"
#include "engine/scene/Singleton.h"
#include "equipment/EqiupManager.h"
#include "equipment/InventoryManager.h"
#include "lobby/LobbyWindowTable.h"

namespace {

constexpr int kMountType = 0;
constexpr int kSwingSound = 11;
constexpr int kSpellSound = 35;
constexpr int kJumpSound = 34;
constexpr float kSwingSeconds = 1.0f;  // one swing of the looping attack clip

// An empty handle is passed over, so callers can hide or show optional objects without checking
// them first.
void SetActive(const engine::ObjectHandle& object, bool active) {
    if (object) object->SetActive(active);
}

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(id);
}

template <class Number>
std::optional<Number> Parse(const std::string& typed) {
    Number value{};
    // The whole text must be a number. For "12a" from_chars stops at the "a", so end is short of
    // the text's end and the result is nullopt; empty text gives an error code and ends the same
    // way.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    if (error != std::errc{} || end != typed.data() + typed.size()) return std::nullopt;
    return value;
}

}  // namespace

LobbyManager* LobbyManager::Instance() { return engine::SingletonInstance(instance, "LobbyManager"); }

// Lobby start

void LobbyManager::Awake() {
    // Read here, before Start marks the first login, so login_ keeps the old FirstLogin and counts
    // even after the save has moved on.
    if (BoxManager* box = BoxManager::Instance()) login_ = box->GetLastLoginData();
    if (login_ && login_->FirstLogin == 1) SetActive(communityPopup, false);
}

void LobbyManager::Start() {
    if (Global::isTestPlay) ShowTestPanel();
    StartRoutine(SetUp());
    // login_ can hold a row only if BoxManager was there in Awake, which is what the direct use of
    // Instance() below rests on.
    if (login_ && login_->FirstLogin == 0) {
        BoxManager::Instance()->SetFirstLogin();
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->FirstLogin();
    }
}

void LobbyManager::OnDestroy() {
    // A lobby destroyed before SetUp bound the switch must not clear a binding made by another
    // lobby.
    if (ownsSwitch_) switchChar = nullptr;
}

engine::Routine LobbyManager::SetUp() {
    // The wait is a single frame, not a loop: if the id is still -1 afterwards, RideHorse takes it
    // as no mount and shows the waiting horse.
    if (Global::selectedVehicleID == -1) co_await engine::NextFrame{};
    co_await engine::Seconds{kSetUpDelay};
    // The function is class-wide and can outlast this object, so it holds a Ref and does nothing
    // once the lobby is gone.
    switchChar = [self = engine::Ref<LobbyManager>(this)](int index) {
        if (self) self->SwitchCharacter(index);
    };
    ownsSwitch_ = true;
    // Must come before RideHorse, which seats the selected figure and hands playerAnim to the
    // horse. In the other order the switch would point playerAnim back at the figure while
    // isRiding is still true.
    switchChar(Global::selectedCharId);
    RideHorse();  // also dresses the figure and recalculates the stats
    AccomPet();
    SetActive(petShopButton, true);
    ShowNewMarkers();
}

void LobbyManager::ShowTestPanel() {
    SetActive(testPanel, true);
    if (engine::InputField* field = sameSkillField.get()) {
        field->SetTextWithoutNotify(engine::CsFormat("{0}", Global::sameSkillProb));
        field->onEndEdit.AddListener([](const std::string& typed) {
            // Text that does not parse leaves the current probability as it was.
            if (const auto probability = Parse<float>(typed)) Global::sameSkillProb = *probability;
        });
    }
    if (engine::InputField* field = killCountField.get()) {
        field->onEndEdit.AddListener([self = engine::Ref<LobbyManager>(this)](const std::string& typed) {
            if (self) self->StoreTodayKills(typed);
        });
    }
}

// The kill counter is only ever added to; the test panel sets it by clearing it first.
void LobbyManager::StoreTodayKills(const std::string& typed) {
    const auto kills = Parse<int>(typed);
    BoxManager* box = BoxManager::Instance();
    if (!kills || !box) return;
    // Clearing and recording belong together, so both run before the one commit. Typing 50 over a
    // count of 30 gives 50, where recording alone would add up to 80.
    engine::Transaction transaction(box->Db());
    box->ResetTodayKillEnemy();
    box->RecordTodayKillEnemy(*kills);
    transaction.Commit();
}

// The counts are compared with the row as it was when the lobby was created: the skill
// button stores today's count moments after it starts, and this start's marker must
// still show until the collection window is opened.
void LobbyManager::ShowNewMarkers() {
    BoxManager* box = BoxManager::Instance();
    if (!box || !login_) return;
    // Any difference lights the marker, not just growth: a stored count of 12 against 13 items
    // shows it, and so does 12 against 11.
    ShowNewMarker(0, login_->LastInvenCount != static_cast<int>(box->GetInvenList().size()));
    ShowNewMarker(1, static_cast<int>(box->GetHaveSkillCollections().size()) != login_->LastSkillCount);
}

void LobbyManager::Dress() {
    if (InventoryManager* manager = inventory.get()) {
        manager->StartEquipParts();
        manager->CalculateStat();
    }
}

void LobbyManager::ShowNewMarker(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(newMarkers.size())) return;
    SetActive(newMarkers[static_cast<std::size_t>(index)], active);
}

void LobbyManager::Community(bool show) {
    // Counted on showing only; closing the popup does not advance the quest.
    if (show) QuestCounter::countQuest(LobbyWindowTable::kCommunityQuest, 1);
    SetActive(communityPopup, show);
}

// Hero switch

bool LobbyManager::SwitchCharacter(int index) {
    BoxManager* box = BoxManager::Instance();
    DBManager* data = DBManager::Instance();
    // Everything the switch needs is checked before SetSelectedChar, so a refusal leaves the old
    // hero selected and its figure untouched.
    const bool known = index >= 0 && index < kHeroCount && figures[static_cast<std::size_t>(index)] && box && data &&
                       data->GetCharData(index) && box->GetStat(index);
    if (!known || !box->SetSelectedChar(index)) return false;
    for (const auto& figure : figures) {
        if (figure) figure->gameObject()->SetActive(false);
    }
    // Figure() looks the hero up by Global::selectedCharId, not by index, so this step relies on
    // that global already naming the new hero.
    EqiupManager* figure = Figure();
    Global::player = figure->gameObject();
    figure->ReturnRoot();
    if (heroStand) figure->ReturnParent(heroStand->transform());
    playerAnim = figure->animator;
    return true;
}

EqiupManager* LobbyManager::Figure() const {
    const int hero = Global::selectedCharId;
    return hero >= 0 && hero < kHeroCount ? figures[static_cast<std::size_t>(hero)].get() : nullptr;
}

// Companions

void LobbyManager::RideHorse() {
    SetActive(setter, false);
    for (const auto& horse : horses) SetActive(horse, false);
    // With four mounts, 0 to 3 are ridden if their horse object exists. Any other id, such as -1,
    // falls through to the waiting horse.
    const int ridden = Global::selectedVehicleID;
    if (ridden >= 0 && ridden < kMountCount && horses[static_cast<std::size_t>(ridden)]) {
        ShowRiddenHorse(ridden);
    } else {
        ShowWaitingHorse();
    }
    Dress();
}

void LobbyManager::ShowRiddenHorse(int ridden) {
    SetActive(petShopButton, false);
    setter = horses[static_cast<std::size_t>(ridden)];
    EqiupManager* figure = Figure();
    if (HeroFigure* body = figure ? figure->gameObject()->GetComponent<HeroFigure>() : nullptr) body->SeatOn(*setter);
    playerAnim = setter->GetComponent<engine::Animator>();
    // PlaceHorse enables the animator only for the horse in setter while isRiding is true, so both
    // are set before it is called.
    isRiding = true;
    PlaceHorse(*setter, playerPos);
}

void LobbyManager::ShowWaitingHorse() {
    if (setter) PlaceHorse(*setter, defaultPos);
    // PlaceHorse leaves its horse active, so the previous one has to be hidden after it is moved.
    SetActive(setter, false);
    SetActive(petShopButton, true);
    const auto best = BoxManager::Instance()->GetHighPricePet(kMountType);
    // The grade doubles as the index into horses. Grade 2 shows horses[2]; owning no mount, or a
    // grade of 4 or more, shows horses[0].
    const int shown = best && best->Grade >= 0 && best->Grade < kMountCount ? best->Grade : 0;
    setter = horses[static_cast<std::size_t>(shown)];
    isRiding = false;
    if (setter) PlaceHorse(*setter, defaultPos);
    if (EqiupManager* figure = Figure()) {
        playerAnim = figure->animator;
        figure->ReturnRoot();
    }
}

// A waiting horse stands still: its animator drives a rider it does not carry.
void LobbyManager::PlaceHorse(engine::GameObject& horse, engine::Vec2 position) {
    horse.transform().localPosition = position;
    if (auto* animator = horse.GetComponent<engine::Animator>()) animator->SetEnabled(isRiding && &horse == setter.get());
    horse.SetActive(false);
    horse.SetActive(true);
}

void LobbyManager::AccomPet() {
    if (!petSprite) return;
    const std::string sprite = SpritesList::Instance()->PetSprite(Global::selectedPet[0]);
    petSprite->sprite = sprite;
    // No sprite for the first pet slot means no pet to show. Hiding its object also makes JumpPet
    // ignore taps.
    if (petAnim) petAnim->gameObject()->SetActive(!sprite.empty());
}

void LobbyManager::JumpPet() {
    if (!petAnim || !petAnim->gameObject()->activeInHierarchy()) return;
    PlaySound(kJumpSound);
    petAnim->Play(kJump, 0, 0.0f);
}

void LobbyManager::ActionPlayer() {
    engine::Animator* animator = playerAnim.get();
    if (!animator || !animator->gameObject()->activeInHierarchy()) return;
    if (isRiding) {
        PlaySound(kSpellSound);
        animator->Play(kSkillMagic, kActionLayer, 0.0f);
        return;
    }
    PlaySound(kSwingSound);
    animator->Play(kAttackNormal, kActionLayer, 0.0f);
    // A new tap restarts the timer. Without this, a second tap 0.6 seconds into a swing would be
    // cut off after 0.4 seconds by the first tap's timer.
    StopRoutine(swingCo_);
    swingCo_ = StartRoutine(EndSwing(kSwingSeconds));
}

// The attack clip loops for the battle; in the lobby a tap is one swing.
engine::Routine LobbyManager::EndSwing(float seconds) {
    co_await engine::Seconds{seconds};
    // The animator is looked up after the wait, not captured before it, so one that has gone in
    // the meantime is skipped.
    if (engine::Animator* animator = playerAnim.get()) animator->Play("Empty", kActionLayer, 0.0f);
}
