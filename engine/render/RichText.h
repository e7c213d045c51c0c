#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct StyledChar {
    char32_t codepoint;
    std::uint16_t color;  // 0: the text's own colour, else an entry of the palette
    bool bold;
};

struct StyledText {
    std::vector<StyledChar> chars;
    std::vector<Color> palette;  // entry 0 stands for the text's own colour
};

// Reads the tags <color=#RRGGBB> (or #RRGGBBAA), </color>, <b> and </b>,
// which nest. A tag that is malformed, unknown or closes nothing stays in the
// text as written; a tag left open runs to the end. Without `richTags`
// everything is literal.
StyledText ParseStyledText(std::string_view utf8, bool bold, bool richTags);

}  // namespace engine
