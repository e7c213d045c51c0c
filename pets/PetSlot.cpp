/*
 * Shows one owned pet, keeps its count current and marks it while it accompanies the hero. Init
 * fills the parts from a record, OnEnable catches up with what changed while the slot was hidden,
 * and Clicked hands the pet to the popup, which calls ChangeMark or RemoveMark back. The static
 * shownMark links the slots, so a newly marked slot can switch off the former mark.
 */
#include "pets/PetSlot.h"

#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/SpritesList.h"
#include "engine/text/NumberFormat.h"
#include "pets/PetPopup.h"
#include "pets/PetSettings.h"
#include "summons/SummonSettings.h"

namespace P = pet_settings;

void PetSlot::Init(const Pet& shown) {
    pet = shown;
    const SpritesList* sprites = SpritesList::Instance();
    // An unknown grade borrows entry 0 for frame and colour, because the tables need a valid
    // index, but shows no name.
    const bool known = shown.Grade >= 0 && shown.Grade < P::kGradeCount;
    const auto grade = static_cast<std::size_t>(known ? shown.Grade : 0);
    picture->sprite = sprites->PetSprite(shown.Idx);
    picture->gameObject()->SetActive(true);
    levelText->text = engine::CsFormat(P::kLevelFormat, shown.Level);
    quantityText->text = engine::CsFormat(P::kSlotQuantityFormat, shown.Quantity);
    gradeText->text = known ? std::string(summon_settings::kGradeNames[grade]) : std::string();
    gradeText->color = sprites->GradeColor[grade];
    gradeFrame->sprite = sprites->GradeRound[grade];
    accomMark->SetActive(shown.Accom == 1);
}

bool PetSlot::IsAccompanying() const {
    return pet && Global::selectedPet[0] == pet->Idx && Global::selectedPet[1] == pet->Grade;
}

void PetSlot::OnEnable() {
    if (!pet) return;
    // A pet that is no longer stored keeps its last count.
    if (const auto stored = BoxManager::Instance()->GetPet(pet->Idx, pet->Grade);
        stored && stored->Quantity != pet->Quantity) {
        pet->Quantity = stored->Quantity;
        quantityText->text = engine::CsFormat(P::kSlotQuantityFormat, pet->Quantity);
    }
    if (IsAccompanying()) {
        ChangeMark();
    } else {
        accomMark->SetActive(false);
    }
}

void PetSlot::Clicked() {
    SoundManager::Instance()->PlaySFX(Global::SelectSFXId);
    if (!pet) {
        infoPopup->Alert(std::string(P::kEmptySlotTitle), std::string(P::kEmptySlotText), nullptr, true);
        return;
    }
    // The slot passes itself so that Accom can move the mark.
    petPopup->Show(*pet, {picture->sprite}, this);
}

void PetSlot::ChangeMark() {
    if (engine::GameObject* previous = shownMark.get(); previous && previous != accomMark.get()) {
        previous->SetActive(false);
    }
    accomMark->SetActive(true);
    shownMark = accomMark;
}

void PetSlot::RemoveMark() {
    accomMark->SetActive(false);
    // If another slot's mark is the registered one, it stays registered.
    if (shownMark == accomMark.get()) shownMark.reset();
}
