/*
 * Fills the popup for one pet or mount and carries out its action button. Show keeps a copy of the
 * record, picks the wording and wires the button to Ride or Accom. Both store the switch first and
 * touch Global, the texts, the marks and the lobby after the commit, so a failed store leaves the
 * display as it was.
 */
#include "pets/PetPopup.h"

#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/SpritesList.h"
#include "engine/db/Transaction.h"
#include "engine/text/NumberFormat.h"
#include "lobby/LobbyManager.h"
#include "pets/PetSettings.h"
#include "pets/PetSlot.h"
#include "pets/PetStatLine.h"
#include "summons/SummonSettings.h"

namespace P = pet_settings;

namespace {

constexpr int kPetType = 1;

void PlaySound(int id) { SoundManager::Instance()->PlaySFX(id); }

}  // namespace

void PetPopup::Show(const Pet& shown, const std::vector<std::string>& images, PetSlot* slot) {
    statText->text.clear();
    pet = shown;
    if (slot) petSlot = slot;
    nameText->text = shown.Name;
    const bool mount = shown.Type == kMountType;
    levelText->gameObject()->SetActive(!mount);
    gradeText->gameObject()->SetActive(!mount);
    if (mount) {
        // A mount has no place in the pet list, so the slot of an earlier pet is dropped and Accom
        // has nothing to act on.
        petSlot.reset();
        actionText->text = std::string(Global::selectedVehicleID == shown.Idx ? P::kDismount : P::kRide);
    } else {
        // Clamped because it indexes the sprite, name and colour tables: a grade of 9 reads entry
        // 5.
        const auto grade = static_cast<std::size_t>(std::clamp(shown.Grade, 0, P::kGradeCount - 1));
        levelText->text = engine::CsFormat(P::kLevelFormat, shown.Level);
        gradeFrame->sprite = SpritesList::Instance()->GradeRound[grade];
        gradeText->text = std::string(summon_settings::kGradeNames[grade]);
        gradeText->color = SpritesList::Instance()->GradeColor[grade];
        // Pets are told apart by index and grade together, so both must match.
        const bool accompanying = Global::selectedPet[0] == shown.Idx && Global::selectedPet[1] == shown.Grade;
        actionText->text = std::string(accompanying ? P::kRelease : P::kAccompany);
    }
    // The button outlives a single Show; without this, a second opening would add a second
    // listener and one click would switch twice.
    actionButton->onClick.RemoveAllListeners();
    actionButton->onClick.AddListener([this, mount] {
        if (mount) {
            Ride();
        } else {
            Accom();
        }
    });
    StatInfo(shown.Stat, shown.Value);
    // PetSlot passes one image, so pictures[0] shows and the other two are hidden; images past the
    // third are ignored.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i]->gameObject()->SetActive(i < images.size());
        if (i < images.size()) pictures[i]->sprite = images[i];
    }
    gameObject()->SetActive(true);
}

void PetPopup::StatInfo(int stat, float value) { statText->text = PetStatLine::Popup(stat, value); }

bool PetPopup::StoreRide(int idx, bool ride) {
    BoxManager* box = BoxManager::Instance();
    engine::Transaction transaction(box->Db());
    if (!transaction.IsActive()) return false;
    // Going from mount 2 to mount 3 clears 2 and then sets 3. When getting off 2, the ridden mount
    // is idx itself, so this step is skipped and the write below does the work.
    if (const auto ridden = box->AccomPet(kMountType, 1); ridden && ridden->Idx != idx) {
        if (!box->SetAccomPet(ridden->Idx, 0)) return false;
    }
    if (!box->SetAccomPet(idx, ride ? 1 : 0)) return false;
    return transaction.Commit();
}

bool PetPopup::StoreAccompany(int idx, int grade, bool accompany) {
    BoxManager* box = BoxManager::Instance();
    engine::Transaction transaction(box->Db());
    if (!transaction.IsActive()) return false;
    // The pet taken along so far is cleared in both cases; for a release that is the whole change.
    if (const auto accompanying = box->AccomPet(kPetType, 1)) {
        box->SetAccomPet(accompanying->Idx, accompanying->Grade, 0);
    }
    if (accompany) box->SetAccomPet(idx, grade, 1);
    return transaction.Commit();
}

void PetPopup::Ride() {
    if (!pet) return;
    const bool dismount = Global::selectedVehicleID == pet->Idx;
    if (!StoreRide(pet->Idx, !dismount)) return;
    PlaySound(dismount ? P::kLeaveSound : P::kAccompanySound);
    Global::selectedVehicleID = dismount ? -1 : pet->Idx;
    actionText->text = std::string(dismount ? P::kRide : P::kDismount);
    // Runs after Global is updated, because the riding marks are compared with selectedVehicleID.
    AfterRideChange();
}

void PetPopup::AfterRideChange() {
    if (rideChanged) rideChanged();
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->RideHorse();
}

void PetPopup::Accom() {
    PetSlot* slot = petSlot.get();
    if (!pet || !slot) return;
    const bool release = slot->IsAccompanying();
    if (!StoreAccompany(pet->Idx, pet->Grade, !release)) return;
    PlaySound(release ? P::kLeaveSound : P::kAccompanySound);
    if (release) {
        Global::selectedPet = {-1, -1};
        slot->RemoveMark();
        actionText->text = std::string(P::kAccompany);
    } else {
        Global::selectedPet = {pet->Idx, pet->Grade};
        slot->ChangeMark();
        actionText->text = std::string(P::kRelease);
    }
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->AccomPet();
}

void PetPopup::Close() {
    PlaySound(Global::CancelSFXId);
    gameObject()->SetActive(false);
}
