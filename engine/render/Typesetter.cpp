/*
 * Turns styled text into placed glyphs and caches the result by text, pixel size, wrap width,
 * spacing and style. Layout normalises its arguments into a key and calls Build on a miss; Build
 * parses the text, measures each character, breaks the lines and then places the glyphs. NextFrame
 * advances the counter by which unused layouts age. Layouts hold page numbers and rectangles from
 * the font cache, so they are dropped whenever fonts are loaded or released.
 */
#include "engine/render/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/LineBreaker.h"
#include "engine/render/RichText.h"

namespace engine {

namespace {

constexpr std::uint64_t kLayoutLifetimeFrames = 120;

FontFace FaceOf(const StyledChar& c) { return c.bold ? FontFace::Bold : FontFace::Regular; }

std::size_t Mix(std::size_t seed, std::size_t value) {
    // Shifting the seed in makes the order of the fields count, so swapping two values normally
    // changes the hash.
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

}  // namespace

std::size_t Typesetter::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::string>{}(key.text);
    h = Mix(h, std::hash<int>{}(key.pixelSize));
    h = Mix(h, std::hash<float>{}(key.wrapWidth));
    h = Mix(h, std::hash<float>{}(key.lineSpacing));
    return Mix(h, static_cast<std::size_t>(key.bold) * 2 + static_cast<std::size_t>(key.richText));
}

bool Typesetter::LoadFonts(const std::filesystem::path& regular, const std::filesystem::path& bold) {
    // Cleared before loading, so even a failed load leaves no layout made with the earlier fonts.
    layouts_.clear();
    return fonts_.Load(regular, bold);
}

const TextLayout& Typesetter::Layout(std::string_view text, const TextStyle& style, int pixelSize, float wrapWidth) {
    // One key object is refilled on each call, so a hit can reuse its string buffer; it is copied
    // into the map on a miss.
    scratch_.text.assign(text);
    scratch_.pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Zero stands for no wrapping. Flooring lets nearby widths share a layout: 200.3 and 200.9
    // both become 200. A width of 0.4 becomes 1, since 0 would turn wrapping off.
    scratch_.wrapWidth = style.wrap && wrapWidth > 0.0f ? std::max(1.0f, std::floor(wrapWidth)) : 0.0f;
    scratch_.lineSpacing = style.lineSpacing;
    scratch_.bold = style.bold;
    scratch_.richText = style.richText;
    auto it = layouts_.find(scratch_);
    // An unordered_map keeps its elements in place when it grows, so references returned earlier
    // in the frame survive this insertion.
    if (it == layouts_.end()) it = layouts_.emplace(scratch_, Build(scratch_)).first;
    it->second.lastUsedFrame = frame_;
    return it->second;
}

void Typesetter::NextFrame() {
    ++frame_;
    // Sweeps run on multiples of 120. At frame 240 a layout last used at 119 goes, as 239 is below
    // 240, while one used at 120 stays until the next sweep.
    if (frame_ % kLayoutLifetimeFrames != 0) return;
    std::erase_if(layouts_, [&](const auto& entry) { return entry.second.lastUsedFrame + kLayoutLifetimeFrames < frame_; });
}

void Typesetter::Release() {
    layouts_.clear();
    fonts_.Release();
}

TextLayout Typesetter::Build(const Key& key) {
    TextLayout layout;
    // The empty layout is cached like any other; LoadFonts clears it, so the text is built anew
    // once fonts are there.
    if (!fonts_.IsLoaded()) return layout;
    StyledText styled = ParseStyledText(key.text, key.bold, key.richText);
    layout.palette = std::move(styled.palette);
    if (styled.chars.empty()) return layout;

    std::vector<char32_t> codepoints;
    std::vector<float> advances;
    codepoints.reserve(styled.chars.size());
    advances.reserve(styled.chars.size());
    for (std::size_t i = 0; i < styled.chars.size(); ++i) {
        const StyledChar& c = styled.chars[i];
        codepoints.push_back(c.codepoint);
        float advance = c.codepoint == U'\n' ? 0.0f : fonts_.GetGlyph(FaceOf(c), key.pixelSize, c.codepoint).advance;
        if (i > 0 && styled.chars[i - 1].bold == c.bold) {
            advance += static_cast<float>(fonts_.Kerning(FaceOf(c), key.pixelSize, styled.chars[i - 1].codepoint, c.codepoint));
        }
        advances.push_back(advance);
    }

    const FontMetrics& metrics = fonts_.Metrics(FontFace::Regular, key.pixelSize);
    // The regular face sets the line step even for bold text. Rounding keeps line tops on whole
    // pixels: a skip of 19 at spacing 1.2 gives 22.8, so 23.
    const float lineHeight = std::round(static_cast<float>(metrics.lineSkip) * key.lineSpacing);
    const auto lines = BreakLines(codepoints, advances, key.wrapWidth);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const LineSpan& span = lines[l];
        const float top = static_cast<float>(l) * lineHeight;
        LaidLine line{static_cast<std::uint32_t>(layout.glyphs.size()), 0, span.width, top};
        float pen = 0.0f;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            const StyledChar& c = styled.chars[i];
            const Glyph& glyph = fonts_.GetGlyph(FaceOf(c), key.pixelSize, c.codepoint);
            // A glyph with a negative page is not placed, but its advance still moves the pen.
            if (glyph.page >= 0) {
                // Puts both faces on the regular baseline: with a regular ascent of 15 and a bold
                // one of 16, bold glyphs move up by 1.
                const float baselineShift = static_cast<float>(metrics.ascent - fonts_.Metrics(FaceOf(c), key.pixelSize).ascent);
                layout.glyphs.push_back({glyph.page, glyph.pixels, pen + static_cast<float>(glyph.offsetX),
                                         top + baselineShift + static_cast<float>(glyph.offsetY), c.color});
            }
            pen += advances[i];
        }
        line.glyphCount = static_cast<std::uint32_t>(layout.glyphs.size()) - line.firstGlyph;
        layout.lines.push_back(line);
        layout.width = std::max(layout.width, span.width);
    }
    // The last line counts with the font's full height, not the line step: three lines at step 23
    // and height 20 give 66.
    layout.height = static_cast<float>(lines.size() - 1) * lineHeight + static_cast<float>(metrics.height);
    return layout;
}

}  // namespace engine
