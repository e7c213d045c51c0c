/*
 * Hands each grade's slot its egg count whenever the window is enabled, and remembers which
 * incubator asked so that a slot can put its egg there.
 */
#include "pets/EggInvenManager.h"

#include "core/BoxManager.h"
#include "core/Global.h"
#include "core/SoundManager.h"
#include "pets/HatchIncubator.h"

void EggInvenManager::OnEnable() {
    BoxManager* box = BoxManager::Instance();
    for (int grade = 0; grade < kGradeCount; ++grade) {
        const auto eggs = box->GetEgg(grade);
        // A grade without a record counts as zero eggs.
        eggSlots[static_cast<std::size_t>(grade)]->Init(this, eggs ? eggs->Quantity : 0);
    }
}

void EggInvenManager::LoadEgg(HatchIncubator* target) {
    // Set before activation, so the slots have their target once the window shows.
    incubator = target;
    gameObject()->SetActive(true);
}

void EggInvenManager::ShowPetEffectInfo(bool show) {
    SoundManager::Instance()->PlaySFX(show ? Global::SelectSFXId : Global::CancelSFXId);
    if (petEffectInfo) petEffectInfo->SetActive(show);
}

void EggInvenManager::Close() {
    if (petEffectInfo) petEffectInfo->SetActive(false);
    gameObject()->SetActive(false);
}
