/*
 * Turns a press on an egg grade into a question and, once confirmed, into an action. Selected
 * picks the question by quantity, and AskWithButton ties the answer to StartHatch or
 * ShowSummonPopup, which go back to the manager to close the egg window. Init must have run first,
 * since it supplies that manager.
 */
#include "pets/EggSlot.h"

#include "core/Global.h"
#include "core/SoundManager.h"
#include "core/SpritesList.h"
#include "engine/text/NumberFormat.h"
#include "pets/EggInvenManager.h"
#include "pets/HatchIncubator.h"
#include "pets/PetSettings.h"
#include "summons/SummonSettings.h"

namespace P = pet_settings;

void EggSlot::Init(EggInvenManager* inven, int count) {
    eggInven = inven;
    quantity = count;
    quantityText->text = engine::CsFormat(P::kQuantityFormat, quantity);
}

void EggSlot::AskWithButton(const std::string& title, const std::string& text, const std::string& button,
                            void (EggSlot::*action)()) {
    const std::string icon = SpritesList::Instance()->EggSprites[static_cast<std::size_t>(grade)];
    infoPopup->EventAlert(icon, title, text, button, "");
    // Listeners from an earlier question must go, or one press would also run the old action.
    infoPopup->eventButton->onClick.RemoveAllListeners();
    infoPopup->eventButton->onClick.AddListener([this, action] {
        infoPopup->ClickedOK();
        (this->*action)();
    });
}

void EggSlot::Selected() {
    SoundManager::Instance()->PlaySFX(Global::SelectSFXId);
    if (quantity <= 0) {
        AskWithButton(std::string(P::kNoEggTitle), std::string(P::kNoEggText), std::string(P::kNoEggButton),
                      &EggSlot::ShowSummonPopup);
        return;
    }
    AskWithButton(std::string(P::kChosenTitle),
                  std::string(summon_settings::kGradeNames[static_cast<std::size_t>(grade)]) +
                      std::string(P::kChosenText),
                  std::string(P::kHatch), &EggSlot::StartHatch);
}

void EggSlot::StartHatch() {
    if (quantity <= 0) return;
    HatchIncubator* target = eggInven->incubator.get();
    if (!target) return;
    // The save has the last word: the shown quantity drops only when PutOnEgg accepted the egg,
    // for example from 3 to 2, while the window closes either way.
    if (target->PutOnEgg(grade)) {
        quantity -= 1;
        quantityText->text = engine::CsFormat(P::kQuantityFormat, quantity);
    }
    eggInven->Close();
}

void EggSlot::ShowSummonPopup() {
    eggInven->Close();
    if (engine::GameObject* summon = eggInven->summonWindow.get()) summon->SetActive(true);
}
