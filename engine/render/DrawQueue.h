#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawCommands.h"

namespace engine {

enum class DrawKind : std::uint8_t { Sprite, Image, Text };

struct DrawItem {
    int layer;
    int order;
    float depth;
    std::uint32_t sequence;
    DrawKind kind;
    std::uint32_t index;  // into the submitted commands of its kind
};

// Submitted draws in painting order. Sorting on the submission number keeps
// equal keys in submission order without stable_sort's scratch allocation.
class DrawQueue {
public:
    void Clear() { items_.clear(); }
    void Push(const SortKey& key, DrawKind kind, std::uint32_t index);
    void Sort();
    std::span<const DrawItem> Items() const { return items_; }

private:
    std::vector<DrawItem> items_;
};

}  // namespace engine
