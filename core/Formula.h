#pragma once
// Small shared helpers for chances, countdown texts and Korean particles.
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

struct Formula {
    // A chance in percent (6 means 6 %): 100 or more always passes, 0 or less never.
    static bool PercentageResult(float percentage);
    // "mm:ss", or "h:mm:ss" once there are hours; spans of a day or more count
    // all their hours ("26:03:04"), negative spans show "00:00".
    static std::string SetTimer(engine::TimeSpan ts);
    // checkWord + firstVal when its last syllable has a final consonant, + secondVal
    // when it has none; a word not ending in a Hangul syllable comes back as it is.
    static std::string GetCompleteWord(std::string_view checkWord, std::string_view firstVal,
                                       std::string_view secondVal);
};
