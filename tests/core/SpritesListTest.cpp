/*
 * Checks that sprite look-ups give the right picture names and that the names lead to art on disk.
 * Some tests compare names for chosen ids, others walk the equipment table of the game database or
 * the grade lists and look for each picture's file. A World is created before
 * SpritesList::Instance() is called, since the list lives on a game object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "core/SpritesList.h"
#include "engine/core/World.h"
#include "engine/db/Database.h"

namespace {

using Pictures = std::vector<std::string>;

// Sprite names carry neither folder root nor extension: "pets/pet_0" is looked for as
// art/pets/pet_0.svg under the data directory.
bool ArtExists(const std::string& sprite) {
    return std::filesystem::exists(std::string(DUSKHOLLOW_DATA_DIR) + "/art/" + sprite + ".svg");
}

TEST(SpritesListTest, ItemPictureSetsFollowKindAndIdWithThePauldronPairForArmour) {
    engine::World world;
    SpritesList* sprites = SpritesList::Instance();
    EXPECT_EQ(sprites->gameObject()->name, "ItemDataBaseInspector");
    // Kind 2 yields a pair, the second name being the first with "_2" added. Kinds without items
    // and negative ids give an empty set, so callers can ask about an empty slot without a check
    // of their own.
    const std::vector<std::tuple<int, int, Pictures>> cases = {
        {0, 35, {"items/slot0/item_35"}},
        {2, 4, {"items/slot2/item_4", "items/slot2/item_4_2"}},
        {7, 0, {"items/slot7/item_0"}},
        {1, 0, {}},  // no item has kind 1
        {8, 0, {}},  // past the last kind
        {-1, 0, {}},
        {3, -1, {}},  // an empty equipment slot
    };
    for (const auto& [slot, id, pictures] : cases)
        EXPECT_EQ(sprites->ItemSprites(slot, id), pictures) << slot << "/" << id;
}

// Row type for the query below; the names in Fields must match the selected columns.
struct ItemKey {
    int Slot = 0;
    int ID = 0;
    static constexpr auto Fields() {
        return std::tuple{engine::Field{"Slot", &ItemKey::Slot}, engine::Field{"ID", &ItemKey::ID}};
    }
};

TEST(SpritesListTest, EveryEquipmentRecordHasItsWholePictureSetDrawn) {
    engine::World world;
    engine::Database gameData;
    std::string error;
    ASSERT_TRUE(gameData.Open(std::string(DUSKHOLLOW_DATA_DIR) + "/gamedata.db", engine::OpenMode::ReadOnly, error))
        << error;
    const auto items = gameData.Query<ItemKey>("SELECT Slot, ID FROM Equipments");
    // Without this an empty table would let the loop pass with nothing checked.
    ASSERT_FALSE(items.empty());
    for (const ItemKey& item : items) {
        const Pictures pictures = SpritesList::Instance()->ItemSprites(item.Slot, item.ID);
        ASSERT_FALSE(pictures.empty()) << item.Slot << "/" << item.ID;
        for (const std::string& picture : pictures) EXPECT_TRUE(ArtExists(picture)) << picture;
    }
}

// Ids 0 to 3 are mounts, so the picture number is the id minus 4: id 22 gives pet_18, and id 3
// gives an empty name.
TEST(SpritesListTest, PetsAreLookedUpPastTheFourMounts) {
    engine::World world;
    SpritesList* sprites = SpritesList::Instance();
    EXPECT_EQ(sprites->PetSprite(4), "pets/pet_0");
    EXPECT_EQ(sprites->PetSprite(22), "pets/pet_18");
    EXPECT_EQ(sprites->PetSprite(3), "");
}

TEST(SpritesListTest, GradeFramesEggsAndTheDefaultSlotAreDrawnArt) {
    engine::World world;
    SpritesList* sprites = SpritesList::Instance();
    EXPECT_TRUE(ArtExists(sprites->defaultSlot)) << sprites->defaultSlot;
    for (int grade = 0; grade < SpritesList::kGradeCount; ++grade) {
        EXPECT_TRUE(ArtExists(sprites->GradeRound[grade])) << sprites->GradeRound[grade];
        EXPECT_TRUE(ArtExists(sprites->EggSprites[grade])) << sprites->EggSprites[grade];
    }
    EXPECT_EQ(sprites->GradeColor[5], engine::Color::FromHex("#ff4d5e"));
}

}  // namespace
