/*
 * Checks the accessibility options from the save file to the screen. The migration tests open a
 * real database, with or without an old GameSetting table, and look at its columns and values
 * after the table step. The others set the options directly and read back the flags, the label
 * font size and the popup's Korean texts. The options are static and shared by the whole process,
 * so a test that switches one on puts it back.
 */
#include "core/AccessibilityOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/AccessibilityPopup.h"
#include "core/BoxManager.h"
#include "core/records/GameSetting.h"
#include "engine/ui/Text.h"
#include "tests/engine/db/TempDatabase.h"

namespace {

struct ColumnList {
    std::string Names;
    // Maps the result column to the member by name, so the alias in the query must stay Names.
    static constexpr auto Fields() { return std::tuple{engine::Field{"Names", &ColumnList::Names}}; }
};

class AccessibilityMigrationTest : public ::testing::Test {
protected:
    // The file is built before the manager opens it, as if left by an earlier launch. An empty
    // schema gives a database without the table.
    void OpenSave(std::initializer_list<std::string_view> schema) {
        CreateDatabase(dir.File("save.db"), schema);
        std::string error;
        ASSERT_TRUE(box.Open(dir.File("save.db"), error)) << error;
    }
    // Joins the column names in one string, so a single comparison covers presence, order and
    // duplicates. An aggregate without GROUP BY always yields a row, which the dereference relies
    // on.
    std::string Columns() {
        return box.Db()
            .QueryFirst<ColumnList>("SELECT group_concat(name, ',') AS Names FROM pragma_table_info('GameSetting')")
            ->Names;
    }

    TempDir dir;
    BoxManager box;
};

TEST_F(AccessibilityMigrationTest, AnOldSaveGetsTheOptionsOffAndKeepsItsSettings) {
    OpenSave({"CREATE TABLE 'GameSetting'('BGM' INTEGER, 'SFX' INTEGER, 'JoyStickPos' INTEGER, "
              "'JoyStickSize' INTEGER, 'Vibrate' INTEGER, 'SkipDrawEffect' INTEGER)",
              "INSERT INTO GameSetting VALUES (0, 1, 0, 2, 0, 1)"});
    // False means the table was already there; the missing columns are added all the same.
    EXPECT_FALSE(box.TryCreateTable_GameSetting());
    const auto setting = box.GetSetting();
    ASSERT_TRUE(setting);
    EXPECT_EQ(std::tie(setting->BGM, setting->SFX, setting->JoyStickPos, setting->JoyStickSize, setting->Vibrate,
                       setting->SkipDrawEffect),
              std::make_tuple(0, 1, 0, 2, 0, 1));
    for (int i = 0; i < AccessibilityOptions::kCount; ++i) {
        EXPECT_EQ(AccessibilityOptions::Stored(*setting, static_cast<AccessibilityOption>(i)), 0)
            << AccessibilityOptions::kColumns[static_cast<size_t>(i)];
    }
    const std::string once = Columns();
    EXPECT_FALSE(box.TryCreateTable_GameSetting());
    EXPECT_EQ(Columns(), once) << "a second launch adds nothing";
}

TEST_F(AccessibilityMigrationTest, ANewTableGetsTheColumnsToo) {
    OpenSave({});
    EXPECT_TRUE(box.TryCreateTable_GameSetting());
    // The six old columns come first and the options after them.
    EXPECT_EQ(Columns(),
              "BGM,SFX,JoyStickPos,JoyStickSize,Vibrate,SkipDrawEffect,ScreenShakeOff,ReducedFlash,"
              "DamageNumbersOff,LargeText,SafeOutline");
}

TEST(AccessibilityOptionsTest, LargeTextScalesEveryLabelAtOnce) {
    engine::Text label;
    label.fontSize = 16.0f;
    label.wrap = false;
    AccessibilityOptions::Set(AccessibilityOption::LargeText, 1);
    // The factor is applied when the text run is described, 16 * 1.25 = 20, and fontSize itself
    // stays 16. That is why switching back needs no repair of the label.
    EXPECT_FLOAT_EQ(label.RunDesc().fontSize, 20.0f);
    AccessibilityOptions::Set(AccessibilityOption::LargeText, 0);
    EXPECT_FLOAT_EQ(label.RunDesc().fontSize, 16.0f);
}

TEST(AccessibilityOptionsTest, MirrorTakesOnlyStoredOnesAsOn) {
    GameSetting setting;
    setting.SafeOutline = 1;
    setting.DamageNumbersOff = 7;  // a damaged save: not a flag, so off
    AccessibilityOptions::Mirror(setting);
    EXPECT_TRUE(AccessibilityOptions::On(AccessibilityOption::SafeOutline));
    EXPECT_FALSE(AccessibilityOptions::On(AccessibilityOption::DamageNumbersOff));
    // Mirrors default settings so the outline flag does not leak into later tests.
    AccessibilityOptions::Mirror(GameSetting{});
}

struct LabelCase {
    AccessibilityOption option;
    int value;
    const char* label;
    // Used as the test name, because the Korean label has characters that test names do not allow.
    const char* name;
};

class AccessibilityLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(AccessibilityLabelTest, ShowsTheStateInKorean) {
    EXPECT_EQ(AccessibilityPopup::Label(GetParam().option, GetParam().value), GetParam().label);
}

// ScreenShakeOff and DamageNumbersOff are stored as "off" switches, so the label is reversed: a
// stored 0 reads ON and 1 reads OFF.
INSTANTIATE_TEST_SUITE_P(
    Options, AccessibilityLabelTest,
    ::testing::Values(LabelCase{AccessibilityOption::ScreenShakeOff, 0, "화면 흔들림 : ON", "ShakeOn"},
                      LabelCase{AccessibilityOption::ScreenShakeOff, 1, "화면 흔들림 : OFF", "ShakeOff"},
                      LabelCase{AccessibilityOption::ReducedFlash, 1, "피격 번쩍임 : 약하게", "FlashReduced"},
                      LabelCase{AccessibilityOption::DamageNumbersOff, 1, "피해 숫자 : OFF", "NumbersOff"},
                      LabelCase{AccessibilityOption::LargeText, 0, "글자 크기 : 100%", "Text100"},
                      LabelCase{AccessibilityOption::LargeText, 1, "글자 크기 : 125%", "Text125"},
                      LabelCase{AccessibilityOption::SafeOutline, 1, "강화 적 표시 : 색상+모양", "SafeOutline"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
