/*
 * Stores the player's options as plain ints, eleven columns that Fields() maps by name. A record
 * built in code has 0 in each of them until it is filled, so it describes a player with everything
 * at 0, not a set of chosen defaults.
 */
#pragma once
// Player settings, save row 1.
#include <tuple>

#include "engine/db/RecordMapping.h"

struct GameSetting {
    int BGM = 0;
    int SFX = 0;
    int JoyStickPos = 0;
    int JoyStickSize = 0;
    int Vibrate = 0;
    int SkipDrawEffect = 0;
    // Accessibility, 0 as the game always was.
    int ScreenShakeOff = 0;
    int ReducedFlash = 0;
    // Named for the off state: 0 keeps the numbers showing, so reading it as an "on" flag would
    // invert the setting.
    int DamageNumbersOff = 0;
    int LargeText = 0;
    int SafeOutline = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"BGM", &GameSetting::BGM},
            Field{"SFX", &GameSetting::SFX},
            Field{"JoyStickPos", &GameSetting::JoyStickPos},
            Field{"JoyStickSize", &GameSetting::JoyStickSize},
            Field{"Vibrate", &GameSetting::Vibrate},
            Field{"SkipDrawEffect", &GameSetting::SkipDrawEffect},
            Field{"ScreenShakeOff", &GameSetting::ScreenShakeOff},
            Field{"ReducedFlash", &GameSetting::ReducedFlash},
            Field{"DamageNumbersOff", &GameSetting::DamageNumbersOff},
            Field{"LargeText", &GameSetting::LargeText},
            Field{"SafeOutline", &GameSetting::SafeOutline}};
    }
};
