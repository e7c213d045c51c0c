#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// For runs without a screen: draws nothing, counts what it is asked to draw,
// and still knows sprite sizes and text measures so layout behaves the same.
class NullRenderer final : public Renderer {
public:
    // A window of this size is pretended, for the canvas scale.
    explicit NullRenderer(int windowWidth = 640, int windowHeight = 360);

    bool LoadSprites(const std::filesystem::path& folder, float scale) override;
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& sprite) override;
    void DrawImage(const ImageDraw& image) override;
    void DrawText(const TextDraw& text) override;
    void EndFrame() override;
    void Present() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;

    int FramesEnded() const { return framesEnded_; }

private:
    int framesEnded_ = 0;
};

}  // namespace engine
