#pragma once
// Sizes only the renderer knows: text extents from the real font and sprite sizes from
// the atlas. The renderer sets the hooks; headless runs use the estimates.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/ui/UiDrawList.h"

namespace engine {

struct UiMetrics {
    inline static std::function<Vec2(const TextRunDesc&)> measureText;
    inline static std::function<std::optional<Vec2>(std::string_view sprite)> spriteSize;

    static Vec2 MeasureText(const TextRunDesc& run);
    static std::optional<Vec2> SpriteSize(std::string_view sprite);

    // About 0.55 em per Latin character and 1 em per Hangul syllable, words wrapped
    // greedily at spaces; tags take no room.
    static Vec2 EstimateTextSize(const TextRunDesc& run);
};

}  // namespace engine
