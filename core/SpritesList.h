#pragma once
// The registry of shared item, pet and grade art that the inventory, pet and summon
// windows look pictures up in.
#include <array>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

// One item kind: its name and whether its pictures come in pairs (an armour's
// second picture is the pauldron pair).
struct SlotArray {
    std::string SlotName;
    bool hasSecondPicture = false;
};

class SpritesList : public engine::Behaviour {
public:
    static constexpr int kGradeCount = 6;
    static constexpr int kFirstPetIdx = 4;  // pets follow the four mounts in the pet table

    std::string defaultSlot;
    std::vector<SlotArray> Slot;  // by item kind (`Slot` of an item)
    std::array<std::string, kGradeCount> GradeRound;
    std::array<engine::Color, kGradeCount> GradeColor;
    std::array<std::string, kGradeCount> EggSprites;

    static SpritesList* Instance();

    // The item's picture set: the first picture, and the second when its kind has one;
    // empty for an unknown kind or a negative id.
    std::vector<std::string> ItemSprites(int slot, int id) const;
    // The picture of the pet with that `Idx`, at `Idx` - kFirstPetIdx; empty for a mount's `Idx`.
    std::string PetSprite(int petIdx) const;

    void Awake() override;

private:
    inline static engine::Ref<SpritesList> instance;
};
