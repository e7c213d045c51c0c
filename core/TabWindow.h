#pragma once
#include "engine/scene/Behaviour.h"

// A window with tabs that an alert's confirm can open at one of them (the shop).
class TabWindow : public engine::Behaviour {
public:
    virtual void TapColorChange(int id) = 0;
};
