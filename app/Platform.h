#pragma once
// The devices of one run: a real window, renderer and mixer; or, headless, a null
// renderer (or an offscreen one when a screenshot is asked for) and silent audio.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/CommandLine.h"
#include "core/GameFiles.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/platform/Window.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"

class Platform {
public:
    ~Platform();

    // False with the reason when the devices cannot be opened. Headless runs draw
    // only when `drawsFrames` (a screenshot is wanted). A window's `firstFrameArt`
    // decodes while the window opens.
    bool Open(const CommandLine& options, const GameFiles& files, bool drawsFrames,
              std::span<const std::string_view> firstFrameArt, std::string& error);

    engine::Window* window() const { return window_.get(); }
    engine::Renderer& renderer() const { return *renderer_; }
    bool needsFrameCap() const { return !window_ || window_->UsesSoftwareRenderer() || !window_->vsync(); }
    // Remembers the window's place, size, fullscreen state and vsync for the next launch.
    void SaveDisplay() const;
    // Once a frame: lets sound start when its device has finished opening.
    void PollAudio();

private:
    bool OpenWindowed(const CommandLine& options, const GameFiles& files,
                      std::span<const std::string_view> firstFrameArt, std::string& error);
    bool OpenHeadless(bool drawsFrames);
    bool LoadArt(const GameFiles& files, float pixelsPerSvgUnit, std::string& error);

    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::OffscreenTarget> offscreen_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::MixerAudioDevice> mixer_;  // windowed runs
    std::unique_ptr<engine::NullAudioDevice> silence_;  // headless runs
    bool sdlStarted_ = false;
    std::string displayFile_;
    std::optional<engine::SpriteAtlas> artIndexedAhead_;  // until the renderer takes it
};
