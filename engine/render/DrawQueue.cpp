/*
 * Records draws with their sort keys and orders them for painting.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>
#include <tuple>

namespace engine {

void DrawQueue::Push(const SortKey& key, DrawKind kind, std::uint32_t index) {
    // Negated so that an ascending sort puts higher y first: -10 precedes -2. A missing y counts
    // as 0.
    const float depth = key.y ? -*key.y : 0.0f;
    items_.push_back({key.layer, key.order, depth, static_cast<std::uint32_t>(items_.size()), kind, index});
}

void DrawQueue::Sort() {
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.layer, a.order, a.depth, a.sequence) < std::tie(b.layer, b.order, b.depth, b.sequence);
    });
}

}  // namespace engine
