#pragma once
// The egg choice of the pet window: one slot per grade with the eggs owned, for the
// incubator that asked; with no egg of a grade it leads to the summon window instead.
#include <array>

#include "engine/scene/GameObject.h"
#include "pets/EggSlot.h"

class HatchIncubator;

class EggInvenManager : public engine::Behaviour {
public:
    static constexpr int kGradeCount = 6;

    engine::Ref<HatchIncubator> incubator;
    std::array<engine::Ref<EggSlot>, kGradeCount> eggSlots;  // index = grade
    engine::ObjectHandle petEffectInfo;
    engine::ObjectHandle summonWindow;  // opened when a grade has no egg

    void OnEnable() override;
    void LoadEgg(HatchIncubator* target);
    void ShowPetEffectInfo(bool show);
    void Close();
};
