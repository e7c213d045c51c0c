/*
 * Fills the slots from the front with the owned pets of one type, on enable and on request, and
 * skips the work while their number is unchanged.
 */
#include "pets/PetInvenPopup.h"

#include "core/BoxManager.h"

namespace {

constexpr int kAccompanyingPetType = 1;

}  // namespace

void PetInvenPopup::OnEnable() { Refresh(); }

void PetInvenPopup::Refresh() {
    const std::vector<Pet> pets = BoxManager::Instance()->GetPetListType(kAccompanyingPetType);
    const int count = static_cast<int>(pets.size());
    // The starting -1 equals no count, so the first call gets past this check.
    if (count == petLength) return;
    petLength = count;
    for (std::size_t i = 0; i < pets.size() && i < slots.size(); ++i) {
        slots[i]->Init(pets[i]);
        slots[i]->gameObject()->SetActive(true);
    }
}
