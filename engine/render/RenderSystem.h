#pragma once
// Draws the world's sprites through the camera and the UI canvases on top, once per
// frame, through the renderer chosen for this run.
#include <filesystem>
#include <optional>

#include "engine/core/World.h"
#include "engine/render/Color.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Renderer;

class RenderSystem : public FrameSystem {
public:
    static constexpr int kUiLayer = 1 << 20;
    static constexpr Color kClearColor{0.05f, 0.04f, 0.09f, 1.0f};

    RenderSystem(World& world, Renderer& renderer);
    ~RenderSystem() override;

    void Render() override;
    // Saved from the frame after the next EndFrame, before it is presented.
    void RequestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }
    bool screenshotPending() const { return screenshot_.has_value(); }
    // The file of the last screenshot that could not be saved, if any.
    const std::optional<std::filesystem::path>& failedScreenshot() const { return failedScreenshot_; }

private:
    void DrawSprites();
    void DrawUi();
    void DrawQuad(const UiSpriteQuad& quad, int order);
    void DrawTextRun(const UiTextRun& run, int order);
    void DrawSpriteGroup(const UiSpriteGroup& group, int order);

    World& world_;
    Renderer& renderer_;
    std::optional<std::filesystem::path> screenshot_;
    std::optional<std::filesystem::path> failedScreenshot_;
    uint64_t sceneLoadedListener_ = 0;
    UiDrawList ui_;  // rebuilt each frame in place
};

}  // namespace engine
