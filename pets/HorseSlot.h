#pragma once
// One mount in the inventory window's mount tab: its picture, the riding mark (shown on
// the ridden mount only) and the button that opens the companion popup for it.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class PetPopup;

class HorseSlot : public engine::Behaviour {
public:
    int Id = 0;  // the mount's Idx
    engine::Ref<engine::Image> picture;
    engine::ObjectHandle ridingMark;
    engine::Ref<engine::Button> button;
    engine::Ref<PetPopup> petPopup;
    bool isRiding = false;
    // The slot whose riding mark shows.
    inline static engine::Ref<HorseSlot> rm;

    void Init(int index, PetPopup* popup);
    void OnEnable() override;
    void checkRiding(bool b);
    void OpenPopup();
};
