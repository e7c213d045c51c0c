/*
 * Opens fonts per face and pixel size, and turns glyphs into pixels in shared texture pages.
 * GetGlyph finds the sized font through Sized, and on a first request Rasterize measures and
 * renders the glyph. Store then reserves a cell in a page and queues its pixels there as an
 * upload. Load sets the paths that Sized opens, so it has to succeed before glyphs can be had.
 */
#include "engine/render/FontCache.h"


#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr int kGlyphPadding = 1;
// At 72 dots per inch one point is one pixel, so the size given to the font library is a pixel
// size.
constexpr unsigned kPointsArePixels = 72;

constexpr int kProbeSize = 12;

std::uint32_t SizeKey(FontFace face, int pixelSize) {
    // Doubling frees the lowest bit for the face: 16 px gives 32 for Regular and 33 for Bold. A
    // third face would collide with the next size.
    return static_cast<std::uint32_t>(pixelSize) * 2u + static_cast<std::uint32_t>(face);
}

// Expects four bytes per pixel. The pixel is copied out with memcpy, so the row needs no
// particular alignment.
Uint8 AlphaAt(const SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel;
    SDL_memcpy(&pixel, row + x * 4, 4);
    return static_cast<Uint8>((pixel & surface->format->Amask) >> surface->format->Ashift);
}

std::optional<PixelRect> InkBounds(const SDL_Surface* surface) {
    int left = surface->w, top = surface->h, right = -1, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // No visible pixel leaves right at -1. Both ends are inclusive, hence the + 1 below: columns 2
    // to 5 are 4 wide.
    if (right < 0) return std::nullopt;
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

FontCache::FontCache(bool rasterize) : rasterize_(rasterize) {
    if (TTF_Init() != 0) SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Fonts unavailable: %s", TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts must be closed while the font library is still running, so this precedes TTF_Quit.
    Release();
    TTF_Quit();
}

void FontCache::Release() {
    for (auto& [key, sized] : sizes_) TTF_CloseFont(sized->font);
    sizes_.clear();
    pages_.clear();
}

// Each size reads its face from the file as FreeType needs it, so no copy of the
// (large, Korean) font files stays in memory.
bool FontCache::Load(const std::filesystem::path& regular, const std::filesystem::path& bold) {
    // Both files are probed before anything is released, so a failed load keeps the previous
    // paths, fonts and pages.
    for (const auto& path : {regular, bold}) {
        TTF_Font* probe = TTF_OpenFont(path.string().c_str(), kProbeSize);
        if (!probe) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Font %s cannot be read: %s", path.string().c_str(),
                         TTF_GetError());
            return false;
        }
        TTF_CloseFont(probe);
    }
    Release();
    paths_ = {regular.string(), bold.string()};
    return true;
}

FontCache::SizedFont& FontCache::Sized(FontFace face, int pixelSize) {
    // The map owns each SizedFont through a pointer, so references handed out survive a rehash and
    // last until Release.
    auto& slot = sizes_[SizeKey(face, pixelSize)];
    if (slot) return *slot;
    slot = std::make_unique<SizedFont>();
    const std::string& path = paths_[static_cast<std::size_t>(face)];
    slot->font = TTF_OpenFontDPI(path.c_str(), pixelSize, kPointsArePixels, kPointsArePixels);
    // The slot stays in the map with a null font and zero metrics, so a failure is logged once per
    // size and not retried until Release.
    if (!slot->font) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Font at %d px cannot be opened: %s", pixelSize, TTF_GetError());
        return *slot;
    }
    slot->metrics = {TTF_FontAscent(slot->font), TTF_FontHeight(slot->font), TTF_FontLineSkip(slot->font)};
    return *slot;
}

const FontMetrics& FontCache::Metrics(FontFace face, int pixelSize) { return Sized(face, pixelSize).metrics; }

const Glyph& FontCache::GetGlyph(FontFace face, int pixelSize, char32_t codepoint) {
    SizedFont& sized = Sized(face, pixelSize);
    const auto it = sized.glyphs.find(codepoint);
    if (it != sized.glyphs.end()) return it->second;
    // Blank results are cached as well, so spaces and failed renders are not rasterised again. The
    // map keeps its elements in place as it grows, so the returned reference holds until Release.
    return sized.glyphs.emplace(codepoint, Rasterize(sized, codepoint)).first->second;
}

int FontCache::Kerning(FontFace face, int pixelSize, char32_t previous, char32_t current) {
    SizedFont& sized = Sized(face, pixelSize);
    return sized.font ? TTF_GetFontKerningSizeGlyphs32(sized.font, previous, current) : 0;
}

Glyph FontCache::Rasterize(SizedFont& sized, char32_t codepoint) {
    Glyph glyph;
    if (!sized.font) return glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(sized.font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    // The advance is set before the early returns below, so text can be measured even when no
    // pixels are made. Each of those returns leaves page at -1.
    glyph.advance = static_cast<float>(advance);
    if (!rasterize_) return glyph;
    SurfacePtr rendered(TTF_RenderGlyph32_Blended(sized.font, codepoint, SDL_Color{255, 255, 255, 255}));
    if (!rendered) return glyph;
    const auto ink = InkBounds(rendered.get());
    if (!ink) return glyph;
    // The rendered box starts at the pen, or further left for a glyph that
    // overhangs it, and at the line top, or higher for one that rises above.
    const int left = std::min(0, minX);
    // With an ascent of 12, a maxY of 14 gives -2, while a maxY of 9 gives 0.
    const int top = std::min(0, sized.metrics.ascent - maxY);
    glyph.offsetX = left + ink->x;
    glyph.offsetY = top + ink->y;
    Store(rendered.get(), *ink, glyph);
    return glyph;
}

void FontCache::Store(const SDL_Surface* rendered, const PixelRect& ink, Glyph& glyph) {
    // The cell has padding on all four sides: ink of 10 by 12 reserves 12 by 14. Reserve also sets
    // glyph.page, which the upload at the end relies on.
    const PixelRect cell = Reserve(ink.w + kGlyphPadding * 2, ink.h + kGlyphPadding * 2, glyph.page);
    glyph.pixels = {cell.x + kGlyphPadding, cell.y + kGlyphPadding, ink.w, ink.h};
    SurfacePtr pixels = TexturePage::Blank(cell.w, cell.h);
    for (int y = 0; y < ink.h; ++y) {
        auto* dst = static_cast<Uint8*>(pixels->pixels) + (kGlyphPadding + y) * pixels->pitch + kGlyphPadding * 4;
        for (int x = 0; x < ink.w; ++x) {
            dst[x * 4 + 0] = 255;
            dst[x * 4 + 1] = 255;
            dst[x * 4 + 2] = 255;
            dst[x * 4 + 3] = AlphaAt(rendered, ink.x + x, ink.y + y);
        }
    }
    pages_[static_cast<std::size_t>(glyph.page)].uploads.push_back({cell, std::move(pixels)});
}

PixelRect FontCache::Reserve(int w, int h, int& page) {
    // Earlier pages are tried first, and a new one is added only when none has room. The page is
    // reported as an index because growing the vector can move the pages.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (const auto rect = pages_[i].packer.Insert(w, h)) {
            page = static_cast<int>(i);
            return *rect;
        }
    }
    pages_.push_back(TexturePage::Make(kPageSize, kPageSize));
    page = static_cast<int>(pages_.size() - 1);
    return *pages_.back().packer.Insert(w, h);
}

}  // namespace engine
