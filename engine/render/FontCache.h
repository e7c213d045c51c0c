#pragma once
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RectF.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TexturePage.h"

namespace engine {

enum class FontFace : std::uint8_t { Regular, Bold };

struct Glyph {
    float advance = 0.0f;
    int page = -1;         // -1: nothing to draw (spaces, or sizes only)
    PixelRect pixels;      // white with alpha, in its page
    int offsetX = 0;       // from the pen
    int offsetY = 0;       // from the top of the line
};

struct FontMetrics {
    int ascent = 0;
    int height = 0;
    int lineSkip = 0;
};

using GlyphPage = TexturePage;

// Fonts opened per pixel size, and their glyphs rasterised on first use into
// shared pages: Korean needs thousands of glyphs, a screen only a few.
class FontCache {
public:
    static constexpr int kPageSize = 1024;

    explicit FontCache(bool rasterize);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool Load(const std::filesystem::path& regular, const std::filesystem::path& bold);
    bool IsLoaded() const { return !paths_[0].empty(); }

    const FontMetrics& Metrics(FontFace face, int pixelSize);
    const Glyph& GetGlyph(FontFace face, int pixelSize, char32_t codepoint);
    int Kerning(FontFace face, int pixelSize, char32_t previous, char32_t current);

    std::vector<GlyphPage>& Pages() { return pages_; }
    const std::vector<GlyphPage>& Pages() const { return pages_; }
    // Closes every sized font and drops the glyph pages; glyphs come back on next use.
    void Release();

private:
    struct SizedFont {
        TTF_Font* font = nullptr;
        FontMetrics metrics;
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    SizedFont& Sized(FontFace face, int pixelSize);
    Glyph Rasterize(SizedFont& sized, char32_t codepoint);
    void Store(const SDL_Surface* rendered, const PixelRect& ink, Glyph& glyph);
    PixelRect Reserve(int w, int h, int& page);

    bool rasterize_;
    std::array<std::string, 2> paths_;
    std::unordered_map<std::uint32_t, std::unique_ptr<SizedFont>> sizes_;
    std::vector<GlyphPage> pages_;
};

}  // namespace engine
