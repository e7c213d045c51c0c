#pragma once
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/RectF.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TexturePage.h"
#include "engine/render/StringHash.h"

namespace engine {

// Index of a sprite in its atlas. Ids follow the sorted sprite names, so they
// stay the same when the same folder is loaded again at another scale.
struct SpriteId {
    static constexpr std::uint32_t kNone = UINT32_MAX;
    std::uint32_t value = kNone;

    constexpr bool IsNone() const { return value == kNone; }
    constexpr bool operator==(const SpriteId&) const = default;
};

struct Sprite {
    std::string name;
    Vec2 worldSize;          // the art is drawn at 2x: half the SVG size
    int page = -1;           // -1 until the picture is rasterised (never in a sizes-only atlas)
    PixelRect pixels;        // the colour image in its page
    PixelRect silhouette;    // white copy keeping only alpha, same page; empty unless asked for
};

using AtlasPage = TexturePage;

// What a sprite's files give: its picture and SVG size, or why not.
struct DecodedPicture {
    SurfacePtr image;  // null when the files cannot be drawn
    Vec2 svgSize;
    std::string problem;
};

// Reads the SVG and draws it at `scale` pixels per unit, or takes the `png` the build
// rendered ahead when it is as new as the SVG (none when `png` is empty). Touches no
// shared state, so any thread may call it.
DecodedPicture DecodePicture(const std::filesystem::path& svg, const std::filesystem::path& png, float scale);

// The SVG files of a folder, named at start and read only when a sprite is first
// asked for: its size when measured, its pixels when drawn. Pictures are packed
// into pages as they arrive; Unload drops the pages (a scene change) and keeps the
// names and sizes, so ids stay valid and pictures come back when drawn again.
// Id 0 is a checkered placeholder that every unknown or unreadable name resolves to.
//
// Single-threaded: Get and WorldSize fill the atlas on the calling thread; only
// Prefetch decodes on a worker, and Get waits for what it decoded.
class SpriteAtlas {
public:
    static constexpr SpriteId kPlaceholder{0};
    static constexpr int kDefaultPageSize = 512;

    SpriteAtlas();
    static SpriteAtlas Index(const std::filesystem::path& folder, float scale, int pageSize = kDefaultPageSize);
    // Sizes only, for runs without a screen.
    static SpriteAtlas IndexSizesOnly(const std::filesystem::path& folder);

    // Unknown names report one error each and give the placeholder.
    SpriteId Find(std::string_view name) const;
    bool Contains(std::string_view name) const;
    // Rasterises the sprite on first use (measures it in a sizes-only atlas).
    const Sprite& Get(SpriteId id) const;
    // The same with the silhouette beside the picture, for outlines and tints.
    const Sprite& GetWithSilhouette(SpriteId id) const;
    Vec2 WorldSize(SpriteId id) const;
    std::size_t Count() const { return sprites_.size(); }
    const std::vector<AtlasPage>& Pages() const { return pages_; }
    std::vector<AtlasPage>& Pages() { return pages_; }
    float Scale() const { return scale_; }
    void Unload();
    // Pictures the build rendered at 1 pixel per SVG unit, as "<name>.png"; used at
    // that scale when they are at least as new as their SVG.
    void UsePrerendered(std::filesystem::path folder);
    // Starts decoding these sprites' pictures on a worker thread, so a first frame
    // drawn later finds them ready; Unload keeps them, as they were never drawn.
    // Unknown names are skipped.
    void Prefetch(std::span<const std::string_view> names);

private:
    enum class Stage : std::uint8_t { Named, Measured, Rasterized, Broken };
    struct Entry {
        std::filesystem::path path;
        Stage stage = Stage::Named;
        bool hasSilhouette = false;
    };

    void AddSprite(const std::string& name, std::filesystem::path path);
    void Measure(std::uint32_t id) const;
    const Sprite& Fetch(SpriteId id, bool withSilhouette) const;
    bool NeedsRasterizing(std::uint32_t id, bool withSilhouette) const;
    void Rasterize(std::uint32_t id, bool withSilhouette) const;
    struct PrefetchJob {
        std::uint32_t id;
        std::filesystem::path svg;
        std::filesystem::path png;
    };

    std::filesystem::path PrerenderedPath(std::uint32_t id) const;
    DecodedPicture TakePrefetched(std::uint32_t id) const;
    void Store(std::uint32_t id, SurfacePtr image, bool withSilhouette) const;
    void Place(Sprite& sprite, SurfacePtr image, bool withSilhouette) const;
    PixelRect Reserve(int w, int h, int& page) const;
    void MarkBroken(std::uint32_t id, const char* problem) const;

    mutable std::vector<Sprite> sprites_;
    mutable std::vector<Entry> entries_;
    mutable std::vector<AtlasPage> pages_;
    std::unordered_map<std::string, std::uint32_t, StringHash, std::equal_to<>> byName_;
    mutable std::unordered_set<std::string, StringHash, std::equal_to<>> reportedMissing_;
    float scale_ = 1.0f;
    std::filesystem::path prerendered_;
    int pageSize_ = kDefaultPageSize;
    bool rasterizes_ = false;
    mutable std::future<std::vector<std::pair<std::uint32_t, DecodedPicture>>> prefetch_;
    mutable std::map<std::uint32_t, DecodedPicture> prefetched_;
};

}  // namespace engine
