/*
 * Keeps the riding mark on one mount slot at a time through the shared rm, which checkRiding moves
 * when a slot is set up or enabled as the selected vehicle.
 */
#include "pets/HorseSlot.h"

#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "pets/PetPopup.h"

namespace {

std::string MountSprite(int idx) { return "pets/mount_" + std::to_string(idx); }

}  // namespace

void HorseSlot::Init(int index, PetPopup* popup) {
    Id = index;
    petPopup = popup;
    picture->sprite = MountSprite(index);
    checkRiding(Global::selectedVehicleID == Id);
}

void HorseSlot::OnEnable() { checkRiding(Global::selectedVehicleID == Id); }

void HorseSlot::checkRiding(bool b) {
    isRiding = b;
    if (b) {
        // The previous slot clears rm on its way out, so rm is set to this slot only afterwards.
        if (HorseSlot* previous = rm.get(); previous && previous != this) previous->checkRiding(false);
        rm = this;
        ridingMark->SetActive(true);
        return;
    }
    // A slot that is not ridden must leave rm alone while it points to another.
    if (rm.get() == this) rm.reset();
    ridingMark->SetActive(false);
}

void HorseSlot::OpenPopup() {
    SoundManager::Instance()->PlaySFX(Global::SelectSFXId);
    const auto mount = BoxManager::Instance()->GetPet(Id);
    if (!mount || !petPopup) return;
    petPopup->Show(*mount, {picture->sprite}, nullptr);
}
