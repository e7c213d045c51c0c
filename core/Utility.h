#pragma once
// Stored dates: texts "yyyy-MM-dd HH:mm:ss" in local time.
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

struct Utility {
    // The empty text logs an error and stands for long ago (1900-01-01 00:00:00);
    // a text that is not a date gives DateTime::MinValue().
    static engine::DateTime ReturnDate(const std::string& date);
    // A missing text gives DateTime::MinValue().
    static engine::DateTime ReturnDate(const std::optional<std::string>& date);
    // True when today's calendar date is later than the stored one's; times of day play no part.
    static bool IsNewDay(engine::DateTime stored, engine::DateTime today);
};
