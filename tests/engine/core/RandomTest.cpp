/*
 * Checks how raw 32-bit values map to ranges and how the seeded generator behaves. Integer ranges
 * leave out their upper bound, float ranges include it. The mapping tests pass in raw values
 * directly; the others draw from a shared state that InitState sets.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

using engine::Random;

constexpr std::uint32_t kLowestRaw = 0;
constexpr std::uint32_t kHighestRaw = 0xFFFFFFFFu;

TEST(Random, IntegerMappingReachesMinButNeverMax) {
    struct Case {
        int min;
        int max;
    };
    // The range -5 to 5 must give -5 and 4 at its ends. INT_MIN to INT_MAX is wider than an int
    // can hold, so a width computed in int would overflow.
    for (const Case c : {Case{0, 1}, Case{0, 3}, Case{-5, 5}, Case{1, 10000001}, Case{INT_MIN, INT_MAX},
                         Case{INT_MAX - 1, INT_MAX}}) {
        EXPECT_EQ(Random::IntFromRaw(kLowestRaw, c.min, c.max), c.min) << c.min << ".." << c.max;
        EXPECT_EQ(Random::IntFromRaw(kHighestRaw, c.min, c.max), c.max - 1) << c.min << ".." << c.max;
    }
}

// Where max is equal to or below min, every raw value tried gives min.
TEST(Random, IntegerMappingOfAnEmptyRangeIsMin) {
    for (const std::uint32_t raw : {kLowestRaw, 0x80000000u, kHighestRaw}) {
        EXPECT_EQ(Random::IntFromRaw(raw, 5, 5), 5);
        EXPECT_EQ(Random::IntFromRaw(raw, 5, 3), 5);
    }
}

TEST(Random, FloatMappingReachesBothBounds) {
    EXPECT_EQ(Random::UnitFromRaw(kLowestRaw), 0.0f);
    EXPECT_EQ(Random::UnitFromRaw(kHighestRaw), 1.0f);
    struct Case {
        float min;
        float max;
    };
    for (const Case c : {Case{0.1f, 0.3f}, Case{-15.0f, 15.0f}, Case{-20.0f, -13.0f}, Case{5.0f, 8.0f}}) {
        // Both ends are compared exactly, so even a rounding error in the last bit fails.
        EXPECT_EQ(Random::FloatFromRaw(kLowestRaw, c.min, c.max), c.min);
        EXPECT_EQ(Random::FloatFromRaw(kHighestRaw, c.min, c.max), c.max);
        const float middle = Random::FloatFromRaw(0x80000000u, c.min, c.max);
        EXPECT_NEAR(middle, (c.min + c.max) / 2, 1e-5f);
    }
}

TEST(Random, SameSeedSameDraws) {
    auto draws = [](std::uint32_t seed) {
        // Seeding inside the lambda restarts the sequence on each call.
        Random::InitState(seed);
        std::vector<int> values;
        for (int i = 0; i < 64; ++i) values.push_back(Random::Range(0, 1000000));
        return values;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

TEST(Random, DrawsStayInRangeAndSpreadEvenly) {
    Random::InitState(7);
    std::array<int, 10> counts{};
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const int value = Random::Range(0, 10);
        // These checks end the test before a bad value could index outside counts.
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10);
        ++counts[value];
        const float f = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        const float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    // Each of the ten values is expected 10000 times, give or take 1000.
    for (const int count : counts) EXPECT_NEAR(count, kDraws / 10, kDraws / 100);
}
