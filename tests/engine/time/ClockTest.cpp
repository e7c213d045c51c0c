/*
 * Drives a static game clock: Set places it at a moment, Advance adds fractions of a second, Now
 * reports whole seconds and Today the date alone. The clock is shared state, so each test calls
 * Set before it reads or advances.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

using engine::Clock;
using engine::DateTime;

TEST(Clock, StaysAtTheSetMomentUntilGameTimePasses) {
    Clock::Set(DateTime(2024, 3, 5, 23, 59, 59));
    EXPECT_EQ(Clock::Now(), DateTime(2024, 3, 5, 23, 59, 59));
    EXPECT_EQ(Clock::Today(), DateTime(2024, 3, 5));

    Clock::Advance(0.5f);
    EXPECT_EQ(Clock::Now(), DateTime(2024, 3, 5, 23, 59, 59));
    Clock::Advance(0.5f);
    EXPECT_EQ(Clock::Now(), DateTime(2024, 3, 6, 0, 0, 0));
    EXPECT_EQ(Clock::Today(), DateTime(2024, 3, 6));
}

TEST(Clock, KeepsEveryFrameFractionOverHoursOfPlay) {
    Clock::Set(DateTime(2024, 3, 5, 12, 0, 0));
    constexpr int kFramesInSixHours = 6 * 3600 * 60;
    // The float nearest 1/60 lies slightly above it, so 1,296,000 steps sum to about 21600.001 s;
    // rounding lost at each step would miss the exact second.
    for (int i = 0; i < kFramesInSixHours; ++i) Clock::Advance(1.0f / 60.0f);
    EXPECT_EQ(Clock::Now(), DateTime(2024, 3, 5, 18, 0, 0));
}

TEST(Clock, SetStartsAfreshAndTimeNeverRunsBack) {
    Clock::Set(DateTime(2024, 3, 5));
    Clock::Advance(0.9f);
    Clock::Set(DateTime(2024, 4, 1));
    // 0.9 + 0.2 would cross a second if Set had kept the old fraction.
    Clock::Advance(0.2f);
    EXPECT_EQ(Clock::Now(), DateTime(2024, 4, 1));

    Clock::Advance(-5.0f);
    EXPECT_EQ(Clock::Now(), DateTime(2024, 4, 1));
}
