/*
 * Checks how CommitTempGoods books a battle's takings into the save: a case stores one amount,
 * puts another in the Temp counters, commits, and reads both sides back. SetUp copies the template
 * save into a temp directory, so cases do not see each other's stored amounts. The Temp counters
 * are globals that outlive a case, which is why the commit has to zero them even when it adds
 * nothing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "battle/GameSceneManager.h"
#include "core/BoxManager.h"
#include "core/Global.h"
#include "tests/support/TempDir.h"

namespace {

struct CommitCase {
    int stored;
    int temp;
    int expected;
};

// "Minus30" for -30: names take letters and digits only.
std::string Amount(int value) {
    // Widened before the sign is flipped, because -INT_MIN does not fit an int.
    return value < 0 ? "Minus" + std::to_string(-static_cast<long long>(value)) : std::to_string(value);
}

class TempGoodsCommitTest : public ::testing::TestWithParam<CommitCase> {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::string(DUSKHOLLOW_DATA_DIR) + "/save_template.db", dir / "save.db");
        std::string error;
        ASSERT_TRUE(box.Open(dir / "save.db", error)) << error;
    }
    // Declared before box, so it is destroyed after it and still exists while the box is torn
    // down.
    TempDir dir;
    BoxManager box;
};

TEST_P(TempGoodsCommitTest, AddsOnlyPositiveTakingsThatFitAndZeroesEveryCounter) {
    const CommitCase c = GetParam();
    box.SetCoin(c.stored);
    box.SetJewel(c.stored);
    box.SetFairyDust(c.stored);
    Global::TempCoin = c.temp;
    Global::TempJewel = c.temp;
    Global::TempFairyDust = c.temp;
    GameSceneManager::CommitTempGoods(box);
    const Goods goods = *box.GetGoods();
    EXPECT_EQ(goods.Coin, c.expected);
    EXPECT_EQ(goods.Jewel, c.expected);
    EXPECT_EQ(goods.FairyDust, c.expected);
    EXPECT_EQ(Global::TempCoin + Global::TempJewel + Global::TempEnhanceStone + Global::TempHolyWater +
                  Global::TempFairyDust,
              0);
}

// A sum that would overflow is dropped whole, not clamped: INT_MAX - 10 plus 10 just fits, plus 11
// leaves the stored amount as it was.
INSTANTIATE_TEST_SUITE_P(Cases, TempGoodsCommitTest,
                         ::testing::Values(CommitCase{100, 50, 150}, CommitCase{100, 0, 100},
                                           CommitCase{100, -30, 100}, CommitCase{-5, 10, 5},
                                           CommitCase{INT_MAX - 10, 10, INT_MAX},
                                           CommitCase{INT_MAX - 10, 11, INT_MAX - 10},
                                           CommitCase{INT_MAX, INT_MAX, INT_MAX}),
                         [](const ::testing::TestParamInfo<CommitCase>& info) {
                             return "Stored" + Amount(info.param.stored) + "_Temp" + Amount(info.param.temp);
                         });

}  // namespace
