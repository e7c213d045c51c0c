/*
 * Owns the SDL window, its renderer and the open gamepads, and feeds SDL events into an
 * InputState. Open builds everything in order and returns null on failure, leaving the destructor
 * to undo what was started. The windowed rectangle is refreshed on moves, resizes and fullscreen
 * switches, but only while windowed, so Placement can report it during fullscreen.
 */
#include "engine/platform/Window.h"

#include <algorithm>

#include "engine/platform/InputEvents.h"

namespace engine {

namespace {


}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Video cannot start: %s", SDL_GetError());
        return nullptr;
    }
    // Created only once video has started, so each later early return runs the destructor and
    // shuts video down again.
    std::unique_ptr<Window> window(new Window());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int x = options.x.value_or(SDL_WINDOWPOS_CENTERED);
    const int y = options.y.value_or(SDL_WINDOWPOS_CENTERED);
    window->window_.reset(SDL_CreateWindow(options.title.c_str(), x, y, std::max(options.width, WindowOptions::kMinWidth),
                                           std::max(options.height, WindowOptions::kMinHeight), flags));
    if (!window->window_) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Window cannot open: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_.get(), WindowOptions::kMinWidth, WindowOptions::kMinHeight);
    // Stands as the remembered rectangle when the window opens fullscreen; otherwise the next call
    // replaces it with what SDL really gave.
    window->windowed_ = {.x = x, .y = y, .width = options.width, .height = options.height};
    window->RememberWindowedRect();
    if (!window->CreateRenderer(options.vsync)) return nullptr;
    window->vsync_ = options.vsync;
    return window;
}

// Tries an accelerated renderer first, then a software one, which is asked for without vsync.
// Returns false only when both fail.
bool Window::CreateRenderer(bool vsync) {
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | sync));
    if (renderer_) return true;
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No accelerated renderer (%s); drawing in software", SDL_GetError());
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    software_ = true;
    if (renderer_) return true;
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No renderer at all: %s", SDL_GetError());
    return false;
}

Window::~Window() {
    for (SDL_GameController* pad : gamepads_) SDL_GameControllerClose(pad);
    if (gamepadsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The renderer belongs to the window, so it goes first, and both must go before video shuts
    // down; left to the members' own destructors, they would go after it.
    renderer_.reset();
    window_.reset();
    // Open started video even when the window itself then failed.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Looking for pads takes a while, so it waits until the first frame is up; pads
// already plugged in then arrive as device events.
void Window::StartGamepads() {
    // Set even if the start fails, so a failure is logged once and not retried every frame.
    lookedForGamepads_ = true;
    gamepadsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!gamepadsStarted_) SDL_LogWarn(SDL_LOG_CATEGORY_INPUT, "No gamepads: %s", SDL_GetError());
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    // Has to come before the switch, after which SDL reports the fullscreen size.
    if (fullscreen) RememberWindowedRect();
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Fullscreen switch failed: %s", SDL_GetError());
    }
}

void Window::RememberWindowedRect() {
    // Without this check, a 1280x720 window made fullscreen on a 1920x1080 desktop would be
    // remembered as 1920x1080 by the resize event that follows.
    if (IsFullscreen()) return;
    SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_.get(), &windowed_.width, &windowed_.height);
}

WindowPlacement Window::Placement() const {
    WindowPlacement placement = windowed_;
    // The remembered rectangle never tracks this flag, so it is asked of SDL here.
    placement.fullscreen = IsFullscreen();
    return placement;
}

bool Window::SetVsync(bool on) {
    if (SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Vsync switch failed: %s", SDL_GetError());
        return false;
    }
    vsync_ = on;
    return true;
}

// Uses the window size in points, as mouse events do; on a high-density display the renderer's
// pixel size can be larger.
CanvasViewport Window::PointerViewport() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return CanvasViewport(width, height);
}

void Window::HandleDevice(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) gamepads_.push_back(pad);
        return;
    }
    // For a removal, which holds an instance id; for an added pad, above, it is a device index.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which);
    if (!pad) return;
    // Forgotten before closing, or the destructor would close the same pad a second time.
    std::erase(gamepads_, pad);
    SDL_GameControllerClose(pad);
}

void Window::PollEvents(InputState& input) {
    if (polledOnce_ && !lookedForGamepads_) StartGamepads();
    polledOnce_ = true;
    input.ClearFrameEvents();
    const CanvasViewport space = PointerViewport();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED) {
            HandleDevice(event);
            continue;
        }
        // Key repeats are ignored, so holding F11 toggles once.
        if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_F11) {
            RememberWindowedRect();
            SetFullscreen(!IsFullscreen());
        }
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            RememberWindowedRect();
        }
        ApplyInputEvent(event, space, input);
    }
}

}  // namespace engine
