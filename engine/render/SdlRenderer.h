/*
 * Gathers a frame's sprite, image and text draws as geometry and regroups it into batches that the
 * const accessors expose after EndFrame. An Item is a run of Parts with one clip index, and each
 * Part pairs a texture reference and blend mode with ranges of vertices and indices. Parts name
 * their texture by source and page, and Resolve turns such a reference into an SDL_Texture. Item
 * geometry and the sent geometry live in separate arrays, so a Part's ranges and a Batch's ranges
 * must not be mixed.
 */
#pragma once
#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawQueue.h"
#include "engine/render/ImageMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"

namespace engine {

// Draws through an SDL_Renderer it does not own, batching quads into one
// SDL_RenderGeometry call per run of the same texture, blend mode and clip.
class SdlRenderer final : public Renderer {
public:
    // Ranges count into FrameVertices() and FrameIndices(); they are signed because
    // SDL_RenderGeometry takes int counts.
    struct Batch {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        int clip;
        int firstVertex;
        int vertexCount;
        int firstIndex;
        int indexCount;
    };

    explicit SdlRenderer(SDL_Renderer* renderer);

    bool LoadSprites(const std::filesystem::path& folder, float scale) override;
    void UseSprites(SpriteAtlas atlas) override;
    void ReleaseDrawnArt() override;
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& sprite) override;
    void DrawImage(const ImageDraw& image) override;
    void DrawText(const TextDraw& text) override;
    void EndFrame() override;
    void Present() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;

    // What the last EndFrame sent: each batch was one SDL_RenderGeometry call
    // over its own vertex and index ranges.
    std::span<const SDL_Vertex> FrameVertices() const { return vertices_; }
    // Like the other two accessors, this views the renderer's own vector, so copy the data if it
    // must outlast the next change to that vector.
    std::span<const int> FrameIndices() const { return indices_; }
    std::span<const Batch> FrameBatches() const { return batches_; }

private:
    enum class TextureSource : std::uint8_t { Atlas, Glyphs, AnyWhite };
    // Equality compares source and page together: page 0 of Atlas and page 0 of Glyphs are
    // different textures.
    struct TextureRef {
        TextureSource source;
        std::uint16_t page;
        bool operator==(const TextureRef&) const = default;
    };
    struct ResolvedTexture {
        SDL_Texture* texture;
        SDL_FPoint white;
    };
    // Holds offsets instead of pointers, so a Part stays valid when the vectors behind it grow and
    // reallocate.
    struct Part {
        TextureRef texture;
        SDL_BlendMode blend;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };
    struct Item {
        std::uint32_t firstPart;
        std::uint32_t partCount;
        int clip;
    };
    // Affine map from a space's units to window pixels.
    struct SpaceMap {
        Vec2 scale;
        Vec2 offset;
        // Scales first, then shifts: with scale {2, 2} and offset {100, 50}, the point {10, 5}
        // lands on pixel {120, 60}.
        Vec2 Apply(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
        // Reads the x scale alone, so it speaks for both axes only while scale.x and scale.y are
        // equal.
        float PixelsPerUnit() const { return scale.x; }
    };

    float DrawableRotation(float degrees) const;
    void PaintSoftware(const Batch& batch);
    const SpaceMap& MapFor(Space space) const { return space == Space::World ? worldMap_ : canvasMap_; }
    int ClipIndex(const std::optional<RectF>& clip);

    void BeginItem();
    void UsePart(TextureRef texture, SDL_BlendMode blend);
    void AddQuad(const Vec2 (&corners)[4], const SDL_FPoint (&uv)[4], SDL_Color color);
    void AddMesh(const ImageMesh& mesh, const SDL_FRect& uv, const SpaceMap& map, Vec2 origin, float rotation,
                 SDL_Color color);
    void FinishItem(const SortKey& key, DrawKind kind, int clip);
    bool ItemVisible(int clip) const;

    void EmitTextGlyphs(const TextLayout& layout, Vec2 blockTopLeft, float boxWidth, HAlign align, Vec2 shift,
                        Color base, const Color* uniform);
    void SyncTextures();
    void SyncPages(std::vector<TexturePage>& pages, std::vector<TexturePtr>& textures);
    TexturePtr CreatePageTexture(int width, int height) const;
    ResolvedTexture Resolve(TextureRef texture, const ResolvedTexture& current) const;
    void BuildBatches();
    void Paint();
    void ClearCanvas();

    // Must outlive the TexturePtr members, because SDL_DestroyRenderer also frees the textures
    // created from it.
    SDL_Renderer* sdl_;
    bool software_ = false;
    TexturePtr white_;
    std::vector<TexturePtr> atlasTextures_;
    std::vector<TexturePtr> glyphTextures_;
    Color clear_ = Color::Black();
    SpaceMap worldMap_{};
    SpaceMap canvasMap_{};

    std::vector<SDL_Vertex> itemVertices_;
    std::vector<int> itemIndices_;
    std::vector<Part> parts_;
    std::vector<Item> items_;
    std::uint32_t itemFirstPart_ = 0;
    std::uint32_t itemFirstVertex_ = 0;
    std::uint32_t itemFirstIndex_ = 0;
    std::vector<SDL_Rect> clips_;
    DrawQueue queue_;
    ImageMesh mesh_;

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<SDL_Vertex> softwareVertices_;
};

}  // namespace engine
