/*
 * Takes the place of a drawing renderer by counting sprites, images and texts without painting
 * them. BeginFrame resets those counts, while the number of ended frames keeps growing.
 */
#include "engine/render/NullRenderer.h"

#include <SDL.h>

namespace engine {

NullRenderer::NullRenderer(int windowWidth, int windowHeight) : Renderer(false) {
    viewport_ = CanvasViewport(windowWidth, windowHeight);
}

// The scale is ignored. The result tells only whether the folder exists as a directory, not
// whether it held sprites.
bool NullRenderer::LoadSprites(const std::filesystem::path& folder, float) {
    atlas_ = SpriteAtlas::IndexSizesOnly(folder);
    return std::filesystem::is_directory(folder);
}

void NullRenderer::BeginFrame(Color) {
    stats_ = {};
    typesetter_.NextFrame();
}

void NullRenderer::DrawSprite(const SpriteDraw&) { ++stats_.sprites; }
void NullRenderer::DrawImage(const ImageDraw&) { ++stats_.images; }
void NullRenderer::DrawText(const TextDraw&) { ++stats_.texts; }
void NullRenderer::EndFrame() { ++framesEnded_; }
void NullRenderer::Present() {}

// Reports failure each time, so a caller does not expect a file.
bool NullRenderer::SaveScreenshot(const std::filesystem::path& file) {
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No screen to save to %s", file.string().c_str());
    return false;
}

}  // namespace engine
