/*
 * Checks which rows of the spawn table are active at a given minute and which interval applies,
 * using small tables built in memory.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/SpawnSchedule.h"

namespace {

CharStat Row(int idx, float appear, int stop, int spawnPos = 0) {
    CharStat row;
    row.Idx = idx;
    row.AppearTime = appear;
    row.StopAppearTime = stop;
    row.SpawnPos = spawnPos;
    return row;
}

std::vector<int> Ids(const std::vector<CharStat>& rows) {
    std::vector<int> ids;
    for (const CharStat& row : rows) ids.push_back(row.Idx);
    return ids;
}

TEST(SpawnScheduleTest, RowsJoinAtTheirMinuteAndLeaveWhenTheyStop) {
    // Row 3 is due at minute 2 but has a spawn position of 1, so it is left out. A row is already
    // gone at its stop minute: rows 0 and 2 both leave at 3, just as row 4 joins.
    const std::vector<CharStat> table = {Row(0, 0, 3), Row(1, 0, 5), Row(2, 2, 3), Row(3, 2, 9, 1), Row(4, 3, 9)};
    std::vector<CharStat> current;
    SpawnSchedule::Refresh(current, table, 0);
    EXPECT_EQ(Ids(current), (std::vector<int>{0, 1}));
    SpawnSchedule::Refresh(current, table, 2);
    EXPECT_EQ(Ids(current), (std::vector<int>{0, 1, 2})) << "rows not spawned by the waves never join";
    SpawnSchedule::Refresh(current, table, 3);
    EXPECT_EQ(Ids(current), (std::vector<int>{1, 4})) << "two rows stopping at the same minute both leave";
}

TEST(SpawnScheduleTest, MinutesAfterThirtyKeepTheLastInterval) {
    // Minute m holds 100 + m, so the result shows which entry was read. The last index is 30, and
    // later minutes stay on it.
    std::vector<float> periodic(31);
    for (int minute = 0; minute < 31; ++minute) periodic[static_cast<size_t>(minute)] = 100.0f + minute;
    EXPECT_FLOAT_EQ(SpawnSchedule::Interval(periodic, 0), 100.0f);
    EXPECT_FLOAT_EQ(SpawnSchedule::Interval(periodic, 30), 130.0f);
    EXPECT_FLOAT_EQ(SpawnSchedule::Interval(periodic, 31), 130.0f);
    EXPECT_FLOAT_EQ(SpawnSchedule::Interval(periodic, 45), 130.0f);
}

}  // namespace
