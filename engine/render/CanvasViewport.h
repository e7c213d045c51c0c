#pragma once
#include "engine/math/Vec2.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/RectF.h"

namespace engine {

// The 640x360 reference canvas fitted into a window at 16:9, centred with
// black bars. Canvas units are y-up with the origin at the bottom-left;
// window pixels are y-down with the origin at the top-left.
class CanvasViewport {
public:
    static constexpr float kWidth = 640.0f;
    static constexpr float kHeight = 360.0f;

    CanvasViewport() : CanvasViewport(static_cast<int>(kWidth), static_cast<int>(kHeight)) {}
    CanvasViewport(int windowWidth, int windowHeight);

    float Scale() const { return scale_; }
    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }
    // Where the canvas lands in the window, rounded outward to whole pixels.
    PixelRect CanvasPixels() const;

    Vec2 CanvasToWindow(Vec2 canvas) const;
    Vec2 WindowToCanvas(Vec2 window) const;
    static Vec2 WorldToCanvas(const OrthoCamera& camera, Vec2 world);
    static Vec2 CanvasToWorld(const OrthoCamera& camera, Vec2 canvas);
    // Canvas units per world unit.
    static float CameraZoom(const OrthoCamera& camera);

private:
    int windowWidth_;
    int windowHeight_;
    float scale_;
    Vec2 origin_;  // window position of the canvas's top-left corner
};

}  // namespace engine
