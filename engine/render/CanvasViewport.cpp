/*
 * Maps points between window, canvas and world. The constructor fixes one scale and origin that
 * the window conversions share, while the world conversions depend only on the camera, whose
 * halfHeight must not be zero.
 */
#include "engine/render/CanvasViewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasViewport::CanvasViewport(int windowWidth, int windowHeight)
    : windowWidth_(std::max(1, windowWidth)), windowHeight_(std::max(1, windowHeight)) {
    // The tighter side decides: a 1000x800 window gives min(1.5625, 2.22), so the canvas is
    // 1000x562.5 and starts at y 118.75.
    scale_ = std::min(windowWidth_ / kWidth, windowHeight_ / kHeight);
    origin_ = {(windowWidth_ - kWidth * scale_) * 0.5f, (windowHeight_ - kHeight * scale_) * 0.5f};
}

PixelRect CanvasViewport::CanvasPixels() const {
    // The small nudge keeps float error from adding a pixel: an edge at 119.9999 still floors to
    // 120.
    const int left = static_cast<int>(std::floor(origin_.x + 1e-3f));
    const int top = static_cast<int>(std::floor(origin_.y + 1e-3f));
    const int right = static_cast<int>(std::ceil(origin_.x + kWidth * scale_ - 1e-3f));
    const int bottom = static_cast<int>(std::ceil(origin_.y + kHeight * scale_ - 1e-3f));
    return {left, top, right - left, bottom - top};
}

Vec2 CanvasViewport::CanvasToWindow(Vec2 canvas) const {
    return {origin_.x + canvas.x * scale_, origin_.y + (kHeight - canvas.y) * scale_};
}

Vec2 CanvasViewport::WindowToCanvas(Vec2 window) const {
    return {(window.x - origin_.x) / scale_, kHeight - (window.y - origin_.y) / scale_};
}

float CanvasViewport::CameraZoom(const OrthoCamera& camera) {
    return kHeight * 0.5f / camera.halfHeight;
}

Vec2 CanvasViewport::WorldToCanvas(const OrthoCamera& camera, Vec2 world) {
    return (world - camera.center) * CameraZoom(camera) + Vec2{kWidth * 0.5f, kHeight * 0.5f};
}

Vec2 CanvasViewport::CanvasToWorld(const OrthoCamera& camera, Vec2 canvas) {
    return (canvas - Vec2{kWidth * 0.5f, kHeight * 0.5f}) / CameraZoom(camera) + camera.center;
}

}  // namespace engine
