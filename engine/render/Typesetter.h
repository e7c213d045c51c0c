#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawCommands.h"
#include "engine/render/FontCache.h"
#include "engine/render/RectF.h"

namespace engine {

struct LaidGlyph {
    int page;
    PixelRect pixels;
    float x;               // from the block's top-left, pixels, y-down
    float y;
    std::uint16_t color;   // as in StyledChar
};

struct LaidLine {
    std::uint32_t firstGlyph;
    std::uint32_t glyphCount;
    float width;
    float top;
};

// Lines of placed glyphs in pixels, aligned to the left; a drawer shifts
// each line for its own alignment.
struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidLine> lines;
    std::vector<Color> palette;
    float width = 0.0f;
    float height = 0.0f;
    std::uint64_t lastUsedFrame = 0;
};

// Lays out styled text at a pixel size and remembers the result, so a text
// that does not change between frames costs one lookup.
class Typesetter {
public:
    static constexpr int kMaxPixelSize = 256;

    explicit Typesetter(bool rasterize) : fonts_(rasterize) {}

    bool LoadFonts(const std::filesystem::path& regular, const std::filesystem::path& bold);
    bool HasFonts() const { return fonts_.IsLoaded(); }

    // Wraps at `wrapWidth` pixels when the style wraps and it is positive.
    // The reference stays valid until the next call to NextFrame.
    const TextLayout& Layout(std::string_view text, const TextStyle& style, int pixelSize, float wrapWidth);
    // Forgets layouts that went unused for a while.
    void NextFrame();
    // Forgets every layout and glyph (a scene was left).
    void Release();
    FontCache& Fonts() { return fonts_; }
    const FontCache& Fonts() const { return fonts_; }
    std::size_t CachedLayouts() const { return layouts_.size(); }

private:
    struct Key {
        std::string text;
        int pixelSize;
        float wrapWidth;
        float lineSpacing;
        bool bold;
        bool richText;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    TextLayout Build(const Key& key);

    FontCache fonts_;
    std::unordered_map<Key, TextLayout, KeyHash> layouts_;
    Key scratch_{};
    std::uint64_t frame_ = 1;
};

}  // namespace engine
