/*
 * Supplies the parts of the drawing base that need no particular graphics backend: releasing art,
 * loading fonts and measuring text.
 */
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

void Renderer::ReleaseDrawnArt() {
    atlas_.Unload();
    typesetter_.Release();
}

bool Renderer::LoadFonts(const std::filesystem::path& regular, const std::filesystem::path& bold) {
    return typesetter_.LoadFonts(regular, bold);
}

int Renderer::TextPixelSize(float canvasSize) const {
    return static_cast<int>(std::lround(canvasSize * viewport_.Scale()));
}

Vec2 Renderer::MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) {
    const float scale = viewport_.Scale();
    // Layout works in window pixels, so the wrap width is scaled up here and the result divided
    // back.
    const TextLayout& layout = typesetter_.Layout(text, style, TextPixelSize(style.size), wrapWidth * scale);
    return {layout.width / scale, layout.height / scale};
}

}  // namespace engine
