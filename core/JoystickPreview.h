#pragma once
#include "engine/scene/Behaviour.h"

// What the window needs of the joystick preview; the battle's stick provides it.
class JoystickPreview : public engine::Behaviour {
public:
    // Takes the size in Global::JoystickSize.
    virtual void SettingJoy() = 0;
};
