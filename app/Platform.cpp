#include "app/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/platform/Services.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

namespace {

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;
// The art is drawn at twice its world size; a 720-line window shows it 1:1.
constexpr float kReferenceWindowHeight = 720.0f;

bool OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace

Platform::~Platform() {
    engine::Services::audio = nullptr;
    engine::Services::renderer = nullptr;
    engine::Services::openUrl = nullptr;
    mixer_.reset();
    silence_.reset();
    renderer_.reset();
    offscreen_.reset();
    window_.reset();
    if (sdlStarted_) SDL_Quit();
}

bool Platform::Open(const CommandLine& options, const GameFiles& files, bool drawsFrames, std::string& error) {
    const bool opened = options.headless ? OpenHeadless(drawsFrames) : OpenWindowed(options, error);
    if (!opened) return false;
    if (!mixer_) silence_ = std::make_unique<engine::NullAudioDevice>();
    engine::Services::audio = mixer_ ? static_cast<engine::AudioDevice*>(mixer_.get()) : silence_.get();
    engine::Services::renderer = renderer_.get();
    engine::Services::openUrl = OpenUrl;
    int height = kShotHeight;
    if (window_) SDL_GetRendererOutputSize(window_->Renderer(), nullptr, &height);
    return LoadArt(files, std::clamp(height / kReferenceWindowHeight, 1.0f, 2.0f), error);
}

bool Platform::OpenWindowed(const CommandLine& options, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    window_ = engine::Window::Open({.fullscreen = options.fullscreen});
    if (!window_) {
        error = std::string("cannot open the game window: ") + SDL_GetError();
        return false;
    }
    renderer_ = std::make_unique<engine::SdlRenderer>(window_->Renderer());
    // Drivers can take a tenth of a second to answer; the title need not wait for them.
    mixer_ = engine::MixerAudioDevice::OpenInBackground();
    return true;
}

// Headless runs draw only when a screenshot is wanted, into an offscreen surface.
bool Platform::OpenHeadless(bool drawsFrames) {
    if (drawsFrames) {
        offscreen_ = engine::OffscreenTarget::Create(kShotWidth, kShotHeight);
        if (offscreen_) {
            renderer_ = std::make_unique<engine::SdlRenderer>(offscreen_->Renderer());
            return true;
        }
    }
    renderer_ = std::make_unique<engine::NullRenderer>(kShotWidth, kShotHeight);
    return true;
}

void Platform::PollAudio() {
    if (mixer_) mixer_->Poll();
}

bool Platform::LoadArt(const GameFiles& files, float pixelsPerSvgUnit, std::string& error) {
    if (!renderer_->LoadSprites(files.ArtDir(), pixelsPerSvgUnit)) {
        error = files.ArtDir() + ": the game's art is missing";
        return false;
    }
    renderer_->UsePrerenderedArt(files.ArtDir() + "-1x");
    if (!renderer_->LoadFonts(files.FontDir() + "/NanumGothic.ttf", files.FontDir() + "/NanumGothicBold.ttf")) {
        error = files.FontDir() + ": the game's fonts are missing";
        return false;
    }
    return true;
}
