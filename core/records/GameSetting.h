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

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{
            Field{"BGM", &GameSetting::BGM},
            Field{"SFX", &GameSetting::SFX},
            Field{"JoyStickPos", &GameSetting::JoyStickPos},
            Field{"JoyStickSize", &GameSetting::JoyStickSize},
            Field{"Vibrate", &GameSetting::Vibrate},
            Field{"SkipDrawEffect", &GameSetting::SkipDrawEffect}};
    }
};
