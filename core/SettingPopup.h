#pragma once
// The settings window: music, effects, vibration, summon effects and the joystick.
// Each change is stored in the save at once; the joystick and effect settings are
// mirrored in Global for the battle and the summons.
#include "core/JoystickPreview.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class SettingPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Text> bgmText;
    engine::Ref<engine::Text> soundText;
    engine::Ref<engine::Text> joyPosText;
    engine::Ref<engine::Text> joySizeText;
    engine::Ref<engine::Text> vibText;
    engine::Ref<engine::Text> skipdrawEfectText;
    engine::ObjectHandle joystickSettingPopup;
    engine::Ref<JoystickPreview> joyStickController;  // may be empty

    void BGMOnOff();
    void SoundOnOff();
    void VibrateOnOff();
    void SkipDrawEffectOnOff();
    void JoystickPosSetting();
    void JoystickSizeSetting();
    void OpenJoySetting(bool Open);

    // Opening the window shows the stored values.
    void OnEnable() override;
};
