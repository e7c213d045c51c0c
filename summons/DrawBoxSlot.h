#pragma once
// One result tile of the draw box: an item, an egg or a pet, with its grade frame,
// grade name in the grade colour, name, and the star of the two highest grades.
#include <array>

#include "core/UiFactory.h"
#include "core/records/EquipStat.h"
#include "core/records/Pet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class DrawBoxSlot : public engine::Behaviour {
public:
    static constexpr int kStarFromGrade = 4;

    engine::Ref<engine::Image> gradeFrame;
    // The single picture, then the pair a second picture is shown as.
    std::array<engine::Ref<engine::Image>, 3> pictures;
    engine::ObjectHandle star;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> gradeText;

    void changeSprites(const EquipStat& equip);
    // An egg of the grade.
    void changeSprites(int grade);
    void changeSprites(const Pet& pet);

    // Built hidden.
    static DrawBoxSlot* Create(engine::RectTransform& parent, const std::string& name, const UiRect& rect);

private:
    void ShowGrade(int grade);
    void ShowPictures(const std::vector<std::string>& sprites);
};
