/*
 * Checks how the window settings are written to text and read back. Whole settings are compared
 * through ToText, so one comparison covers every field that the text carries. Bad input is fed to
 * Parse line by line, and each time the result must equal a default-constructed DisplaySettings.
 */
#include "app/DisplaySettings.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempDir.h"

namespace {

TEST(DisplaySettingsTest, RoundTripsThroughTheFile) {
    TempDir dir;
    DisplaySettings settings;
    settings.width = 1600;
    settings.height = 900;
    // A negative position has to survive the trip through text as well.
    settings.x = -40;
    settings.y = 25;
    settings.fullscreen = true;
    settings.vsync = false;
    ASSERT_TRUE(settings.Save(dir / DisplaySettings::kFileName));
    const DisplaySettings read = DisplaySettings::Load(dir / DisplaySettings::kFileName);
    EXPECT_EQ(read.ToText(), settings.ToText());
}

TEST(DisplaySettingsTest, AMissingFileGivesTheDefaults) {
    TempDir dir;
    // The folder exists but the file does not; Load still returns usable settings.
    const DisplaySettings read = DisplaySettings::Load(dir / "none.ini");
    EXPECT_EQ(read.ToText(), DisplaySettings{}.ToText());
}

struct BadLine {
    const char* name;
    const char* text;
};

class DisplaySettingsBadLineTest : public ::testing::TestWithParam<BadLine> {};

// A damaged file never opens an unusable window: the bad value keeps its default.
TEST_P(DisplaySettingsBadLineTest, KeepsTheDefault) {
    // Comparing the full text also shows that the bad line changed no other setting.
    EXPECT_EQ(DisplaySettings::Parse(GetParam().text).ToText(), DisplaySettings{}.ToText());
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Lines, DisplaySettingsBadLineTest,
                         ::testing::Values(BadLine{"TooNarrow", "width=100\n"}, BadLine{"Huge", "height=999999\n"},
                                           BadLine{"NotANumber", "width=wide\n"}, BadLine{"Trailing", "width=800px\n"},
                                           BadLine{"FullscreenTwo", "fullscreen=2\n"},
                                           BadLine{"NoEquals", "vsync\n"}, BadLine{"UnknownKey", "colour=3\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplaySettingsTest, ReadsWindowsLineEndings) {
    // The \r must not count as part of the value, or "640\r" would be refused like "800px" above.
    const DisplaySettings read = DisplaySettings::Parse("width=640\r\nheight=360\r\nvsync=0\r\n");
    EXPECT_EQ(read.width, 640);
    EXPECT_EQ(read.height, 360);
    EXPECT_FALSE(read.vsync);
}

}  // namespace
