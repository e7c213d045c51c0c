#pragma once
// The instant-open control of a pass track: it sits under the first step not yet
// open and opens that step for jewels.
#include "engine/scene/GameObject.h"

class PassPopup;

class PassinstantOpen : public engine::Behaviour {
public:
    int category = 0;
    int idx = 0;
    engine::Ref<PassPopup> popup;

    void ShowAlert();
    void InstantOpen();
    // Places the control under step `index`.
    void Move(int index);
};
