#include "engine/render/SpriteAtlas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/render/SvgSize.h"

namespace engine {

namespace {

// Transparent gap around every image so filtering never samples a neighbour.
constexpr int kPadding = 2;
constexpr int kWhiteBlock = 4;
constexpr float kPlaceholderSvgSize = 32.0f;
constexpr int kPlaceholderCells = 4;
// Larger documents are damaged or not art: refused before a pixel is allocated.
constexpr float kLargestSvgSide = 4096.0f;

struct SvgFile {
    std::string name;
    std::filesystem::path path;
};

std::vector<SvgFile> FindSvgFiles(const std::filesystem::path& folder) {
    std::vector<SvgFile> files;
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(folder, error);
    if (error) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Sprite folder %s cannot be read: %s",
                     folder.string().c_str(), error.message().c_str());
        return files;
    }
    for (const auto& entry : it) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        auto name = std::filesystem::relative(entry.path(), folder).replace_extension().generic_string();
        files.push_back({std::move(name), entry.path()});
    }
    std::sort(files.begin(), files.end(), [](const SvgFile& a, const SvgFile& b) { return a.name < b.name; });
    return files;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SurfacePtr ToRgba(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(surface);
    return converted;
}

bool IsDrawableSize(Vec2 size) {
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f &&
           size.x <= kLargestSvgSide && size.y <= kLargestSvgSide;
}

// SDL makes no stream over zero bytes, and SDL_image must never be handed none.
SurfacePtr RasterizeSvg(const std::string& text, int width, int height) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return ToRgba(surface);
}

int ScaledPixels(float length, float scale) {
    return std::max(1, static_cast<int>(std::ceil(length * scale - 1e-3f)));
}

struct LoadedSvg {
    SurfacePtr image;
    Vec2 size;
};

// The document size, from the root element or else from rasterising at the natural size.
std::optional<Vec2> MeasureSvg(const std::string& text) {
    std::optional<Vec2> size = ReadSvgSize(text);
    if (!size) {
        SurfacePtr natural = RasterizeSvg(text, 0, 0);
        if (natural) size = Vec2{static_cast<float>(natural->w), static_cast<float>(natural->h)};
    }
    if (!size || !IsDrawableSize(*size)) return std::nullopt;
    return size;
}

LoadedSvg LoadSvg(const std::string& text, float scale) {
    const std::optional<Vec2> size = MeasureSvg(text);
    if (!size) return {};
    return {RasterizeSvg(text, ScaledPixels(size->x, scale), ScaledPixels(size->y, scale)), *size};
}

std::string ProblemOf(const std::string& text) { return text.empty() ? "an empty file" : "not a drawable SVG"; }

// Magenta and black squares: impossible to mistake for real art.
SurfacePtr PlaceholderImage(float scale) {
    const int side = ScaledPixels(kPlaceholderSvgSize, scale);
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
    const Uint32 magenta = SDL_MapRGBA(image->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(image->format, 0, 0, 0, 255);
    const int cell = std::max(1, side / kPlaceholderCells);
    for (int y = 0; y < side; y += cell) {
        for (int x = 0; x < side; x += cell) {
            SDL_Rect rect{x, y, cell, cell};
            SDL_FillRect(image.get(), &rect, ((x / cell + y / cell) % 2) ? black : magenta);
        }
    }
    return image;
}

void CopySilhouette(const SDL_Surface* image, SDL_Surface* page, const PixelRect& to) {
    for (int y = 0; y < image->h; ++y) {
        const auto* src = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        auto* dst = static_cast<Uint8*>(page->pixels) + (to.y + y) * page->pitch + to.x * 4;
        for (int x = 0; x < image->w; ++x) {
            dst[x * 4 + 0] = 255;
            dst[x * 4 + 1] = 255;
            dst[x * 4 + 2] = 255;
            dst[x * 4 + 3] = src[x * 4 + 3];
        }
    }
}

}  // namespace

struct SpriteAtlas::Source {
    std::uint32_t sprite;
    SurfacePtr image;
};

SpriteAtlas::SpriteAtlas() {
    AddSprite("<placeholder>", Vec2{kPlaceholderSvgSize, kPlaceholderSvgSize} * 0.5f);
}

SpriteAtlas SpriteAtlas::Rasterize(const std::filesystem::path& folder, float scale, int pageSize) {
    SpriteAtlas atlas;
    atlas.scale_ = scale;
    std::vector<Source> sources;
    sources.push_back({kPlaceholder.value, PlaceholderImage(scale)});
    for (const auto& file : FindSvgFiles(folder)) {
        const std::string text = ReadFile(file.path);
        LoadedSvg svg = LoadSvg(text, scale);
        if (!svg.image) {
            atlas.ReportBroken(file.name, ProblemOf(text));
            continue;
        }
        sources.push_back({static_cast<std::uint32_t>(atlas.sprites_.size()), std::move(svg.image)});
        atlas.AddSprite(file.name, svg.size * 0.5f);
    }
    atlas.Pack(sources, pageSize);
    return atlas;
}

SpriteAtlas SpriteAtlas::MeasureOnly(const std::filesystem::path& folder) {
    SpriteAtlas atlas;
    for (const auto& file : FindSvgFiles(folder)) {
        const std::string text = ReadFile(file.path);
        const auto size = MeasureSvg(text);
        if (!size) {
            atlas.ReportBroken(file.name, ProblemOf(text));
            continue;
        }
        atlas.AddSprite(file.name, *size * 0.5f);
    }
    return atlas;
}

void SpriteAtlas::AddSprite(const std::string& name, Vec2 worldSize) {
    byName_.emplace(name, static_cast<std::uint32_t>(sprites_.size()));
    Sprite& sprite = sprites_.emplace_back();
    sprite.name = name;
    sprite.worldSize = worldSize;
}

void SpriteAtlas::Pack(std::vector<Source>& sources, int pageSize) {
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) {
        return a.image->h != b.image->h ? a.image->h > b.image->h : a.image->w > b.image->w;
    });
    for (Source& source : sources) {
        SDL_Surface* image = source.image.get();
        Sprite& sprite = sprites_[source.sprite];
        const PixelRect cell = Reserve(image->w * 2 + kPadding * 3, image->h + kPadding * 2, pageSize, sprite.page);
        sprite.pixels = {cell.x + kPadding, cell.y + kPadding, image->w, image->h};
        sprite.silhouette = {sprite.pixels.x + image->w + kPadding, sprite.pixels.y, image->w, image->h};
        SDL_Surface* page = pages_[static_cast<std::size_t>(sprite.page)].surface.get();
        SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
        SDL_Rect to{sprite.pixels.x, sprite.pixels.y, image->w, image->h};
        SDL_BlitSurface(image, nullptr, page, &to);
        CopySilhouette(image, page, sprite.silhouette);
    }
}

PixelRect SpriteAtlas::Reserve(int w, int h, int pageSize, int& page) {
    for (std::size_t i = 0; i < packers_.size(); ++i) {
        if (const auto rect = packers_[i].Insert(w, h)) {
            page = static_cast<int>(i);
            return *rect;
        }
    }
    // A picture larger than a page gets a page of its own size.
    const int margin = kWhiteBlock * 2;
    const int width = std::max(pageSize, w + margin);
    const int height = std::max(pageSize, h + margin);
    AtlasPage newPage{SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)), {}};
    SkylinePacker packer(width, height);
    const PixelRect block = *packer.Insert(kWhiteBlock, kWhiteBlock);
    SDL_Rect whiteRect{block.x, block.y, block.w, block.h};
    SDL_FillRect(newPage.surface.get(), &whiteRect, SDL_MapRGBA(newPage.surface->format, 255, 255, 255, 255));
    newPage.white = {block.x + 1, block.y + 1, kWhiteBlock - 2, kWhiteBlock - 2};
    pages_.push_back(std::move(newPage));
    packers_.push_back(std::move(packer));
    page = static_cast<int>(pages_.size() - 1);
    return *packers_.back().Insert(w, h);
}

void SpriteAtlas::ReportBroken(const std::string& name, const std::string& problem) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Sprite %s is %s; drawing a placeholder", name.c_str(),
                 problem.c_str());
    reportedMissing_.insert(name);
}

SpriteId SpriteAtlas::Find(std::string_view name) const {
    if (const auto it = byName_.find(name); it != byName_.end()) return SpriteId{it->second};
    if (reportedMissing_.emplace(name).second) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Sprite \"%.*s\" is missing; drawing a placeholder",
                     static_cast<int>(name.size()), name.data());
    }
    return kPlaceholder;
}

bool SpriteAtlas::Contains(std::string_view name) const { return byName_.contains(name); }

const Sprite& SpriteAtlas::Get(SpriteId id) const {
    return id.value < sprites_.size() ? sprites_[id.value] : sprites_[kPlaceholder.value];
}

}  // namespace engine
