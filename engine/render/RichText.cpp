/*
 * Turns a UTF-8 string into a flat list of styled characters and a palette of colours. The parser
 * offers each '<' to a tag reader, which either consumes a tag and changes the style in force or
 * returns 0, and then the character is stored like any other.
 */
#include "engine/render/RichText.h"

#include <optional>

#include "engine/render/Utf8.h"

namespace engine {

namespace {

constexpr std::string_view kColorOpen = "<color=";

class TagReader {
public:
    // Fills palette entry 0, so the first colour tag gets index 1.
    TagReader(StyledText& out, bool bold) : out_(out), baseBold_(bold) { out_.palette.push_back(Color::White()); }

    // Applies the tag starting at `pos` and returns its length, or 0 when
    // the text there is not a tag that can apply.
    std::size_t TryTag(std::string_view text, std::size_t pos) {
        const std::string_view rest = text.substr(pos);
        if (rest.starts_with("<b>")) {
            ++boldDepth_;
            return 3;
        }
        // With no bold open the tag is left as text, which also keeps the depth from going
        // negative.
        if (rest.starts_with("</b>") && boldDepth_ > 0) {
            --boldDepth_;
            return 4;
        }
        if (rest.starts_with("</color>") && !colors_.empty()) {
            colors_.pop_back();
            return 8;
        }
        if (rest.starts_with(kColorOpen)) return TryColor(rest);
        return 0;
    }

    void Add(char32_t codepoint) {
        const std::uint16_t color = colors_.empty() ? 0 : colors_.back();
        out_.chars.push_back({codepoint, color, baseBold_ || boldDepth_ > 0});
    }

private:
    std::size_t TryColor(std::string_view rest) {
        const auto close = rest.find('>');
        if (close == std::string_view::npos) return 0;
        const auto color = Color::FromHex(rest.substr(kColorOpen.size(), close - kColorOpen.size()));
        if (!color) return 0;
        out_.palette.push_back(*color);
        // The palette entry stays after </color> pops this index, because characters already
        // stored still refer to it.
        colors_.push_back(static_cast<std::uint16_t>(out_.palette.size() - 1));
        return close + 1;
    }

    StyledText& out_;
    bool baseBold_;
    int boldDepth_ = 0;
    std::vector<std::uint16_t> colors_;
};

}  // namespace

StyledText ParseStyledText(std::string_view utf8, bool bold, bool richTags) {
    StyledText out;
    TagReader reader(out, bold);
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (richTags && utf8[pos] == '<') {
            if (const std::size_t length = reader.TryTag(utf8, pos)) {
                pos += length;
                continue;
            }
        }
        // The loop relies on DecodeUtf8 to move `pos` forward.
        reader.Add(DecodeUtf8(utf8, pos));
    }
    return out;
}

}  // namespace engine
