#pragma once
// One place of the pet list: an owned pet with its level, count, grade and the mark of
// the pet that accompanies the hero. Only one accompany mark shows at a time.
#include <optional>

#include "core/AlertPopup.h"
#include "core/records/Pet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PetPopup;

class PetSlot : public engine::Behaviour {
public:
    std::optional<Pet> pet;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<engine::Text> gradeText;
    engine::Ref<engine::Image> gradeFrame;
    engine::ObjectHandle accomMark;
    engine::Ref<PetPopup> petPopup;
    engine::Ref<AlertPopup> infoPopup;
    // The one accompany mark currently shown.
    inline static engine::ObjectHandle shownMark;

    void Init(const Pet& shown);
    void OnEnable() override;
    void Clicked();
    // Shows this slot's mark as the only one.
    void ChangeMark();
    void RemoveMark();
    bool IsAccompanying() const;
};
