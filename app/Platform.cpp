/*
 * Opens what a run draws and sounds on, publishes it through the static engine::Services and takes
 * it down again. Open picks the windowed or headless path, fills in silent audio where no mixer
 * was made, and then loads art at a scale that suits the real output height. On the windowed path
 * the mixer and the sprite index are started before the window opens, using a guessed scale that
 * LoadArt later confirms or discards.
 */
#include "app/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/DisplaySettings.h"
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

// An output 1080 pixels high gives 1.5. Below 720 the scale stays at 1, and from 1440 up it stays
// at 2.
float ArtScale(int outputHeight) { return std::clamp(outputHeight / kReferenceWindowHeight, 1.0f, 2.0f); }

// The window is the size remembered, or the desktop's when fullscreen.
int ExpectedOutputHeight(const engine::WindowOptions& options) {
    SDL_DisplayMode desktop;
    // If the desktop size cannot be read, the remembered height serves. A wrong answer costs time
    // only, because LoadArt compares scales before using the early index.
    if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) return desktop.h;
    return options.height;
}

std::string PrerenderedArtDir(const GameFiles& files) { return files.ArtDir() + "-1x"; }

}  // namespace

Platform::~Platform() {
    // The services go first, so nothing can reach a device through them while it is being freed;
    // the vsync functions hold a raw pointer to the window.
    engine::Services::audio = nullptr;
    engine::Services::renderer = nullptr;
    engine::Services::openUrl = nullptr;
    engine::Services::vsync = nullptr;
    engine::Services::setVsync = nullptr;
    mixer_.reset();
    silence_.reset();
    // The renderer draws through a handle that belongs to the window or the offscreen target, so
    // it goes before both. SDL itself is shut down last, and only if it was started here.
    renderer_.reset();
    offscreen_.reset();
    window_.reset();
    if (sdlStarted_) SDL_Quit();
}

bool Platform::Open(const CommandLine& options, const GameFiles& files, bool drawsFrames,
                    std::span<const std::string_view> firstFrameArt, std::string& error) {
    const bool opened =
        options.headless ? OpenHeadless(drawsFrames) : OpenWindowed(options, files, firstFrameArt, error);
    if (!opened) return false;
    // Services::audio is therefore set in a headless run too, and callers need no special case for
    // silence.
    if (!mixer_) silence_ = std::make_unique<engine::NullAudioDevice>();
    engine::Services::audio = mixer_ ? static_cast<engine::AudioDevice*>(mixer_.get()) : silence_.get();
    engine::Services::renderer = renderer_.get();
    engine::Services::openUrl = OpenUrl;
    int height = kShotHeight;
    // Asks for the output in pixels, which on a high-density display can exceed the window's own
    // size. Without a window the height stays 720, which gives scale 1.
    if (window_) SDL_GetRendererOutputSize(window_->Renderer(), nullptr, &height);
    return LoadArt(files, ArtScale(height), error);
}

bool Platform::OpenWindowed(const CommandLine& options, const GameFiles& files,
                            std::span<const std::string_view> firstFrameArt, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    // Set as soon as SDL is up, so the destructor shuts it down even if the window then fails to
    // open.
    sdlStarted_ = true;
    displayFile_ = files.saveDir + "/" + DisplaySettings::kFileName;
    engine::WindowOptions windowOptions = DisplaySettings::Load(displayFile_).ToWindowOptions();
    // The command line can force fullscreen on but cannot turn off a remembered fullscreen.
    windowOptions.fullscreen = windowOptions.fullscreen || options.fullscreen;
    // Opening the window and its renderer is the longest part of a launch: the sound
    // device and the title's pictures get ready beside it.
    mixer_ = engine::MixerAudioDevice::OpenInBackground();
    artIndexedAhead_ = engine::SpriteAtlas::Index(files.ArtDir(), ArtScale(ExpectedOutputHeight(windowOptions)));
    artIndexedAhead_->UsePrerendered(PrerenderedArtDir(files));
    artIndexedAhead_->Prefetch(firstFrameArt);
    window_ = engine::Window::Open(windowOptions);
    if (!window_) {
        error = std::string("cannot open the game window: ") + SDL_GetError();
        return false;
    }
    // The lambdas keep this raw pointer, which stays valid until the destructor, where they are
    // cleared before the window is freed.
    engine::Window* window = window_.get();
    engine::Services::vsync = [window] { return window->vsync(); };
    engine::Services::setVsync = [window](bool on) { window->SetVsync(on); };
    renderer_ = std::make_unique<engine::SdlRenderer>(window_->Renderer());
    return true;
}

// Headless runs draw only when a screenshot is wanted, into an offscreen surface.
bool Platform::OpenHeadless(bool drawsFrames) {
    if (drawsFrames) {
        offscreen_ = engine::OffscreenTarget::Create(kShotWidth, kShotHeight);
        // Failing to get an offscreen surface does not fail the run; it goes on with the null
        // renderer below.
        if (offscreen_) {
            renderer_ = std::make_unique<engine::SdlRenderer>(offscreen_->Renderer());
            return true;
        }
    }
    renderer_ = std::make_unique<engine::NullRenderer>(kShotWidth, kShotHeight);
    return true;
}

void Platform::SaveDisplay() const {
    // Headless runs have no window and leave the remembered display settings alone.
    if (!window_ || displayFile_.empty()) return;
    if (!DisplaySettings::From(window_->Placement(), window_->vsync()).Save(displayFile_)) {
        std::fprintf(stderr, "duskhollow: cannot remember the window in %s\n", displayFile_.c_str());
    }
}

void Platform::PollAudio() {
    if (mixer_) mixer_->Poll();
}

bool Platform::LoadArt(const GameFiles& files, float pixelsPerSvgUnit, std::string& error) {
    if (!std::filesystem::is_directory(files.ArtDir())) {
        error = files.ArtDir() + ": the game's art is missing";
        return false;
    }
    // Exact float comparison works because both sides come from ArtScale, so equal heights give
    // equal scales. A guess from 720 lines against a real output of 1440 compares 1 with 2, and
    // the art is loaded afresh.
    if (artIndexedAhead_ && artIndexedAhead_->Scale() == pixelsPerSvgUnit) {
        renderer_->UseSprites(std::move(*artIndexedAhead_));
    } else {
        renderer_->LoadSprites(files.ArtDir(), pixelsPerSvgUnit);
        renderer_->UsePrerenderedArt(PrerenderedArtDir(files));
    }
    // Drops the index in both cases: it has either been moved from or was made for the wrong
    // scale.
    artIndexedAhead_.reset();
    if (!renderer_->LoadFonts(files.FontDir() + "/NanumGothic.ttf", files.FontDir() + "/NanumGothicBold.ttf")) {
        error = files.FontDir() + ": the game's fonts are missing";
        return false;
    }
    return true;
}
