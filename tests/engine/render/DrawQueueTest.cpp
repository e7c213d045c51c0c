/*
 * Checks the order in which DrawQueue hands out its items after Sort, including keys without a y
 * and ties that must stay as they were pushed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawQueue.h"

namespace engine {
namespace {

std::vector<std::uint32_t> SortedIndices(const std::vector<SortKey>& keys) {
    DrawQueue queue;
    // Each item carries its position in keys, so the sorted indices tell which key ended up where.
    for (std::uint32_t i = 0; i < keys.size(); ++i) queue.Push(keys[i], DrawKind::Sprite, i);
    queue.Sort();
    std::vector<std::uint32_t> order;
    for (const DrawItem& item : queue.Items()) order.push_back(item.index);
    return order;
}

TEST(DrawOrder, LayerThenOrderThenHigherYFirst) {
    const std::vector<SortKey> keys = {
        {1, 0, std::nullopt},  // 0
        {0, 5, std::nullopt},  // 1
        {0, 0, 10.0f},         // 2
        {0, 0, -10.0f},        // 3: lower on screen, drawn after 2
        {-1, 9, std::nullopt}, // 4
        {0, 0, std::nullopt},  // 5: no y counts as 0, between 2 and 3
    };
    // Layer outranks the rest: key 4 leads despite its order of 9, and key 0 comes last despite
    // its order of 0.
    EXPECT_EQ(SortedIndices(keys), (std::vector<std::uint32_t>{4, 2, 5, 3, 1, 0}));
}

TEST(DrawOrder, EqualKeysKeepSubmissionOrderAtAnyCount) {
    // Large enough that an unstable sort would shuffle the ties.
    std::vector<SortKey> keys;
    for (int i = 0; i < 500; ++i) keys.push_back({i % 3, 0, (i % 7 == 0) ? std::optional<float>(1.0f) : std::nullopt});
    const auto order = SortedIndices(keys);
    ASSERT_EQ(order.size(), keys.size());
    for (std::size_t i = 1; i < order.size(); ++i) {
        const SortKey& a = keys[order[i - 1]];
        const SortKey& b = keys[order[i]];
        // Comparing neighbours is enough, since equal keys end up side by side; order is 0 in all
        // of them.
        if (a.layer == b.layer && a.y == b.y) {
            EXPECT_LT(order[i - 1], order[i]);
        }
    }
}

}  // namespace
}  // namespace engine
