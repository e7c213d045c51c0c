/*
 * Answers size questions for text and sprites through hooks when they are set, and works out text
 * sizes by itself when they are not. The estimate is a pipeline: rich tags are stripped, the bytes
 * are decoded to code points, each one gets a wide or narrow advance, and whole words are fed to a
 * line filler that tracks the widest line and the line count. Nothing is cached, so each call
 * measures afresh.
 */
#include "engine/ui/UiMetrics.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr float kNarrowEm = 0.55f;
constexpr std::array<std::string_view, 4> kPlainTags{"<b>", "</b>", "</color>", "<color="};

// Drops a recognised tag up to its '>' and copies everything else, so "<b>Hi</b>" becomes "Hi". An
// unknown tag such as "<i>", or a "<color=" with no '>' after it, stays as visible text and takes
// up width.
std::string StripRichTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        const auto tag = std::find_if(kPlainTags.begin(), kPlainTags.end(),
                                      [&](std::string_view t) { return rest.starts_with(t); });
        const size_t close = rest.find('>');
        if (tag != kPlainTags.end() && close != std::string_view::npos) {
            i += close + 1;
        } else {
            plain += text[i++];
        }
    }
    return plain;
}

// Malformed bytes count as one narrow character each.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the number of continuation bytes. A stray continuation byte (0x80 to
        // 0xBF) gets 0 and passes through as one character.
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // A sequence cut off by the end of the text must not be read past it. Only the lead byte
        // is consumed, so the bytes after it are counted on their own.
        if (extra > 0 && i + extra >= text.size()) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three extra
        // bytes. EA B0 80 gives 0xA, then 0x2B0, then 0xAC00, the first Hangul syllable.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

bool IsWide(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF01 && c <= 0xFF60);
}

// Greedy line filling: words move to the next line whole; a word wider than a line
// breaks between characters.
class LineFiller {
public:
    explicit LineFiller(float wrapWidth) : wrap_(wrapWidth) {}

    // The space counts only between two words on the same line; at a wrap it is dropped. With a
    // wrap of 100 and glyphs of 11, a ten-glyph word (110) fills one line to 99 and puts its last
    // glyph on the next.
    void AddWord(const std::vector<float>& glyphs, float space) {
        const float word = std::accumulate(glyphs.begin(), glyphs.end(), 0.0f);
        if (line_ > 0.0f && !Fits(space + word)) NewLine();
        if (line_ > 0.0f) line_ += space;
        if (Fits(word)) {
            line_ += word;
            return;
        }
        for (float glyph : glyphs) {
            // A glyph wider than the whole line still goes on an empty one, so no blank lines are
            // produced for it.
            if (line_ > 0.0f && !Fits(glyph)) NewLine();
            line_ += glyph;
        }
    }

    void NewLine() {
        widest_ = std::max(widest_, line_);
        line_ = 0.0f;
        ++lines_;
    }

    // Includes the line still being filled, which NewLine has not recorded yet.
    float widest() const { return std::max(widest_, line_); }
    int lines() const { return lines_; }

private:
    // A wrap width of zero or less turns wrapping off.
    bool Fits(float extra) const { return wrap_ <= 0.0f || line_ + extra <= wrap_; }

    float wrap_;
    float line_ = 0.0f;
    float widest_ = 0.0f;
    int lines_ = 1;
};

}  // namespace

Vec2 UiMetrics::MeasureText(const TextRunDesc& run) { return measureText ? measureText(run) : EstimateTextSize(run); }

std::optional<Vec2> UiMetrics::SpriteSize(std::string_view sprite) {
    return spriteSize ? spriteSize(sprite) : std::nullopt;
}

Vec2 UiMetrics::EstimateTextSize(const TextRunDesc& run) {
    const float space = run.fontSize * kNarrowEm;
    LineFiller filler(run.wrapWidth);
    std::vector<float> word;
    float pendingSpace = 0.0f;
    // Hands over the collected word with the spaces before it. Spaces with no word after them on
    // their line are never added, so trailing spaces have no width.
    auto flushWord = [&] {
        if (word.empty()) return;
        filler.AddWord(word, pendingSpace);
        pendingSpace = 0.0f;
        word.clear();
    };
    for (char32_t c : DecodeUtf8(StripRichTags(run.text))) {
        if (c == U'\n') {
            flushWord();
            filler.NewLine();
            pendingSpace = 0.0f;
        } else if (c == U' ') {
            flushWord();
            pendingSpace += space;
        } else {
            word.push_back(run.fontSize * (IsWide(c) ? 1.0f : kNarrowEm));
        }
    }
    flushWord();
    // The count starts at one, so empty text is still one line high. "ab c" at size 10 without
    // wrapping is 22 wide: three glyphs and a space of 5.5 each.
    return {filler.widest(), static_cast<float>(filler.lines()) * run.fontSize * run.lineSpacing};
}

}  // namespace engine
