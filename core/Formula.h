#pragma once
// Small shared helpers for chances, countdown texts and Korean particles.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"

#include "engine/time/TimeSpan.h"

namespace engine {
class Image;
}

struct Formula {
    // A chance in percent (6 means 6 %): 100 or more always passes, 0 or less never.
    static bool PercentageResult(float percentage);
    // "mm:ss", or "h:mm:ss" once there are hours; spans of a day or more count
    // all their hours ("26:03:04"), negative spans show "00:00".
    static std::string SetTimer(engine::TimeSpan ts);
    // Shows images[0] with sprites[0] at its natural size times `multiply`; with a
    // second sprite, images[1] and images[2] show it too, else they are hidden.
    static void SetSprite(const std::vector<engine::Ref<engine::Image>>& images,
                          const std::vector<std::string>& sprites, float multiply);
    // checkWord + firstVal when its last syllable has a final consonant, + secondVal
    // when it has none; a word not ending in a Hangul syllable comes back as it is.
    static std::string GetCompleteWord(std::string_view checkWord, std::string_view firstVal,
                                       std::string_view secondVal);
};
