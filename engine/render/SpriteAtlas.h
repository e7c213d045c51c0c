#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/RectF.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SkylinePacker.h"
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
    int page = -1;           // -1 when only sizes were loaded
    PixelRect pixels;        // the colour image in its page
    PixelRect silhouette;    // white copy keeping only alpha, same page
};

struct AtlasPage {
    SurfacePtr surface;      // RGBA32
    PixelRect white;         // opaque white texels for untextured quads
};

// Sprites rasterised from a folder of SVG files and packed into a few pages.
// Id 0 is a checkered placeholder that every unknown name resolves to, and so does
// the name of a file that is empty, damaged or absurdly large.
class SpriteAtlas {
public:
    static constexpr SpriteId kPlaceholder{0};
    static constexpr int kDefaultPageSize = 2048;

    SpriteAtlas();
    static SpriteAtlas Rasterize(const std::filesystem::path& folder, float scale,
                                 int pageSize = kDefaultPageSize);
    // Sizes only, for runs without a screen.
    static SpriteAtlas MeasureOnly(const std::filesystem::path& folder);

    // Unknown names report one error each and give the placeholder.
    SpriteId Find(std::string_view name) const;
    bool Contains(std::string_view name) const;
    const Sprite& Get(SpriteId id) const;
    std::size_t Count() const { return sprites_.size(); }
    const std::vector<AtlasPage>& Pages() const { return pages_; }
    float Scale() const { return scale_; }

private:
    struct Source;
    void AddSprite(const std::string& name, Vec2 worldSize);
    // One log line; the name then finds the placeholder without another.
    void ReportBroken(const std::string& name, const std::string& problem);
    void Pack(std::vector<Source>& sources, int pageSize);
    PixelRect Reserve(int w, int h, int pageSize, int& page);

    std::vector<Sprite> sprites_;
    std::vector<AtlasPage> pages_;
    std::vector<SkylinePacker> packers_;
    std::unordered_map<std::string, std::uint32_t, StringHash, std::equal_to<>> byName_;
    mutable std::unordered_set<std::string, StringHash, std::equal_to<>> reportedMissing_;
    float scale_ = 1.0f;
};

}  // namespace engine
