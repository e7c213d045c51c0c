#pragma once
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

struct LineSpan {
    std::size_t begin;
    std::size_t end;   // exclusive; a breaking space or newline is left out
    float width;       // without trailing spaces
};

// Splits text into lines no wider than `maxWidth` (0: only at newlines).
// Latin breaks after spaces; Korean, Chinese and Japanese break between any
// two characters, but never before closing or after opening punctuation.
// A word too long for a line is cut where it overflows.
std::vector<LineSpan> BreakLines(std::span<const char32_t> text, std::span<const float> advances, float maxWidth);

}  // namespace engine
