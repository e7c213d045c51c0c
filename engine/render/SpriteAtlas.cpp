/*
 * Moves each sprite through stages on demand: Named when indexed, Measured once its size is known,
 * Rasterized once its pixels have a place in a page, Broken when its file fails. Drawing requests
 * go through Fetch to Rasterize, which takes a prefetched picture or decodes one, and then through
 * Store and Place, which reserve a cell and queue uploads on its page. sprites_ and entries_ run
 * in parallel, indexed by the ids that byName_ hands out. Const calls may therefore read files and
 * add pages through the mutable members.
 */
#include "engine/render/SpriteAtlas.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/io/ReadFile.h"
#include "engine/render/SvgImage.h"
#include "engine/render/SvgSize.h"

namespace engine {

namespace {

// Transparent gap around every image so filtering never samples a neighbour.
constexpr int kPadding = 2;
// In SVG units, so the placeholder's world size is half of it, 16 by 16.
constexpr float kPlaceholderSvgSize = 32.0f;
constexpr int kPlaceholderCells = 4;

struct SvgFile {
    std::string name;
    std::filesystem::path path;
};

// Names are paths relative to the folder, with forward slashes and no extension: "ui/ok.svg"
// becomes "ui/ok". A folder that cannot be opened gives an empty list, which leaves an atlas
// holding just the placeholder.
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
        auto name = entry.path().lexically_relative(folder).replace_extension().generic_string();
        files.push_back({std::move(name), entry.path()});
    }
    // Directory iteration order is unspecified; without the sort, ids could differ between runs.
    std::sort(files.begin(), files.end(), [](const SvgFile& a, const SvgFile& b) { return a.name < b.name; });
    return files;
}

// Folds an unreadable file into an empty string, so callers have one failure to test for.
std::string ReadFile(const std::filesystem::path& path) { return ReadWholeFile(path).value_or(std::string()); }

// Magenta and black squares: impossible to mistake for real art.
SurfacePtr PlaceholderImage(float scale) {
    const int side = ScaledPixels(kPlaceholderSvgSize, scale);
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
    const Uint32 magenta = SDL_MapRGBA(image->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(image->format, 0, 0, 0, 255);
    // The minimum of 1 matters for sides under 4, where a zero cell would divide by zero and never
    // advance the loops. A side of 34 gives cells of 8, and SDL clips the fifth row and column to
    // the surface.
    const int cell = std::max(1, side / kPlaceholderCells);
    for (int y = 0; y < side; y += cell) {
        for (int x = 0; x < side; x += cell) {
            SDL_Rect rect{x, y, cell, cell};
            SDL_FillRect(image.get(), &rect, ((x / cell + y / cell) % 2) ? black : magenta);
        }
    }
    return image;
}

// Both surfaces must have 4 bytes per pixel with alpha last in memory. Rows are stepped by pitch
// because SDL may pad them.
void CopySilhouette(const SDL_Surface* image, SDL_Surface* cell, int left, int top) {
    for (int y = 0; y < image->h; ++y) {
        const auto* src = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        auto* dst = static_cast<Uint8*>(cell->pixels) + (top + y) * cell->pitch + left * 4;
        for (int x = 0; x < image->w; ++x) {
            dst[x * 4 + 0] = 255;
            dst[x * 4 + 1] = 255;
            dst[x * 4 + 2] = 255;
            dst[x * 4 + 3] = src[x * 4 + 3];
        }
    }
}

// The picture the build rendered ahead, when it matches the SVG it was made from.
DecodedPicture PrerenderedPicture(const std::string& svgText, const std::filesystem::path& svg,
                                  const std::filesystem::path& png, float scale) {
    const auto size = ReadSvgSize(svgText);
    std::error_code error;
    const auto pngTime = std::filesystem::last_write_time(png, error);
    // The error code is tested twice because each call overwrites it. If the SVG's time cannot be
    // read, the call returns the minimum time, which the PNG would pass as newer without the last
    // test.
    if (!size || error || pngTime < std::filesystem::last_write_time(svg, error) || error) return {};
    SurfacePtr image = LoadPng(png);
    // A PNG rendered at another scale fails here. The empty result carries no problem text, since
    // the SVG can still be drawn.
    if (!image || image->w != ScaledPixels(size->x, scale) || image->h != ScaledPixels(size->y, scale)) return {};
    return {std::move(image), *size, {}};
}

// The parts of a cell around the picture inside it: above, below, left, right.
std::array<PixelRect, 4> MarginStrips(const PixelRect& cell, const PixelRect& picture) {
    // The top and bottom strips take the corners, so no two strips overlap. A 14 by 24 cell at the
    // origin around a 10 by 20 picture at {2, 2} gives {0, 0, 14, 2}, {0, 22, 14, 2}, {0, 2, 2,
    // 20} and {12, 2, 2, 20}.
    return {{{cell.x, cell.y, cell.w, picture.y - cell.y},
             {cell.x, picture.y + picture.h, cell.w, cell.y + cell.h - picture.y - picture.h},
             {cell.x, picture.y, picture.x - cell.x, picture.h},
             {picture.x + picture.w, picture.y, cell.x + cell.w - picture.x - picture.w, picture.h}}};
}

}  // namespace

DecodedPicture DecodePicture(const std::filesystem::path& svg, const std::filesystem::path& png, float scale) {
    const std::string text = ReadFile(svg);
    if (text.empty()) return {nullptr, {}, "empty or unreadable file"};
    if (!png.empty()) {
        if (DecodedPicture picture = PrerenderedPicture(text, svg, png, scale); picture.image) return picture;
    }
    LoadedSvg loaded = LoadSvg(text, scale);
    if (!loaded.image) return {nullptr, {}, IMG_GetError()};
    return {std::move(loaded.image), loaded.size, {}};
}

// The placeholder is added before any file so that it gets id 0, as kPlaceholder expects. Starting
// it as Measured keeps Measure from trying to read its empty path.
SpriteAtlas::SpriteAtlas() {
    AddSprite("<placeholder>", {});
    sprites_[0].worldSize = Vec2{kPlaceholderSvgSize, kPlaceholderSvgSize} * 0.5f;
    entries_[0].stage = Stage::Measured;
}

SpriteAtlas SpriteAtlas::Index(const std::filesystem::path& folder, float scale, int pageSize) {
    SpriteAtlas atlas = IndexSizesOnly(folder);
    atlas.scale_ = scale;
    atlas.pageSize_ = pageSize;
    atlas.rasterizes_ = true;
    return atlas;
}

SpriteAtlas SpriteAtlas::IndexSizesOnly(const std::filesystem::path& folder) {
    SpriteAtlas atlas;
    for (auto& file : FindSvgFiles(folder)) atlas.AddSprite(file.name, std::move(file.path));
    return atlas;
}

// The id is the count before insertion, so the two vectors must grow together and keep their
// order.
void SpriteAtlas::AddSprite(const std::string& name, std::filesystem::path path) {
    byName_.emplace(name, static_cast<std::uint32_t>(sprites_.size()));
    sprites_.emplace_back().name = name;
    entries_.push_back({std::move(path)});
}

// Broken is final: Unload leaves it in place, so the file is not tried again and the error is
// logged once. Taking the placeholder's size makes layout agree with what gets drawn.
void SpriteAtlas::MarkBroken(std::uint32_t id, const char* problem) const {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Sprite %s cannot be loaded (%s); drawing a placeholder",
                 sprites_[id].name.c_str(), problem);
    entries_[id].stage = Stage::Broken;
    sprites_[id].worldSize = sprites_[kPlaceholder.value].worldSize;
}

void SpriteAtlas::Measure(std::uint32_t id) const {
    const std::string text = ReadFile(entries_[id].path);
    const auto size = text.empty() ? std::nullopt : MeasureSvg(text);
    if (!size) return MarkBroken(id, text.empty() ? "empty or unreadable file" : IMG_GetError());
    sprites_[id].worldSize = *size * 0.5f;
    entries_[id].stage = Stage::Measured;
}

void SpriteAtlas::Rasterize(std::uint32_t id, bool withSilhouette) const {
    // The placeholder has no file, and it is stored with a silhouette at once so that either kind
    // of request finds it complete.
    if (id == kPlaceholder.value) return Store(id, PlaceholderImage(scale_), true);
    DecodedPicture picture = TakePrefetched(id);
    // An empty picture without a problem means nothing was prefetched. A prefetched failure brings
    // its problem along and is not decoded a second time.
    if (!picture.image && picture.problem.empty()) picture = DecodePicture(entries_[id].path, PrerenderedPath(id), scale_);
    if (!picture.image) return MarkBroken(id, picture.problem.c_str());
    // Set here too because a sprite can go from Named straight to Rasterized without being
    // measured.
    sprites_[id].worldSize = picture.svgSize * 0.5f;
    Store(id, std::move(picture.image), withSilhouette);
}

void SpriteAtlas::Store(std::uint32_t id, SurfacePtr image, bool withSilhouette) const {
    Place(sprites_[id], std::move(image), withSilhouette);
    entries_[id].stage = Stage::Rasterized;
    entries_[id].hasSilhouette = withSilhouette;
}

void SpriteAtlas::UsePrerendered(std::filesystem::path folder) {
    // At any other scale the folder is ignored and PrerenderedPath stays empty, which sends
    // DecodePicture to the SVG. Call this after Index has set the scale and before Prefetch, which
    // copies the paths into its jobs.
    if (scale_ == 1.0f) prerendered_ = std::move(folder);
}

std::filesystem::path SpriteAtlas::PrerenderedPath(std::uint32_t id) const {
    return prerendered_.empty() ? std::filesystem::path() : prerendered_ / (sprites_[id].name + ".png");
}

void SpriteAtlas::Prefetch(std::span<const std::string_view> names) {
    if (!rasterizes_) return;
    std::vector<PrefetchJob> jobs;
    for (const std::string_view name : names) {
        const auto it = byName_.find(name);
        if (it != byName_.end()) jobs.push_back({it->second, entries_[it->second].path, PrerenderedPath(it->second)});
    }
    if (jobs.empty()) return;
    // The worker gets its own copies of paths and scale and never touches the atlas, so no lock is
    // needed.
    prefetch_ = std::async(std::launch::async, [jobs = std::move(jobs), scale = scale_] {
        std::vector<std::pair<std::uint32_t, DecodedPicture>> pictures;
        for (const PrefetchJob& job : jobs) pictures.emplace_back(job.id, DecodePicture(job.svg, job.png, scale));
        return pictures;
    });
}

DecodedPicture SpriteAtlas::TakePrefetched(std::uint32_t id) const {
    if (prefetch_.valid()) {
        // get() waits for the whole batch, not just this sprite, and leaves the future invalid, so
        // results are collected once. A name listed twice keeps its first picture.
        for (auto& [prefetchedId, picture] : prefetch_.get()) prefetched_.emplace(prefetchedId, std::move(picture));
    }
    const auto it = prefetched_.find(id);
    if (it == prefetched_.end()) return {};
    DecodedPicture picture = std::move(it->second);
    // The picture is handed over for good; after an Unload the sprite is decoded from its files
    // again.
    prefetched_.erase(it);
    return picture;
}

// The cell holds the picture, and its silhouette beside it when asked for, each
// inside a clear margin.
void SpriteAtlas::Place(Sprite& sprite, SurfacePtr image, bool withSilhouette) const {
    // A 10 by 20 picture takes a 14 by 24 cell alone, or 26 by 24 with its silhouette: gap,
    // picture, gap, silhouette, gap.
    const int width = withSilhouette ? image->w * 2 + kPadding * 3 : image->w + kPadding * 2;
    // Reserve must run before the uploads reference is taken: it sets sprite.page and may grow
    // pages_, which would invalidate the reference.
    const PixelRect cell = Reserve(width, image->h + kPadding * 2, sprite.page);
    sprite.pixels = {cell.x + kPadding, cell.y + kPadding, image->w, image->h};
    std::vector<PageUpload>& uploads = pages_[static_cast<std::size_t>(sprite.page)].uploads;
    if (!withSilhouette) {
        // The picture goes up as decoded; only its margin needs clear pixels.
        sprite.silhouette = {};
        uploads.push_back({sprite.pixels, std::move(image)});
        for (const PixelRect& strip : MarginStrips(cell, sprite.pixels)) {
            uploads.push_back({strip, TexturePage::Blank(strip.w, strip.h)});
        }
        return;
    }
    sprite.silhouette = {sprite.pixels.x + image->w + kPadding, sprite.pixels.y, image->w, image->h};
    SurfacePtr pixels = TexturePage::Blank(cell.w, cell.h);
    // Copies RGBA unchanged; blending would mix translucent pixels with the blank cell.
    SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_NONE);
    SDL_Rect to{kPadding, kPadding, image->w, image->h};
    SDL_BlitSurface(image.get(), nullptr, pixels.get(), &to);
    // Offsets here are relative to the cell, while sprite.silhouette is relative to the page. For
    // a 10 wide picture this is 14, the same spot.
    CopySilhouette(image.get(), pixels.get(), kPadding * 2 + image->w, kPadding);
    uploads.push_back({cell, std::move(pixels)});
}

PixelRect SpriteAtlas::Reserve(int w, int h, int& page) const {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // Older pages are tried first, so their leftover room is used before a page is added.
        if (const auto rect = pages_[i].packer.Insert(w, h)) {
            page = static_cast<int>(i);
            return *rect;
        }
    }
    // A picture larger than a page gets a page of its own size.
    const int margin = TexturePage::kWhiteBlock * 2;
    pages_.push_back(TexturePage::Make(std::max(pageSize_, w + margin), std::max(pageSize_, h + margin)));
    page = static_cast<int>(pages_.size() - 1);
    // Dereferenced without a test, relying on a fresh page being larger than the cell on both
    // sides.
    return *pages_.back().packer.Insert(w, h);
}

void SpriteAtlas::Unload() {
    pages_.clear();
    for (std::size_t id = 0; id < sprites_.size(); ++id) {
        sprites_[id].page = -1;
        // Only Rasterized steps back, so known sizes survive and Broken sprites stay broken. The
        // placeholder is reset as well and is painted again on its next use.
        if (entries_[id].stage == Stage::Rasterized) entries_[id].stage = Stage::Measured;
        entries_[id].hasSilhouette = false;
    }
}

SpriteId SpriteAtlas::Find(std::string_view name) const {
    if (const auto it = byName_.find(name); it != byName_.end()) return SpriteId{it->second};
    // emplace reports true only for a name not seen before, which limits the log to one line per
    // name.
    if (reportedMissing_.emplace(name).second) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Sprite \"%.*s\" is missing; drawing a placeholder",
                     static_cast<int>(name.size()), name.data());
    }
    return kPlaceholder;
}

bool SpriteAtlas::Contains(std::string_view name) const { return byName_.contains(name); }

const Sprite& SpriteAtlas::Get(SpriteId id) const { return Fetch(id, false); }

const Sprite& SpriteAtlas::GetWithSilhouette(SpriteId id) const { return Fetch(id, true); }

const Sprite& SpriteAtlas::Fetch(SpriteId id, bool withSilhouette) const {
    // Also catches SpriteId::kNone, which is larger than any index.
    std::uint32_t index = id.value < sprites_.size() ? id.value : kPlaceholder.value;
    if (!rasterizes_) {
        // A sizes-only atlas returns a broken sprite itself, already carrying the placeholder's
        // size, with page still -1.
        if (entries_[index].stage == Stage::Named) Measure(index);
        return sprites_[index];
    }
    if (NeedsRasterizing(index, withSilhouette)) Rasterize(index, withSilhouette);
    if (entries_[index].stage == Stage::Broken) index = kPlaceholder.value;
    // Needed when the sprite has just turned out broken and the placeholder itself has no pixels
    // yet. After a successful first pass it does nothing.
    if (NeedsRasterizing(index, withSilhouette)) Rasterize(index, withSilhouette);
    return sprites_[index];
}

// A picture first drawn without its silhouette is placed again, whole, when one is
// wanted; the old cell stays unused until the pages are dropped.
bool SpriteAtlas::NeedsRasterizing(std::uint32_t id, bool withSilhouette) const {
    const Entry& entry = entries_[id];
    if (entry.stage == Stage::Broken) return false;
    return entry.stage != Stage::Rasterized || (withSilhouette && !entry.hasSilhouette);
}

Vec2 SpriteAtlas::WorldSize(SpriteId id) const {
    const std::uint32_t index = id.value < sprites_.size() ? id.value : kPlaceholder.value;
    // Reads the file at most once and never creates pixels, so layout can ask for sizes without
    // filling pages.
    if (entries_[index].stage == Stage::Named) Measure(index);
    return sprites_[index].worldSize;
}

}  // namespace engine
