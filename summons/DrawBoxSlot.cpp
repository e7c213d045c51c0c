/*
 * Fills one result tile from an item, an egg grade or a pet. The three changeSprites overloads
 * take the same path: ShowGrade sets the frame, grade name, colour and star, then the name is
 * written and ShowPictures receives a list of sprites. Create has to come first, since the other
 * methods write through the references it stores.
 */
#include "summons/DrawBoxSlot.h"

#include <string>
#include <vector>

#include "core/SpritesList.h"
#include "summons/SummonSettings.h"

namespace S = summon_settings;

namespace {

// Guards the lookups by grade in the sprite and name tables; a grade outside them gets the default
// frame and empty texts instead of an index past the end.
bool KnownGrade(int grade) { return grade >= 0 && grade < S::kGradeCount; }

}  // namespace

void DrawBoxSlot::ShowGrade(int grade) {
    const SpritesList* sprites = SpritesList::Instance();
    const bool known = KnownGrade(grade);
    gradeFrame->sprite = known ? sprites->GradeRound[static_cast<std::size_t>(grade)] : sprites->defaultSlot;
    gradeText->text = known ? std::string(S::kGradeNames[static_cast<std::size_t>(grade)]) : std::string();
    gradeText->color = known ? sprites->GradeColor[static_cast<std::size_t>(grade)] : engine::Color::White();
    star->SetActive(grade >= kStarFromGrade);
}

// A second picture (an armour's pauldrons) is shown on both sides of the first.
void DrawBoxSlot::ShowPictures(const std::vector<std::string>& sprites) {
    // With no sprite all three pictures are hidden, with one only the first shows. Visibility is
    // set in either case, so the side pictures of an earlier armour do not stay up when the tile
    // is filled again.
    const bool pair = sprites.size() > 1;
    pictures[0]->gameObject()->SetActive(!sprites.empty());
    if (!sprites.empty()) pictures[0]->sprite = sprites[0];
    for (std::size_t side = 1; side < pictures.size(); ++side) {
        pictures[side]->gameObject()->SetActive(pair);
        if (pair) pictures[side]->sprite = sprites[1];
    }
}

void DrawBoxSlot::changeSprites(const EquipStat& equip) {
    ShowGrade(equip.Grade);
    nameText->text = equip.Name;
    ShowPictures(SpritesList::Instance()->ItemSprites(equip.Slot, equip.ID));
}

// A plain number selects this overload and is read as an egg's grade, which alone decides name and
// picture.
void DrawBoxSlot::changeSprites(int grade) {
    ShowGrade(grade);
    const bool known = KnownGrade(grade);
    nameText->text = known ? std::string(S::kEggNames[static_cast<std::size_t>(grade)]) : std::string();
    ShowPictures(known ? std::vector<std::string>{SpritesList::Instance()->EggSprites[static_cast<std::size_t>(grade)]}
                       : std::vector<std::string>{});
}

void DrawBoxSlot::changeSprites(const Pet& pet) {
    ShowGrade(pet.Grade);
    nameText->text = pet.Name;
    const std::string picture = SpritesList::Instance()->PetSprite(pet.Idx);
    // An empty path becomes an empty list, not a list with one empty entry, so the picture is
    // switched off.
    ShowPictures(picture.empty() ? std::vector<std::string>{} : std::vector<std::string>{picture});
}

DrawBoxSlot* DrawBoxSlot::Create(engine::RectTransform& parent, const std::string& name, const UiRect& rect) {
    engine::RectTransform* root = UiFactory::CreateRect(name, parent, rect);
    auto* slot = root->gameObject()->AddComponent<DrawBoxSlot>();
    UiFactory::CreateImage("Back", *root, kStretch, {.sprite = S::kCardBackSprite});
    slot->gradeFrame = UiFactory::CreateImage("Frame", *root, S::kTileFrameRect, {.sprite = "ui/frame_grade_0"});
    // The pictures and the star hang below the frame, so it has to exist before them. ShowPictures
    // relies on index 0 being the middle picture and 1 and 2 the sides.
    engine::RectTransform& frame = slot->gradeFrame->rectTransform();
    slot->pictures[0] = UiFactory::CreateImage("Picture", frame, S::kTilePictureRect, {.preserveAspect = true});
    slot->pictures[1] = UiFactory::CreateImage("PictureLeft", frame, S::kTileSecondLeftRect, {.preserveAspect = true});
    slot->pictures[2] = UiFactory::CreateImage("PictureRight", frame, S::kTileSecondRightRect, {.preserveAspect = true});
    slot->star = UiFactory::CreateImage("Star", frame, S::kTileStarRect, {.sprite = S::kStarSprite})->gameObject();
    slot->gradeText = UiFactory::CreateText("Grade", *root, S::kTileGradeRect, "", S::kTileGradeStyle);
    slot->nameText = UiFactory::CreateText("Name", *root, S::kTileNameRect, "", S::kTileNameStyle);
    // changeSprites does not switch the tile on, so whoever fills it also has to activate it.
    root->gameObject()->SetActive(false);
    return slot;
}
