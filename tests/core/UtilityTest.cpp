/*
 * Checks how stored date texts are read and when a new day begins. Reading distinguishes empty,
 * missing and malformed text, and the day check compares two dates given by the caller, so neither
 * depends on the real clock.
 */
#include "core/Utility.h"

#include <gtest/gtest.h>

#include <string>

using engine::DateTime;

namespace {

// Text that does not parse becomes the smallest date instead of stopping the test.
DateTime At(const char* text) {
    return DateTime::Parse(text).value_or(DateTime::MinValue());
}

}  // namespace

TEST(UtilityReturnDate, ReadsAStoredDate) {
    EXPECT_EQ(Utility::ReturnDate(std::string("2024-03-05 23:59:59")), DateTime(2024, 3, 5, 23, 59, 59));
    EXPECT_EQ(Utility::ReturnDate(std::optional<std::string>("2024-03-06 00:00:01")),
              DateTime(2024, 3, 6, 0, 0, 1));
}

TEST(UtilityReturnDate, EmptyTextLogsAndMeansLongAgo) {
    testing::internal::CaptureStderr();
    const DateTime date = Utility::ReturnDate(std::string());
    const std::string log = testing::internal::GetCapturedStderr();
    // Empty text gives 1900, unlike missing or broken text, which gives DateTime::MinValue().
    EXPECT_EQ(date, DateTime(1900, 1, 1));
    EXPECT_NE(log.find("DateTime empty error!!"), std::string::npos);
}

TEST(UtilityReturnDate, MissingOrBrokenTextIsTheSmallestDate) {
    EXPECT_EQ(Utility::ReturnDate(std::nullopt), DateTime::MinValue());
    testing::internal::CaptureStderr();
    // Correct in form but not a real day, even in a leap year such as 2024, so the calendar is
    // checked as well as the format.
    EXPECT_EQ(Utility::ReturnDate(std::string("2024-02-30 00:00:00")), DateTime::MinValue());
    EXPECT_EQ(Utility::ReturnDate(std::string("yesterday")), DateTime::MinValue());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("yesterday"), std::string::npos);
}

TEST(UtilityIsNewDay, ComparesCalendarDatesOnly) {
    struct Case {
        const char* stored;
        const char* today;
        bool newDay;
    };
    // A day is new only when its whole date is later than the stored one. From 2024-03-31 to
    // 2024-04-01 the day number drops from 31 to 1, and from 2024-12-20 to 2025-01-10 the month
    // drops too, so comparing single parts would fail. A stored date in the future is not a new
    // day.
    const Case cases[] = {
        {"2024-03-05 23:59:59", "2024-03-06 00:00:00", true},
        {"2024-03-31 12:00:00", "2024-04-01 00:30:00", true},
        {"2024-03-20 08:00:00", "2024-04-10 08:00:00", true},
        {"2024-12-20 23:00:00", "2025-01-10 01:00:00", true},
        {"2024-03-05 00:00:00", "2024-03-06 23:59:59", true},
        {"0001-01-01 00:00:00", "2024-03-06 00:00:00", true},
        {"1900-01-01 00:00:00", "2024-03-06 00:00:00", true},
        {"2024-03-06 00:00:01", "2024-03-06 00:00:00", false},
        {"2024-03-06 00:00:00", "2024-03-06 23:59:59", false},
        {"2024-03-06 12:00:00", "2024-03-06 12:00:00", false},
        {"2024-03-07 00:00:00", "2024-03-06 12:00:00", false},
        {"2025-01-01 00:00:00", "2024-12-31 23:59:59", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::IsNewDay(At(c.stored), At(c.today)), c.newDay) << c.stored << " -> " << c.today;
    }
}
