/*
 * Pins down a calendar value with one-second resolution that runs from year 1 to year 9999, and
 * the signed TimeSpan that results from subtracting two of them. Most tests go through text: At
 * parses a literal, the arithmetic runs on the result, and ToString or an equality check compares
 * the outcome. Literal cases cover the leap-year rules and the limits of the calendar, while a
 * day-by-day walk checks that AddDays and IsValid agree with each other across several centuries.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <string>

using engine::DateTime;
using engine::TimeSpan;

namespace {

// A literal that does not parse is reported as a failure but does not stop the test: the caller
// goes on with MinValue, so later mismatches in the same test may only be a consequence of the
// first.
DateTime At(const char* text) {
    const auto parsed = DateTime::Parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(DateTime::MinValue());
}

}  // namespace

TEST(DateTime, ParseAndToStringRoundTrip) {
    for (const char* text : {"2024-02-29 12:34:56", "0001-01-01 00:00:00", "9999-12-31 23:59:59",
                             "1900-01-01 00:00:00", "2000-02-29 00:00:00", "2025-01-10 09:05:00"}) {
        EXPECT_EQ(At(text).ToString(), text);
    }
}

TEST(DateTime, ParseExposesTheParts) {
    const DateTime t = At("2024-03-05 23:58:07");
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 5);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 58);
    EXPECT_EQ(t.Second(), 7);
    EXPECT_EQ(t, DateTime(2024, 3, 5, 23, 58, 7));
    EXPECT_EQ(t.Date(), DateTime(2024, 3, 5));
}

// The format is fixed-width and exact. Besides impossible dates, these texts fail for 24 as an
// hour, 60 as a minute or second, a one-digit month, a T or slashes as separators, a blank at
// either end, a missing time, and a sign or letter in place of a digit.
TEST(DateTime, ParseRejectsTextsThatAreNotDates) {
    for (const char* text : {"", "2024-02-30 00:00:00", "2023-02-29 00:00:00", "1900-02-29 00:00:00",
                             "2024-04-31 00:00:00", "2024-13-01 00:00:00", "2024-00-10 00:00:00",
                             "2024-03-00 00:00:00", "0000-01-01 00:00:00", "2024-03-05 24:00:00",
                             "2024-03-05 23:60:00", "2024-03-05 23:59:60", "2024-3-05 01:02:03",
                             "2024-03-05T01:02:03", "2024-03-05 01:02:03 ", " 2024-03-05 01:02:03",
                             "2024-03-05", "+024-03-05 01:02:03", "2024-03-05 01:02:0x",
                             "2024/03/05 01:02:03"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
    }
}

TEST(DateTime, MinValueIsTheFirstSecondOfYearOne) {
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime(), DateTime::MinValue());
}

TEST(DateTime, CalendarArithmetic) {
    struct Case {
        const char* from;
        std::int64_t days;
        std::int64_t seconds;
        const char* to;
    };
    // Days are added first, then seconds. 1900 is divisible by 100 but not by 400, so it has no 29
    // February, while 2000 has one. 146097 is the number of days in a full 400-year cycle: 400 *
    // 365 + 97 leap days.
    const Case cases[] = {
        {"2024-02-28 10:00:00", 1, 0, "2024-02-29 10:00:00"},
        {"2023-02-28 10:00:00", 1, 0, "2023-03-01 10:00:00"},
        {"1900-02-28 00:00:00", 1, 0, "1900-03-01 00:00:00"},
        {"2000-02-28 00:00:00", 1, 0, "2000-02-29 00:00:00"},
        {"2024-03-01 00:00:00", -1, 0, "2024-02-29 00:00:00"},
        {"2024-03-31 12:00:00", 1, 0, "2024-04-01 12:00:00"},
        {"2024-12-31 23:59:59", 0, 1, "2025-01-01 00:00:00"},
        {"2025-01-01 00:00:00", 0, -1, "2024-12-31 23:59:59"},
        {"2024-03-05 23:50:00", 0, 600, "2024-03-06 00:00:00"},
        {"0001-01-01 00:00:00", 365, 0, "0002-01-01 00:00:00"},
        {"2024-01-01 00:00:00", 366, 0, "2025-01-01 00:00:00"},
        {"2000-01-01 00:00:00", 146097, 0, "2400-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(At(c.from).AddDays(c.days).AddSeconds(c.seconds).ToString(), c.to) << c.from;
    }
    EXPECT_EQ(At("2024-03-05 23:55:30").AddMinutes(30).ToString(), "2024-03-06 00:25:30");
}

TEST(DateTime, EveryDayFollowsTheCalendar) {
    // The walk runs from late 1899 to the end of 2400, so it crosses 1900, 2100, 2200 and 2300,
    // which are not leap years, as well as 2000 and 2400, which are.
    DateTime day(1899, 12, 25);
    while (day.Year() < 2401) {
        const DateTime next = day.AddDays(1);
        const int y = day.Year();
        const int m = day.Month();
        const int d = day.Day();
        // IsValid decides which successor to expect: the next day of the month if it exists, else
        // the first of the next month, else New Year. On 2023-02-28, day 29 is invalid and month 2
        // is below 12, so 2023-03-01 is expected.
        if (DateTime::IsValid(y, m, d + 1, 0, 0, 0)) {
            EXPECT_EQ(next, DateTime(y, m, d + 1)) << day.ToString();
        } else if (m < 12) {
            EXPECT_EQ(next, DateTime(y, m + 1, 1)) << day.ToString();
        } else {
            EXPECT_EQ(next, DateTime(y + 1, 1, 1)) << day.ToString();
        }
        day = next;
    }
}

TEST(DateTime, ArithmeticSaturatesAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    // This many days cannot be expressed as seconds in 64 bits, so the result must be clamped
    // without relying on a multiplication that overflows.
    EXPECT_EQ(At("2024-03-05 00:00:00").AddDays(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(At("2024-03-05 00:00:00").AddMinutes(INT64_MIN), DateTime::MinValue());
}

TEST(DateTime, DifferenceIsATimeSpan) {
    const TimeSpan span = At("2024-03-06 02:03:04") - At("2024-03-05 00:00:00");
    EXPECT_EQ(span, TimeSpan(1, 2, 3, 4));
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    // 86400 + 2 * 3600 + 3 * 60 + 4 = 93784.
    EXPECT_EQ(span.TotalSeconds(), 93784);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 93784.0 / 3600.0);

    // In a negative span each part carries the sign, as division truncating towards zero gives.
    // Rounding down instead would yield -2 days and a positive remainder.
    const TimeSpan back = At("2024-03-05 00:00:00") - At("2024-03-06 02:03:04");
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -2);
    EXPECT_EQ(back.Minutes(), -3);
    EXPECT_EQ(back.Seconds(), -4);
    EXPECT_LT(back, TimeSpan());
}

TEST(DateTime, WholeCalendarSpan) {
    const TimeSpan span = DateTime::MaxValue() - DateTime::MinValue();
    // Years 1 to 9999 hold 3652059 days. The span ends one second short of that, which leaves one
    // whole day fewer plus 23:59:59.
    EXPECT_EQ(span.Days(), 3652058);
    EXPECT_EQ(span, TimeSpan(3652058, 23, 59, 59));
}

TEST(DateTime, ComparesChronologically) {
    EXPECT_LT(At("2024-03-05 23:59:59"), At("2024-03-06 00:00:00"));
    EXPECT_GT(At("2025-01-01 00:00:00"), At("2024-12-31 23:59:59"));
    EXPECT_LE(At("2024-03-05 10:00:00"), At("2024-03-05 10:00:00"));
}

TEST(DateTime, SystemLocalTimeIsAPlausibleNow) {
    const DateTime now = DateTime::FromSystemLocalTime();
    EXPECT_GT(now, DateTime(2024, 1, 1));
    // Only an upper bound is checked, so a local clock that is set back between the two readings
    // does not fail the test.
    EXPECT_LE((DateTime::FromSystemLocalTime() - now).TotalSeconds(), 5);
}
