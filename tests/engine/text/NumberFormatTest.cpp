/*
 * Pins down how numbers become text under C#-style format strings. Most tests are tables of value,
 * format and expected text run through one helper, sorted by kind of format: general, fixed,
 * grouped, custom digits and values that are not finite. The last ones cover whole sentences with
 * numbered placeholders and the helpers called directly.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using engine::CsFormat;
using engine::FormatArg;
using engine::FormatValue;

namespace {

// FormatArg is built from floats, doubles and integers alike, and the literal's type matters:
// 1.005f and 1.005 are different values.
struct Case {
    FormatArg value;
    const char* format;
    const char* expected;
};

// Rows are checked with EXPECT, so one wrong row does not hide those after it.
void ExpectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(FormatValue(c.value, c.format), c.expected) << "format \"" << c.format << '"';
    }
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace

// Size alone does not decide when an exponent appears: 16777216 is written out, while the smaller
// 1e7 becomes 1E+07. Doubles keep plain digits longer, up to 1e14 here. Negative zero loses its
// sign.
TEST(NumberFormat, GeneralFormIsTheShortestRoundTrip) {
    ExpectAll({
        {0.1f, "", "0.1"},
        {-1.5f, "", "-1.5"},
        {1.0f / 3.0f, "", "0.33333334"},
        {0.0f, "", "0"},
        {-0.0f, "", "0"},
        {100.0f, "", "100"},
        {1234567.0f, "", "1234567"},
        {16777216.0f, "", "16777216"},
        {1e7f, "", "1E+07"},
        {0.0001f, "", "0.0001"},
        {1e-5f, "", "1E-05"},
        {3.4028235e38f, "", "3.4028235E+38"},
        {0.1, "", "0.1"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {1e-300, "", "1E-300"},
        {0, "", "0"},
        {-7, "", "-7"},
        {1000, "", "1000"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
    });
}

// Rounding looks at the exact binary value, so only true halves such as 2.5 or 0.125 count as
// ties. A result that rounds to zero drops its minus, as -0.04 does with F1, and a carry may add a
// digit, as 9.96 becomes 10.0. A bare F means two decimals.
TEST(NumberFormat, FixedRoundsTheExactValueHalfAwayFromZero) {
    ExpectAll({
        {2.5f, "F0", "3"},
        {0.5f, "F0", "1"},
        {-2.5f, "F0", "-3"},
        {0.125f, "F2", "0.13"},
        {1.005f, "F2", "1.00"},  // the float lies below 1.005
        {1.25f, "F1", "1.3"},
        {1.15f, "F1", "1.1"},  // 1.1499999...
        {1.35f, "F1", "1.4"},  // 1.3500000...
        {9.96f, "F1", "10.0"},
        {999.96f, "F1", "1000.0"},
        {1.2345670f, "F1", "1.2"},
        {1234.5f, "F1", "1234.5"},
        {0.0f, "F2", "0.00"},
        {-0.04f, "F1", "0.0"},
        {-0.05f, "F1", "-0.1"},  // -0.0500000007...
        {0.001f, "F0", "0"},
        {1.5f, "F", "1.50"},
        {5, "F2", "5.00"},
        {-12, "F0", "-12"},
        {2.675, "f2", "2.67"},  // the double lies below 2.675
        {std::numeric_limits<float>::denorm_min(), "F2", "0.00"},
        {1e20f, "F0", "100000002004087734272"},
    });
}

// The value is rounded before the commas go in: -1234.5 becomes -1235 and then -1,235. A bare N
// means two decimals.
TEST(NumberFormat, NumberFormatGroupsThousands) {
    ExpectAll({
        {1234567, "N0", "1,234,567"},
        {-1234.5f, "N0", "-1,235"},
        {1234.5f, "N2", "1,234.50"},
        {999, "N0", "999"},
        {0, "N0", "0"},
        {1.5f, "N", "1.50"},
    });
}

// Unlike F, these patterns cut a float to seven digits before rounding, so 1.15f gives 1.2 here
// but 1.1 with F1. A 0 always fills its place, while # shows a digit only when there is one: 2
// under "0.##" is "2", under "0.0#" it is "2.0". A percent sign multiplies by 100.
TEST(NumberFormat, CustomDigitPatterns) {
    ExpectAll({
        {1.25f, "0.0", "1.3"},
        {1.15f, "0.0", "1.2"},    // seven digits first: 1.150000
        {1.005f, "0.00", "1.01"},  // likewise 1.005000
        {1.005, "0.00", "1.01"},
        {12345.67f, "0.0", "12345.7"},
        {0.0f, "0.0", "0.0"},
        {-0.04f, "0.0", "0.0"},
        {-1.25f, "0.0", "-1.3"},
        {2.5f, "0", "3"},
        {0.4f, "0", "0"},
        {-2.5f, "0", "-3"},
        {5, "00", "05"},
        {58.6f, "00", "59"},
        {123, "00", "123"},
        {59.6f, "0.", "60"},
        {0, "0.", "0"},
        {1.5f, "0.##", "1.5"},
        {2.0f, "0.##", "2"},
        {2.0f, "0.0#", "2.0"},
        {0.5f, ".00", ".50"},
        {12.5f, ".00", "12.50"},
        {0.25f, "0%", "25%"},
    });
}

// A comma between digit places groups by thousands, but one after the last place divides by a
// thousand: 1234567 becomes 1234.567 and prints as 1,235. With only # places zero prints no
// digits, though literal text such as X remains.
TEST(NumberFormat, CustomGroupedPatterns) {
    ExpectAll({
        {0, "#,0", "0"},
        {999, "#,0", "999"},
        {1000, "#,0", "1,000"},
        {1234567, "#,0", "1,234,567"},
        {-1234567, "#,0", "-1,234,567"},
        {1234.5f, "#,0", "1,235"},
        {std::numeric_limits<int>::max(), "#,0", "2,147,483,647"},
        {0, "#,###", ""},
        {5, "#,###", "5"},
        {1234, "#,###", "1,234"},
        {1000000, "#,###", "1,000,000"},
        {-1000, "#,###", "-1,000"},
        {1234567, "#,0,", "1,235"},
        {0, "X#,###", "X"},
    });
}

// The format is ignored for these values, whichever kind it is.
TEST(NumberFormat, NonFiniteValues) {
    ExpectAll({
        {std::numeric_limits<float>::quiet_NaN(), "", "NaN"},
        {kInfinity, "F1", "Infinity"},
        {-kInfinity, "#,0", "-Infinity"},
    });
}

TEST(NumberFormat, CompositePatterns) {
    EXPECT_EQ(CsFormat("{0:F1}M", 1.2345670f), "1.2M");
    EXPECT_EQ(CsFormat("{0} / {1}", 3, 5), "3 / 5");
    EXPECT_EQ(CsFormat("{0}\n{1:#,###}{2}", "몬스터 처치", 1000, std::string("마리")),
              "몬스터 처치\n1,000마리");
    EXPECT_EQ(CsFormat("X{0:#,###}", 0), "X");
    EXPECT_EQ(CsFormat("{0:0.0} ms {1:0.} fps", 16.6667f, 59.9f), "16.7 ms 60 fps");
    EXPECT_EQ(CsFormat("{0:F1}   <color=#11B0ED>▶</color>   <b>{1:F1}</b>", 1.25f, 2.0f),
              "1.3   <color=#11B0ED>▶</color>   <b>2.0</b>");
    // Subtracting two chars gives an int, so this argument prints as 0 and not as a character.
    // Placeholders may come in any order and repeat.
    EXPECT_EQ(CsFormat("{1}{0}{1}", 'a' - 'a', true), "True0True");
    // With no arguments, the placeholder stays in the text as it was written.
    EXPECT_EQ(CsFormat("Lv.{0}"), "Lv.{0}");
    // Doubled braces stand for single ones and are not filled in.
    EXPECT_EQ(CsFormat("{{0}} {0}", 7), "{0} 7");
    // A placeholder that is unfinished or has no valid index is copied through unchanged, not
    // treated as an error.
    EXPECT_EQ(CsFormat("{0", 7), "{0");
    EXPECT_EQ(CsFormat("{x} {-1} {}", 7), "{x} {-1} {}");
}

TEST(NumberFormat, DirectHelpers) {
    EXPECT_EQ(engine::FormatFixed(0.125f, 2), "0.13");
    EXPECT_EQ(engine::FormatFixed(2.5, 0), "3");
    EXPECT_EQ(engine::FormatFixed(-3.14159, 3), "-3.142");
    EXPECT_EQ(engine::FormatGrouped(0), "0");
    // This value does not fit in 32 bits, so the helper has to work with a wider integer.
    EXPECT_EQ(engine::FormatGrouped(-9876543210), "-9,876,543,210");
}
