#pragma once
// The pet list of the pet window: a hundred places made once, filled with the owned
// accompanying pets again whenever their number has changed.
#include <vector>

#include "engine/scene/GameObject.h"
#include "pets/PetSlot.h"

class PetInvenPopup : public engine::Behaviour {
public:
    std::vector<engine::Ref<PetSlot>> slots;
    int petLength = -1;  // the owned pets the slots were filled for; -1 before the first fill

    void OnEnable() override;
    // Fills the slots again when the number of owned pets changed.
    void Refresh();
};
