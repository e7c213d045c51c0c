#pragma once
// A local civil date and time to the second, from 0001-01-01 00:00:00 to
// 9999-12-31 23:59:59. Arithmetic saturates at both ends.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace engine {

class DateTime {
public:
    constexpr DateTime() = default;
    // The parts must form a valid date and time (see IsValid).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static bool IsValid(int year, int month, int day, int hour, int minute, int second);
    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    // Accepts exactly "yyyy-MM-dd HH:mm:ss".
    static std::optional<DateTime> Parse(std::string_view text);
    static DateTime FromSystemLocalTime();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Midnight at the start of the same day.
    DateTime Date() const;

    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddMinutes(std::int64_t minutes) const;
    DateTime AddDays(std::int64_t days) const;

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

    constexpr auto operator<=>(const DateTime&) const = default;
    TimeSpan operator-(const DateTime& earlier) const;

private:
    struct CivilDate {
        int year;
        int month;
        int day;
    };

    static DateTime FromSeconds(std::int64_t secondsSinceMin);
    CivilDate Civil() const;
    int SecondOfDay() const;

    std::int64_t secondsSinceMin_ = 0;
};

}  // namespace engine
