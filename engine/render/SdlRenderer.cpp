/*
 * Turns draw calls into textured triangles and paints them with SDL_RenderGeometry, merging
 * neighbours that can share a call. A Draw call computes its window-space vertices at once,
 * grouped into parts of one texture and blend mode, and queues them as one item with its sort key,
 * unless the item lies outside its clip. EndFrame uploads new page pixels, sorts the queue, joins
 * the parts into batches and paints those. BeginFrame has to come before the Draw calls, since it
 * sets up the viewport, the space maps and clip 0 that they read.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kWhiteSize = 4;
// One way of sampling for every texture: a GPU driver that compiles a shader for each
// sampler state then compiles one. Glyphs sit on whole pixels, so filtering leaves
// them as sharp as nearest sampling would.
constexpr SDL_ScaleMode kSampling = SDL_ScaleModeLinear;
// In degrees; small enough not to show, large enough that the quad is no longer axis-aligned.
constexpr float kQuarterTurnNudge = 0.01f;
// In window pixels: a triangle with a longer edge is split before the software renderer gets it.
constexpr float kSoftwareTriangleEdge = 256.0f;

// Eight directions at even angles, so outlines are as thick on the diagonals.
constexpr std::array<Vec2, 8> kRing = {Vec2{1.0f, 0.0f},        Vec2{0.7071f, 0.7071f}, Vec2{0.0f, 1.0f},
                                       Vec2{-0.7071f, 0.7071f}, Vec2{-1.0f, 0.0f},      Vec2{-0.7071f, -0.7071f},
                                       Vec2{0.0f, -1.0f},       Vec2{0.7071f, -0.7071f}};

SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

// Half a texel in from the edges, so filtering never blends in the neighbouring
// sprite of the page: tiles laid edge to edge then show no seams.
SDL_FRect PageUv(const PixelRect& rect, int pageWidth, int pageHeight) {
    const float w = static_cast<float>(pageWidth);
    const float h = static_cast<float>(pageHeight);
    // A rect 10 pixels wide at x 20 on a page 100 wide samples from 0.205 to 0.295. A rect one
    // pixel wide gets no inset, since half a texel from both sides would leave it no width.
    const float insetX = rect.w > 1 ? 0.5f : 0.0f;
    const float insetY = rect.h > 1 ? 0.5f : 0.0f;
    return {(rect.x + insetX) / w, (rect.y + insetY) / h, (rect.w - 2 * insetX) / w, (rect.h - 2 * insetY) / h};
}

// Aims at the middle of the white cell, to keep linear filtering away from whatever lies beside
// it.
SDL_FPoint WhiteUv(const PixelRect& white, int pageWidth, int pageHeight) {
    return {(white.x + white.w * 0.5f) / static_cast<float>(pageWidth),
            (white.y + white.h * 0.5f) / static_cast<float>(pageHeight)};
}

// Corners in the order bottom-left, bottom-right, top-right, top-left of
// the art, so the UVs run top-down as textures do.
void QuadUv(const SDL_FRect& uv, SDL_FPoint (&out)[4]) {
    out[0] = {uv.x, uv.y + uv.h};
    out[1] = {uv.x + uv.w, uv.y + uv.h};
    out[2] = {uv.x + uv.w, uv.y};
    out[3] = {uv.x, uv.y};
}

// Counter-clockwise for positive angles where y points up.
Vec2 Rotate(Vec2 v, float cosine, float sine) { return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine}; }

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

TexturePtr UploadSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (!texture) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Texture cannot be created: %s", SDL_GetError());
        return texture;
    }
    SDL_SetTextureScaleMode(texture.get(), kSampling);
    return texture;
}

// The comparisons are strict, so a shape that merely touches an edge of the rectangle counts as
// outside.
bool Overlaps(const SDL_Rect& rect, float minX, float minY, float maxX, float maxY) {
    return maxX > static_cast<float>(rect.x) && minX < static_cast<float>(rect.x + rect.w) &&
           maxY > static_cast<float>(rect.y) && minY < static_cast<float>(rect.y + rect.h);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : Renderer(true), sdl_(renderer) {
    SDL_RendererInfo info{};
    // If the query fails the renderer is treated as hardware.
    software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // A small white texture of its own, so that solid quads painted before any textured part have
    // something to sample.
    SurfacePtr white(SDL_CreateRGBSurfaceWithFormat(0, kWhiteSize, kWhiteSize, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    white_ = UploadSurface(sdl_, white.get());
}

bool SdlRenderer::LoadSprites(const std::filesystem::path& folder, float scale) {
    UseSprites(SpriteAtlas::Index(folder, scale));
    // Tells only whether the folder exists. The atlas has been replaced by then either way.
    return std::filesystem::is_directory(folder);
}

void SdlRenderer::UseSprites(SpriteAtlas atlas) {
    Renderer::UseSprites(std::move(atlas));
    // Textures are paired with atlas pages by index, so those of the former atlas must go.
    // SyncPages makes new ones at the next EndFrame.
    atlasTextures_.clear();
}

void SdlRenderer::BeginFrame(Color clear) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl_, &width, &height);
    viewport_ = CanvasViewport(width, height);
    // Mapping two points is enough to find the scale and offset of each axis, as no rotation is
    // involved. If (0, 0) lands on (640, 360) and (1, 1) on (740, 260), the scale is (100, -100),
    // the minus sign turning y-up into y-down.
    const Vec2 worldOrigin = viewport_.CanvasToWindow(CanvasViewport::WorldToCanvas(camera_, {0.0f, 0.0f}));
    const Vec2 worldUnit = viewport_.CanvasToWindow(CanvasViewport::WorldToCanvas(camera_, {1.0f, 1.0f}));
    worldMap_ = {worldUnit - worldOrigin, worldOrigin};
    const Vec2 canvasOrigin = viewport_.CanvasToWindow({0.0f, 0.0f});
    canvasMap_ = {viewport_.CanvasToWindow({1.0f, 1.0f}) - canvasOrigin, canvasOrigin};

    clear_ = clear;
    stats_ = {};
    typesetter_.NextFrame();
    itemVertices_.clear();
    itemIndices_.clear();
    parts_.clear();
    items_.clear();
    queue_.Clear();
    clips_.clear();
    const PixelRect canvas = viewport_.CanvasPixels();
    // Clip 0 is the canvas itself: draws without a clip use it, ClipIndex cuts the others to it,
    // and ClearCanvas fills it.
    clips_.push_back({canvas.x, canvas.y, canvas.w, canvas.h});
}

// SDL's software renderer turns axis-aligned quads into plain copies and
// loses a quarter turn on the way; a hair more angle keeps them triangles.
float SdlRenderer::DrawableRotation(float degrees) const {
    if (!software_) return degrees;
    // Folding by 180 and dropping the sign brings 90, 270 and -90 all to 90, so one comparison
    // catches each quarter turn. Half turns fold to 0 and pass unchanged.
    const float quarter = std::abs(std::fmod(degrees, 180.0f));
    return std::abs(quarter - 90.0f) < 1e-3f ? degrees + kQuarterTurnNudge : degrees;
}

int SdlRenderer::ClipIndex(const std::optional<RectF>& clip) {
    if (!clip) return 0;
    // Top and bottom are mapped as separate corners because the clip's y runs up while window y
    // runs down.
    const Vec2 topLeft = viewport_.CanvasToWindow({clip->x, clip->Top()});
    const Vec2 bottomRight = viewport_.CanvasToWindow({clip->Right(), clip->y});
    const SDL_Rect wanted{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                          static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                          static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
    SDL_Rect rect{};
    // A clip wholly off the canvas becomes a rectangle of no size, not the whole canvas.
    if (!SDL_IntersectRect(&wanted, &clips_[0], &rect)) rect = {clips_[0].x, clips_[0].y, 0, 0};
    const SDL_Rect& last = clips_.back();
    // Batches compare clips by index, not by value, so a run of draws with the same clip must get
    // the same index to be merged. Only the latest entry is checked, which keeps this cheap
    // however many clips a frame has.
    if (clips_.size() > 1 && last.x == rect.x && last.y == rect.y && last.w == rect.w && last.h == rect.h) {
        return static_cast<int>(clips_.size() - 1);
    }
    clips_.push_back(rect);
    return static_cast<int>(clips_.size() - 1);
}

// Marks where the item's data starts in the three shared arrays. Everything added until FinishItem
// belongs to this item, so items can't be nested.
void SdlRenderer::BeginItem() {
    itemFirstPart_ = static_cast<std::uint32_t>(parts_.size());
    itemFirstVertex_ = static_cast<std::uint32_t>(itemVertices_.size());
    itemFirstIndex_ = static_cast<std::uint32_t>(itemIndices_.size());
}

void SdlRenderer::UsePart(TextureRef texture, SDL_BlendMode blend) {
    // The first test keeps an item from extending the last part of the item before it: the two may
    // end up far apart once sorted.
    if (parts_.size() > itemFirstPart_ && parts_.back().texture == texture && parts_.back().blend == blend) return;
    parts_.push_back({texture, blend, static_cast<std::uint32_t>(itemVertices_.size()), 0,
                      static_cast<std::uint32_t>(itemIndices_.size()), 0});
}

void SdlRenderer::AddQuad(const Vec2 (&corners)[4], const SDL_FPoint (&uv)[4], SDL_Color color) {
    Part& part = parts_.back();
    // Indices count from the part's first vertex, not from the start of the array, so BuildBatches
    // can move the part and only add an offset. The second quad of a part has base 4 and gets 4,
    // 5, 6, 4, 6, 7.
    const int base = static_cast<int>(part.vertexCount);
    for (int i = 0; i < 4; ++i) itemVertices_.push_back({{corners[i].x, corners[i].y}, color, uv[i]});
    for (const int corner : {0, 1, 2, 0, 2, 3}) itemIndices_.push_back(base + corner);
    part.vertexCount += 4;
    part.indexCount += 6;
}

// Expects the mesh positions to be relative to the pivot, with `origin` as the pivot's place in
// the draw's space. UsePart must have been called first, as the vertices go to the last part.
void SdlRenderer::AddMesh(const ImageMesh& mesh, const SDL_FRect& uv, const SpaceMap& map, Vec2 origin,
                          float rotation, SDL_Color color) {
    Part& part = parts_.back();
    const int base = static_cast<int>(part.vertexCount);
    const float cosine = std::cos(Radians(rotation));
    const float sine = std::sin(Radians(rotation));
    for (const MeshVertex& v : mesh.vertices) {
        // Rotation comes before the map, while y still points up; turning after it would reverse
        // the direction.
        const Vec2 window = map.Apply(origin + Rotate(v.position, cosine, sine));
        // Mesh texels count upwards and texture rows downwards, so a texel y of 1 gives uv.y, the
        // top edge of the art.
        const SDL_FPoint texel{uv.x + v.texel.x * uv.w, uv.y + (1.0f - v.texel.y) * uv.h};
        itemVertices_.push_back({{window.x, window.y}, color, texel});
    }
    for (const std::uint16_t index : mesh.indices) itemIndices_.push_back(base + index);
    part.vertexCount += static_cast<std::uint32_t>(mesh.vertices.size());
    part.indexCount += static_cast<std::uint32_t>(mesh.indices.size());
}

// Tests the bounding box of the item's vertices, outline and shadow copies included. A rotated
// shape near a corner of the clip can therefore pass without touching it, but one that does
// overlap the clip is kept.
bool SdlRenderer::ItemVisible(int clip) const {
    // An item may have no geometry at all, and the lines below read its first vertex.
    if (itemVertices_.size() == itemFirstVertex_) return false;
    float minX = itemVertices_[itemFirstVertex_].position.x, maxX = minX;
    float minY = itemVertices_[itemFirstVertex_].position.y, maxY = minY;
    for (std::size_t i = itemFirstVertex_; i < itemVertices_.size(); ++i) {
        const SDL_FPoint p = itemVertices_[i].position;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Overlaps(clips_[static_cast<std::size_t>(clip)], minX, minY, maxX, maxY);
}

void SdlRenderer::FinishItem(const SortKey& key, DrawKind kind, int clip) {
    if (!ItemVisible(clip)) {
        ++stats_.culled;
        // The item's data is still at the end of each array, so cutting them back to the marks
        // from BeginItem removes it and nothing else.
        parts_.resize(itemFirstPart_);
        itemVertices_.resize(itemFirstVertex_);
        itemIndices_.resize(itemFirstIndex_);
        return;
    }
    // The size before the push is the index the new item is about to get.
    queue_.Push(key, kind, static_cast<std::uint32_t>(items_.size()));
    items_.push_back({itemFirstPart_, static_cast<std::uint32_t>(parts_.size()) - itemFirstPart_, clip});
}

void SdlRenderer::DrawSprite(const SpriteDraw& draw) {
    ++stats_.sprites;
    // A black tint adds no light, so it needs no silhouette. The silhouette is asked of the atlas
    // only for sprites that use one.
    const bool silhouetteDrawn = draw.outline.enabled || !draw.tint.IsBlack();
    const Sprite& sprite = silhouetteDrawn ? atlas_.GetWithSilhouette(draw.sprite) : atlas_.Get(draw.sprite);
    // A sprite without a page has no pixels to draw. It is still counted in the sprite statistics.
    if (sprite.page < 0) return;
    const AtlasPage& page = atlas_.Pages()[static_cast<std::size_t>(sprite.page)];
    const SpaceMap& map = MapFor(draw.space);
    // Flipping makes the width negative, which mirrors the quad about the pivot and not about its
    // middle. With width 2 and pivot x 0.25 the edges lie at -0.5 and 1.5; flipped they lie at 0.5
    // and -1.5.
    const float width = sprite.worldSize.x * draw.scale.x * (draw.flipX ? -1.0f : 1.0f);
    const float height = sprite.worldSize.y * draw.scale.y;
    const Vec2 low{-draw.pivot.x * width, -draw.pivot.y * height};
    const float rotation = DrawableRotation(draw.rotation);
    const float cosine = std::cos(Radians(rotation));
    const float sine = std::sin(Radians(rotation));
    const Vec2 local[4] = {low, {low.x + width, low.y}, {low.x + width, low.y + height}, {low.x, low.y + height}};
    Vec2 corners[4];
    // `local` is relative to the pivot, so the pivot lands on draw.position whatever the rotation.
    for (int i = 0; i < 4; ++i) corners[i] = map.Apply(draw.position + Rotate(local[i], cosine, sine));

    SDL_FPoint art[4];
    SDL_FPoint silhouette[4];
    QuadUv(PageUv(sprite.pixels, page.width, page.height), art);
    QuadUv(PageUv(sprite.silhouette, page.width, page.height), silhouette);
    const TextureRef texture{TextureSource::Atlas, static_cast<std::uint16_t>(sprite.page)};
    const int clip = ClipIndex(draw.clip);
    BeginItem();
    UsePart(texture, SDL_BLENDMODE_BLEND);
    if (draw.outline.enabled) {
        // The outline fades with the sprite: alpha 0.8 on a sprite at alpha 0.5 gives 0.4.
        const SDL_Color color = ToSdl(draw.outline.color.WithAlpha(draw.outline.color.a * draw.color.a));
        // Uses the canvas scale even for sprites in world space, so neither the camera's zoom nor
        // the sprite's own scale changes the outline's thickness.
        const float distance = draw.outline.size * viewport_.Scale();
        for (const Vec2 direction : kRing) {
            const Vec2 shift{direction.x * distance, -direction.y * distance};
            const Vec2 moved[4] = {corners[0] + shift, corners[1] + shift, corners[2] + shift, corners[3] + shift};
            // The eight shifted silhouettes go in before the art, which then covers all but their
            // rims. They share its texture and blend mode, and so its part.
            AddQuad(moved, silhouette, color);
        }
    }
    AddQuad(corners, art, ToSdl(draw.color));
    if (!draw.tint.IsBlack()) {
        // The tint is added to the colours already painted, so it can only brighten. The change of
        // blend mode opens a second part, which stays after the art because an item's parts keep
        // their order.
        UsePart(texture, SDL_BLENDMODE_ADD);
        AddQuad(corners, silhouette, ToSdl(draw.tint.WithAlpha(draw.tint.a * draw.color.a)));
    }
    FinishItem(draw.sort, DrawKind::Sprite, clip);
}

void SdlRenderer::DrawImage(const ImageDraw& draw) {
    ++stats_.images;
    const bool solid = draw.sprite.IsNone();
    // With no sprite given, the placeholder only serves as a valid entry to refer to; its pixels
    // are not sampled.
    const Sprite& sprite = atlas_.Get(solid ? SpriteAtlas::kPlaceholder : draw.sprite);
    if (!solid && sprite.page < 0) return;
    ImageShape shape{draw.rect.Size(), sprite.worldSize, draw.slice, draw.fill, draw.fillAmount, draw.fillOrigin,
                     draw.clockwise};
    BuildImageMesh(shape, mesh_);
    SDL_FRect uv{0.0f, 0.0f, 0.0f, 0.0f};
    // The zero UVs of a solid image are replaced in BuildBatches, once it is known which texture
    // is bound at that point.
    TextureRef texture{TextureSource::AnyWhite, 0};
    if (!solid) {
        const AtlasPage& page = atlas_.Pages()[static_cast<std::size_t>(sprite.page)];
        uv = PageUv(sprite.pixels, page.width, page.height);
        texture = {TextureSource::Atlas, static_cast<std::uint16_t>(sprite.page)};
    }
    // Rotation turns about the pivot: the mesh is placed so the pivot sits there.
    const Vec2 pivotOffset{draw.rect.w * draw.pivot.x, draw.rect.h * draw.pivot.y};
    const Vec2 pivotPoint = draw.rect.Min() + pivotOffset;
    for (MeshVertex& v : mesh_.vertices) v.position -= pivotOffset;
    const int clip = ClipIndex(draw.clip);
    BeginItem();
    UsePart(texture, SDL_BLENDMODE_BLEND);
    AddMesh(mesh_, uv, MapFor(draw.space), pivotPoint, DrawableRotation(draw.rotation), ToSdl(draw.color));
    FinishItem(draw.sort, DrawKind::Image, clip);
}

// Called once for the text itself and once more for each shadow or outline copy. A given `uniform`
// colour overrides the colours set by tags, so a copy has one colour throughout.
void SdlRenderer::EmitTextGlyphs(const TextLayout& layout, Vec2 blockTopLeft, float boxWidth, HAlign align,
                                 Vec2 shift, Color base, const Color* uniform) {
    const float glyphPage = static_cast<float>(FontCache::kPageSize);
    for (const LaidLine& line : layout.lines) {
        float lineX = blockTopLeft.x;
        if (align == HAlign::Center) lineX += std::floor((boxWidth - line.width) * 0.5f);
        if (align == HAlign::Right) lineX += boxWidth - line.width;
        lineX = std::round(lineX) + shift.x;
        for (std::uint32_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            const LaidGlyph& glyph = layout.glyphs[g];
            Color color = base;
            if (uniform) color = *uniform;
            else if (glyph.color != 0) color = layout.palette[glyph.color].WithAlpha(layout.palette[glyph.color].a * base.a);
            // The glyphs of one text may lie on several pages. This opens a new part only where
            // the page differs from that of the glyph before.
            UsePart({TextureSource::Glyphs, static_cast<std::uint16_t>(glyph.page)}, SDL_BLENDMODE_BLEND);
            const float x = lineX + glyph.x;
            const float y = blockTopLeft.y + shift.y + glyph.y;
            const float w = static_cast<float>(glyph.pixels.w);
            const float h = static_cast<float>(glyph.pixels.h);
            // These corners are already in window pixels, where y points down, so the bottom edge
            // is y + h.
            const Vec2 corners[4] = {{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}};
            SDL_FPoint uv[4];
            // No half-texel inset as in PageUv: a glyph is drawn at its own pixel size on whole
            // pixels, so samples fall on texel centres.
            QuadUv({glyph.pixels.x / glyphPage, glyph.pixels.y / glyphPage, w / glyphPage, h / glyphPage}, uv);
            AddQuad(corners, uv, ToSdl(color));
        }
    }
}

void SdlRenderer::DrawText(const TextDraw& draw) {
    ++stats_.texts;
    const SpaceMap& map = MapFor(draw.space);
    const float pixelsPerUnit = map.PixelsPerUnit();
    // Glyphs are laid out at the size they will have in the window, not scaled afterwards. For
    // text in world space the pixel size therefore changes with the camera's zoom.
    const int pixelSize = static_cast<int>(std::lround(draw.style.size * pixelsPerUnit));
    const TextLayout& layout = typesetter_.Layout(draw.text, draw.style, pixelSize, draw.box.w * pixelsPerUnit);
    if (layout.glyphs.empty()) return;
    const Vec2 boxTopLeft = map.Apply({draw.box.x, draw.box.Top()});
    const Vec2 boxSize = draw.box.Size() * pixelsPerUnit;
    Vec2 block = boxTopLeft;
    // Text taller than its box spills over evenly: 50 pixels in a box of 30 starts 10 above the
    // top.
    if (draw.style.vAlign == VAlign::Middle) block.y += std::floor((boxSize.y - layout.height) * 0.5f);
    if (draw.style.vAlign == VAlign::Bottom) block.y += boxSize.y - layout.height;
    block = {std::round(block.x), std::round(block.y)};

    const int clip = ClipIndex(draw.clip);
    BeginItem();
    // At least one pixel, so a thin effect does not vanish in a small window: 0.4 pixels would
    // round to 0.
    const float effectPixels = std::max(1.0f, std::round(draw.effect.size * pixelsPerUnit));
    const Color effectColor = draw.effect.color.WithAlpha(draw.effect.color.a * draw.color.a);
    if (draw.effect.kind == TextEffect::Kind::Shadow) {
        EmitTextGlyphs(layout, block, boxSize.x, draw.style.hAlign, {effectPixels, effectPixels}, draw.color,
                       &effectColor);
    } else if (draw.effect.kind == TextEffect::Kind::Outline) {
        for (const Vec2 direction : kRing) {
            // Whole-pixel shifts keep the copies as sharp as the text. At 1 pixel the diagonal
            // 0.7071 rounds to 1, so the ring covers all eight neighbouring pixels.
            const Vec2 shift{std::round(direction.x * effectPixels), std::round(direction.y * effectPixels)};
            EmitTextGlyphs(layout, block, boxSize.x, draw.style.hAlign, shift, draw.color, &effectColor);
        }
    }
    // Last, so that the text lies over its own shadow or outline.
    EmitTextGlyphs(layout, block, boxSize.x, draw.style.hAlign, {0.0f, 0.0f}, draw.color, nullptr);
    FinishItem(draw.sort, DrawKind::Text, clip);
}

// Copies what was placed in each page since the last frame into the page's texture.
void SdlRenderer::SyncPages(std::vector<TexturePage>& pages, std::vector<TexturePtr>& textures) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A null texture is stored too when creation fails, which keeps the texture indices in
        // step with the pages.
        if (i >= textures.size()) textures.push_back(CreatePageTexture(pages[i].width, pages[i].height));
        for (const PageUpload& upload : pages[i].uploads) {
            const SDL_Rect rect{upload.rect.x, upload.rect.y, upload.rect.w, upload.rect.h};
            SDL_UpdateTexture(textures[i].get(), &rect, upload.pixels->pixels, upload.pixels->pitch);
        }
        // Emptied so that the same pixels are not copied again next frame.
        pages[i].uploads.clear();
    }
}

void SdlRenderer::SyncTextures() {
    SyncPages(atlas_.Pages(), atlasTextures_);
    SyncPages(typesetter_.Fonts().Pages(), glyphTextures_);
}

// Texels outside the placed cells are never sampled, so the page starts uncleared.
TexturePtr SdlRenderer::CreatePageTexture(int width, int height) const {
    // Static access suits pages that change only by the partial updates in SyncPages.
    TexturePtr texture(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "Atlas page %dx%d cannot be made: %s", width, height, SDL_GetError());
        return texture;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), kSampling);
    return texture;
}

// Parts queued in a frame refer to these textures by index, so call this between frames, not
// between a Draw call and EndFrame.
void SdlRenderer::ReleaseDrawnArt() {
    Renderer::ReleaseDrawnArt();
    atlasTextures_.clear();
    glyphTextures_.clear();
}

// Returns the texture to bind with a point on it that is white. For AnyWhite that is whatever the
// part before it used.
SdlRenderer::ResolvedTexture SdlRenderer::Resolve(TextureRef texture, const ResolvedTexture& current) const {
    switch (texture.source) {
        case TextureSource::Atlas: {
            const AtlasPage& page = atlas_.Pages()[texture.page];
            return {atlasTextures_[texture.page].get(), WhiteUv(page.white, page.width, page.height)};
        }
        case TextureSource::Glyphs: {
            const GlyphPage& page = typesetter_.Fonts().Pages()[texture.page];
            return {glyphTextures_[texture.page].get(), WhiteUv(page.white, FontCache::kPageSize, FontCache::kPageSize)};
        }
        case TextureSource::AnyWhite:
            return current;
    }
    return current;
}

// Untextured quads borrow the white texels of whatever texture is already
// bound, so a solid panel between two sprites does not split their batch.
void SdlRenderer::BuildBatches() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    // Stands in until the first textured part; (0.5, 0.5) is the middle of the all-white texture.
    ResolvedTexture current{white_.get(), {0.5f, 0.5f}};
    for (const DrawItem& entry : queue_.Items()) {
        const Item& item = items_[entry.index];
        for (std::uint32_t p = item.firstPart; p < item.firstPart + item.partCount; ++p) {
            const Part& part = parts_[p];
            const ResolvedTexture texture = Resolve(part.texture, current);
            current = texture;
            // A batch is one SDL call, so it ends when the texture, blend mode or clip changes.
            // Only the last batch is considered, because joining an earlier one would break the
            // sorted order.
            if (batches_.empty() || batches_.back().texture != texture.texture || batches_.back().blend != part.blend ||
                batches_.back().clip != item.clip) {
                batches_.push_back({texture.texture, part.blend, item.clip, static_cast<int>(vertices_.size()), 0,
                                    static_cast<int>(indices_.size()), 0});
            }
            Batch& batch = batches_.back();
            // Indices are relative to the batch's first vertex, as Paint passes a pointer to that
            // vertex. If the batch already holds 8 vertices, index 2 of the new part becomes 10.
            const int base = batch.vertexCount;
            const auto first = itemVertices_.begin() + part.firstVertex;
            vertices_.insert(vertices_.end(), first, first + part.vertexCount);
            if (part.texture.source == TextureSource::AnyWhite) {
                // Only the copies are changed, giving all the solid part's vertices the same white
                // texel so that their colour shows as it is.
                for (auto v = vertices_.end() - part.vertexCount; v != vertices_.end(); ++v) v->tex_coord = texture.white;
            }
            for (std::uint32_t i = 0; i < part.indexCount; ++i) indices_.push_back(base + itemIndices_[part.firstIndex + i]);
            batch.vertexCount += static_cast<int>(part.vertexCount);
            batch.indexCount += static_cast<int>(part.indexCount);
        }
    }
}

void SdlRenderer::Paint() {
    // Lifted before ClearCanvas, whose rectangle fill would be cut by a clip still set.
    SDL_RenderSetClipRect(sdl_, nullptr);
    // Without blending the clear colour replaces what is there, even when its alpha is below 1.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    ClearCanvas();
    // Matches no clip index, so the first batch sets its clip.
    int activeClip = -1;
    for (const Batch& batch : batches_) {
        if (batch.clip != activeClip) {
            SDL_RenderSetClipRect(sdl_, &clips_[static_cast<std::size_t>(batch.clip)]);
            activeClip = batch.clip;
        }
        // SDL keeps the blend mode on the texture, and the same atlas page may be used for both
        // normal and additive batches.
        SDL_SetTextureBlendMode(batch.texture, batch.blend);
        if (software_) {
            PaintSoftware(batch);
        } else {
            SDL_RenderGeometry(sdl_, batch.texture, vertices_.data() + batch.firstVertex, batch.vertexCount,
                               indices_.data() + batch.firstIndex, batch.indexCount);
        }
        // Counts triangles as batched, before any splitting for the software renderer.
        stats_.triangles += batch.indexCount / 3;
    }
    stats_.geometryCalls = static_cast<int>(batches_.size());
    SDL_RenderSetClipRect(sdl_, nullptr);
}

namespace {

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](float x, float y) { return (x + y) * 0.5f; };
    // Rounds halves up: 254 and 255 give 255, while equal values stay as they are, so a plain
    // colour does not drift through repeated splits.
    auto midByte = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{mid(a.position.x, b.position.x), mid(a.position.y, b.position.y)},
            {midByte(a.color.r, b.color.r), midByte(a.color.g, b.color.g), midByte(a.color.b, b.color.b),
             midByte(a.color.a, b.color.a)},
            {mid(a.tex_coord.x, b.tex_coord.x), mid(a.tex_coord.y, b.tex_coord.y)}};
}

float LongestEdge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    auto length = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return std::hypot(p.position.x - q.position.x, p.position.y - q.position.y);
    };
    return std::max({length(a, b), length(b, c), length(c, a)});
}

// SDL's software rasteriser samples wrong texels across very large triangles;
// smaller pieces of the same triangle draw correctly.
void AppendSubdivided(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& out) {
    if (LongestEdge(a, b, c) <= kSoftwareTriangleEdge) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    // Cuts the triangle at the middle of its edges into four of half the size, which together
    // cover the same area. Each level halves the edges, so the recursion ends: a longest edge of
    // 1000 goes to 500, then 250, making 16 pieces.
    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    AppendSubdivided(a, ab, ca, out);
    AppendSubdivided(ab, b, bc, out);
    AppendSubdivided(ca, bc, c, out);
    AppendSubdivided(ab, bc, ca, out);
}

}  // namespace

// Bars beside the canvas are black. A clear is much cheaper than filling a
// rectangle, so a canvas that covers the window is cleared in its colour.
void SdlRenderer::ClearCanvas() {
    const SDL_Color clear = ToSdl(clear_);
    const SDL_Rect& canvas = clips_[0];
    // Compares edges, not sizes, so a canvas reaching past the window also counts as covering it.
    const bool coversWindow = canvas.x <= 0 && canvas.y <= 0 && canvas.x + canvas.w >= viewport_.WindowWidth() &&
                              canvas.y + canvas.h >= viewport_.WindowHeight();
    if (coversWindow) {
        SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(sdl_);
        return;
    }
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(sdl_, &canvas);
}

// Writes the batch out as a plain list of triangles, three vertices each, because splitting
// creates vertices that the index list does not know. That is why the SDL call gets no indices.
void SdlRenderer::PaintSoftware(const Batch& batch) {
    softwareVertices_.clear();
    const SDL_Vertex* vertices = vertices_.data() + batch.firstVertex;
    const int* indices = indices_.data() + batch.firstIndex;
    for (int i = 0; i + 2 < batch.indexCount; i += 3) {
        AppendSubdivided(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], softwareVertices_);
    }
    SDL_RenderGeometry(sdl_, batch.texture, softwareVertices_.data(), static_cast<int>(softwareVertices_.size()),
                       nullptr, 0);
}

// Textures come first because BuildBatches looks them up by page index, including pages added
// during this frame. Sorting must also come before it, as batches are built in queue order.
void SdlRenderer::EndFrame() {
    SyncTextures();
    queue_.Sort();
    BuildBatches();
    Paint();
}

void SdlRenderer::Present() { SDL_RenderPresent(sdl_); }

// Reads back what has been painted, so it must run before Present, after which SDL no longer
// guarantees the contents.
bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl_, &width, &height);
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // The steps run in order and stop at the first failure. SDL_image reports through SDL's own
    // error text, so one message serves all three.
    if (!shot || SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.string().c_str()) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Screenshot %s failed: %s", file.string().c_str(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
