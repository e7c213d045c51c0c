/*
 * Stores a moment as whole seconds since 0001-01-01 00:00:00 and converts to and from calendar
 * parts only at the edges. The constructor turns parts into days through DaysFromCivil, and Civil
 * runs the same calculation backwards for the getters and ToString. Shifts clamp their count in
 * ShiftInSeconds and their result in FromSeconds, so arithmetic stops at the ends of the calendar.
 * Parse checks shape, digits and ranges before it constructs anything.
 */
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <ctime>

namespace engine {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's method).
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // Years run from March here, so a leap day falls at the end of its year; January and February
    // belong to the year before.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // With March as month 0 the formula yields the days before each month: 0 for March, 31 for
    // April, 306 for January.
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the day number of 1970-01-01 counted from 0000-03-01: era 4 gives 584388, the day
    // within it 135080, and together they cancel to 0.
    return era * 146097 + dayOfEra - 719468;
}

constexpr std::int64_t kDaysBeforeMin = DaysFromCivil(1, 1, 1);
constexpr std::int64_t kMaxSeconds = (DaysFromCivil(9999, 12, 31) - kDaysBeforeMin + 1) * kSecondsPerDay - 1;

// A shift of count units in seconds; beyond the whole calendar it saturates anyway,
// so clamping first keeps the product from wrapping.
std::int64_t ShiftInSeconds(std::int64_t count, std::int64_t unitSeconds) {
    // For days this is 3652058 + 1, one more than fits, so a clamped shift still passes either end
    // from any start and FromSeconds can saturate it.
    const std::int64_t limit = kMaxSeconds / unitSeconds + 1;
    return std::clamp(count, -limit, limit) * unitSeconds;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table directly, so it must already be 1 to 12.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads a fixed-width run of digits; nullopt if any character is not a digit.
std::optional<int> ReadDigits(std::string_view text, std::size_t offset, std::size_t count) {
    int value = 0;
    // There is no length check; the caller guarantees that offset + count lies within the text.
    for (std::size_t i = offset; i < offset + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Builds with NDEBUG drop this check, so callers must bring valid parts, as Parse does by
    // calling IsValid first.
    assert(IsValid(year, month, day, hour, minute, second));
    const std::int64_t days = DaysFromCivil(year, month, day) - kDaysBeforeMin;
    secondsSinceMin_ = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before the day, because DaysInMonth may only be asked about months 1 to
    // 12.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60;
}

DateTime DateTime::MaxValue() {
    return FromSeconds(kMaxSeconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    // The equal length is what allows the fixed offsets below. A '0' in the shape leaves its
    // character to ReadDigits; the separators must match exactly.
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
    }
    const auto year = ReadDigits(text, 0, 4);
    const auto month = ReadDigits(text, 5, 2);
    const auto day = ReadDigits(text, 8, 2);
    const auto hour = ReadDigits(text, 11, 2);
    const auto minute = ReadDigits(text, 14, 2);
    const auto second = ReadDigits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // Well-shaped text can still name no real day: "2023-02-29 00:00:00" gets this far and is
    // refused here.
    if (!IsValid(*year, *month, *day, *hour, *minute, *second)) return std::nullopt;
    return DateTime(*year, *month, *day, *hour, *minute, *second);
}

DateTime DateTime::FromSystemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second reads as the last ordinary second of its minute.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, std::min(local.tm_sec, 59));
}

DateTime::CivilDate DateTime::Civil() const {
    // Days from 0000-03-01. The earliest date gives 306, so the value is never negative and plain
    // division is enough, unlike in DaysFromCivil.
    const std::int64_t days = secondsSinceMin_ / kSecondsPerDay + kDaysBeforeMin + 719468;
    const std::int64_t era = days / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last day of an era, 146096, becomes
    // 146096 - 100 + 4 - 1 = 145999 and so year 399, not 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverse of the month formula in DaysFromCivil: day 306 gives month 10, which is January, and
    // the year then moves on by one.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    return {year, month, day};
}

int DateTime::SecondOfDay() const {
    return static_cast<int>(secondsSinceMin_ % kSecondsPerDay);
}

int DateTime::Year() const { return Civil().year; }
int DateTime::Month() const { return Civil().month; }
int DateTime::Day() const { return Civil().day; }
// At 13:45:10 the second of the day is 49510: 49510 / 3600 = 13, 49510 / 60 % 60 = 45 and 49510 %
// 60 = 10.
int DateTime::Hour() const { return SecondOfDay() / 3600; }
int DateTime::Minute() const { return SecondOfDay() / 60 % 60; }
int DateTime::Second() const { return SecondOfDay() % 60; }

DateTime DateTime::Date() const {
    return FromSeconds(secondsSinceMin_ - SecondOfDay());
}

DateTime DateTime::FromSeconds(std::int64_t secondsSinceMin) {
    DateTime result;
    // Keeps stored seconds within 0 to kMaxSeconds, which Civil and SecondOfDay rely on.
    result.secondsSinceMin_ = std::clamp<std::int64_t>(secondsSinceMin, 0, kMaxSeconds);
    return result;
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    // Even with a unit of 1 the count is clamped first, since adding a huge one could overflow
    // before FromSeconds sees it.
    return FromSeconds(secondsSinceMin_ + ShiftInSeconds(seconds, 1));
}

DateTime DateTime::AddMinutes(std::int64_t minutes) const {
    return FromSeconds(secondsSinceMin_ + ShiftInSeconds(minutes, 60));
}

DateTime DateTime::AddDays(std::int64_t days) const {
    return FromSeconds(secondsSinceMin_ + ShiftInSeconds(days, kSecondsPerDay));
}

std::string DateTime::ToString() const {
    const CivilDate date = Civil();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day, Hour(),
                       Minute(), Second());
}

TimeSpan DateTime::operator-(const DateTime& earlier) const {
    // Negative when the other moment is in fact the later one.
    return TimeSpan::FromSeconds(secondsSinceMin_ - earlier.secondsSinceMin_);
}

}  // namespace engine
