/*
 * Splits text into lines by walking it once and remembering the last place where a break is
 * allowed. LineBuilder holds running sums of the advances, so BreakLines can ask for the width of
 * a candidate line at each character. CanBreakBetween decides where breaks may fall, and Emit
 * records each finished line.
 */
#include "engine/render/LineBreaker.h"

#include <string_view>

namespace engine {

namespace {

constexpr std::size_t kNoBreak = static_cast<std::size_t>(-1);

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool BreaksAnywhere(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||   // Hangul Jamo
           (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals to unified ideographs, kana
           (c >= 0xA960 && c <= 0xA97F) ||   // Hangul Jamo extended
           (c >= 0xAC00 && c <= 0xD7FF) ||   // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF);     // full-width forms
}

bool IsClosing(char32_t c) {
    constexpr std::u32string_view closing = U".,!?:;%)]}>'\"…·、。，．！？）」』】〉》";
    return closing.find(c) != std::u32string_view::npos;
}

bool IsOpening(char32_t c) {
    constexpr std::u32string_view opening = U"([{<「『【〈《（";
    return opening.find(c) != std::u32string_view::npos;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // A run of spaces stays with the line before it, so the break falls after its last space. The
    // punctuation test must precede the final one, or East Asian text could break before a closing
    // mark.
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (IsClosing(after) || IsOpening(before)) return false;
    return BreaksAnywhere(before) || BreaksAnywhere(after);
}

class LineBuilder {
public:
    LineBuilder(std::span<const char32_t> text, std::span<const float> advances) : text_(text) {
        // Entry i is the width of the first i characters, so any range costs one subtraction. The
        // advances need one entry per character of the text.
        prefix_.reserve(advances.size() + 1);
        prefix_.push_back(0.0f);
        for (const float advance : advances) prefix_.push_back(prefix_.back() + advance);
    }

    float Width(std::size_t begin, std::size_t end) const { return prefix_[end] - prefix_[begin]; }

    void Emit(std::size_t begin, std::size_t end) {
        // Trailing spaces stay inside the span but do not count towards its width.
        std::size_t visibleEnd = end;
        while (visibleEnd > begin && IsSpace(text_[visibleEnd - 1])) --visibleEnd;
        lines_.push_back({begin, end, Width(begin, visibleEnd)});
    }

    std::vector<LineSpan> Take() { return std::move(lines_); }

private:
    std::span<const char32_t> text_;
    std::vector<float> prefix_;
    std::vector<LineSpan> lines_;
};

}  // namespace

std::vector<LineSpan> BreakLines(std::span<const char32_t> text, std::span<const float> advances, float maxWidth) {
    LineBuilder builder(text, advances);
    const bool wrap = maxWidth > 0.0f;
    std::size_t lineStart = 0;
    std::size_t lastBreak = kNoBreak;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            builder.Emit(lineStart, i);
            lineStart = i + 1;
            lastBreak = kNoBreak;
            continue;
        }
        if (i > lineStart && CanBreakBetween(text[i - 1], c)) lastBreak = i;
        // Spaces may hang over the edge without forcing a break. The first character is accepted
        // however wide it is, so no line comes out empty from wrapping.
        if (!wrap || IsSpace(c) || i == lineStart || builder.Width(lineStart, i + 1) <= maxWidth) continue;
        const std::size_t end = (lastBreak != kNoBreak && lastBreak > lineStart) ? lastBreak : i;
        builder.Emit(lineStart, end);
        lineStart = end;
        lastBreak = kNoBreak;
        // What moved to the new line may still be too wide with this character. With a limit of 10
        // and advances 1, 1 (a space), 8 and 4, the last character closes two lines: the first two
        // characters, then the third alone.
        if (lineStart < i && builder.Width(lineStart, i + 1) > maxWidth) {
            builder.Emit(lineStart, i);
            lineStart = i;
        }
    }
    // Runs even with nothing left, so empty text gives one empty line, and so does the end after a
    // final newline.
    builder.Emit(lineStart, text.size());
    return builder.Take();
}

}  // namespace engine
