#pragma once
#include <filesystem>
#include <string_view>

#include "engine/math/Vec2.h"
#include "engine/render/CanvasViewport.h"
#include "engine/render/Color.h"
#include "engine/render/DrawCommands.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Typesetter.h"

namespace engine {

struct FrameStats {
    int sprites = 0;
    int images = 0;
    int texts = 0;
    int culled = 0;          // submitted but wholly outside the canvas or clip
    int triangles = 0;
    int geometryCalls = 0;
};

// Immediate-mode drawing: each frame, BeginFrame, any number of Draw calls
// in any order, EndFrame to paint them sorted, Present to show them.
// Everything a call needs is read when it is made.
class Renderer {
public:
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Names the sprite art of a folder; each picture is rasterised `scale` pixels per
    // SVG unit when it is first drawn.
    virtual bool LoadSprites(const std::filesystem::path& folder, float scale) = 0;
    // An atlas indexed ahead of the renderer, perhaps with pictures prefetched.
    virtual void UseSprites(SpriteAtlas atlas) { atlas_ = std::move(atlas); }
    // See SpriteAtlas::UsePrerendered.
    void UsePrerenderedArt(const std::filesystem::path& folder) { atlas_.UsePrerendered(folder); }
    // Frees the pictures and glyphs drawn so far (a scene was left); they come back when drawn again.
    virtual void ReleaseDrawnArt();
    bool LoadFonts(const std::filesystem::path& regular, const std::filesystem::path& bold);
    const SpriteAtlas& Sprites() const { return atlas_; }
    // Unknown names report once and give the placeholder.
    SpriteId FindSprite(std::string_view name) const { return atlas_.Find(name); }
    const Sprite& GetSprite(SpriteId id) const { return atlas_.Get(id); }
    // Measures without rasterising.
    Vec2 SpriteSize(SpriteId id) const { return atlas_.WorldSize(id); }

    void SetCamera(const OrthoCamera& camera) { camera_ = camera; }
    const OrthoCamera& Camera() const { return camera_; }
    // The canvas placement of the frame being drawn.
    const CanvasViewport& Viewport() const { return viewport_; }

    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawSprite(const SpriteDraw& sprite) = 0;
    virtual void DrawImage(const ImageDraw& image) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
    virtual void EndFrame() = 0;
    virtual void Present() = 0;
    // The frame painted by the last EndFrame; call before Present.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;

    // Canvas units, as DrawText would lay it out in this frame.
    Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth = 0.0f);
    const FrameStats& Stats() const { return stats_; }

protected:
    explicit Renderer(bool rasterizeGlyphs) : typesetter_(rasterizeGlyphs) {}
    int TextPixelSize(float canvasSize) const;

    SpriteAtlas atlas_;
    Typesetter typesetter_;
    OrthoCamera camera_;
    CanvasViewport viewport_;
    FrameStats stats_;
};

}  // namespace engine
