/*
 * Fills the shared art tables in Awake and builds picture names from item kind, item id or pet
 * index. The lookups only join strings and load nothing, so a returned name does not prove that
 * the picture exists. ItemSprites relies on the Slot table, which is empty until Awake has run,
 * and then returns nothing for every kind.
 */
#include "core/SpritesList.h"

#include "engine/scene/Singleton.h"

namespace {

// By item kind; no item has kind 1 or 6.
const std::vector<SlotArray> kItemKinds = {
    {.SlotName = "손 장비"},
    {},
    {.SlotName = "갑옷", .hasSecondPicture = true},
    {.SlotName = "투구"},
    {.SlotName = "장갑"},
    {.SlotName = "반지"},
    {},
    {.SlotName = "목걸이"},
};

// The grade colours the art and the UI share.
constexpr std::array<engine::Color, SpritesList::kGradeCount> kGradeColors = {
    engine::Color::FromBytes(0x9a, 0xa3, 0xad), engine::Color::FromBytes(0x4f, 0xb3, 0xff),
    engine::Color::FromBytes(0xb3, 0x6b, 0xff), engine::Color::FromBytes(0xff, 0xd2, 0x3f),
    engine::Color::FromBytes(0xff, 0x8a, 0x3d), engine::Color::FromBytes(0xff, 0x4d, 0x5e),
};

std::string ItemPicture(int slot, int id) {
    return "items/slot" + std::to_string(slot) + "/item_" + std::to_string(id);
}

}  // namespace

SpritesList* SpritesList::Instance() { return engine::SingletonInstance(instance, "ItemDataBaseInspector"); }

void SpritesList::Awake() {
    defaultSlot = "ui/frame_grade_0";
    Slot = kItemKinds;
    GradeColor = kGradeColors;
    for (int grade = 0; grade < kGradeCount; ++grade) {
        GradeRound[grade] = "ui/frame_grade_" + std::to_string(grade);
        EggSprites[grade] = "pets/egg_" + std::to_string(grade);
    }
}

// Kinds 1 and 6 are refused through their empty SlotName. For example, kind 2 with id 5 gives
// "items/slot2/item_5" and "items/slot2/item_5_2", while kind 3 gives one name only.
std::vector<std::string> SpritesList::ItemSprites(int slot, int id) const {
    if (slot < 0 || slot >= static_cast<int>(Slot.size()) || Slot[slot].SlotName.empty() || id < 0) return {};
    std::vector<std::string> pictures{ItemPicture(slot, id)};
    if (Slot[slot].hasSecondPicture) pictures.push_back(pictures.front() + "_2");
    return pictures;
}

std::string SpritesList::PetSprite(int petIdx) const {
    if (petIdx < kFirstPetIdx) return {};
    // Picture numbers start at 0, so index 4 gives "pets/pet_0" and index 6 gives "pets/pet_2".
    return "pets/pet_" + std::to_string(petIdx - kFirstPetIdx);
}
