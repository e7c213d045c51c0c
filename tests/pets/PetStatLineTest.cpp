/*
 * Checks the texts that describe a pet's stat, once as worded on the popup and once as worded on
 * the hatch result. Both take a stat number and a value, and each case gives the pair of expected
 * lines.
 */
#include "pets/PetStatLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LineCase {
    const char* name;
    int stat;
    float value;
    const char* popup;
    const char* result;
};

class PetStatLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(PetStatLineTest, PopupAndResultWording) {
    EXPECT_EQ(PetStatLine::Popup(GetParam().stat, GetParam().value), GetParam().popup);
    EXPECT_EQ(PetStatLine::Result(GetParam().stat, GetParam().value), GetParam().result);
}

// The two wordings can differ: stat 4 with 0.5 reads +5% on the popup, ten times the value, but
// +0.5 on the result. Whole values print without decimals. Stat numbers 0, 21 and below zero give
// an empty text.
INSTANTIATE_TEST_SUITE_P(
    Stats, PetStatLineTest,
    ::testing::Values(LineCase{"Attack", 1, 5.0f, "공격력 +5%", "공격력 +5%"},
                      LineCase{"HealthWithoutPercent", 3, 120.0f, "체력 +120", "체력 +120"},
                      LineCase{"SpeedInTenthsOnThePopup", 4, 0.5f, "이동속도 +5%", "이동속도 +0.5"},
                      LineCase{"AttackSpeedPercentOnTheResult", 5, 1.5f, "공격속도 +1.5", "공격속도 +1.5%"},
                      LineCase{"Range", 20, 12.5f, "기본 공격 사거리 증가 +12.5%", "기본 공격 사거리 증가 +12.5%"},
                      LineCase{"ZeroIsUnknown", 0, 3.0f, "", ""},
                      LineCase{"TwentyOneIsUnknown", 21, 3.0f, "", ""},
                      LineCase{"NegativeIsUnknown", -4, 3.0f, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
