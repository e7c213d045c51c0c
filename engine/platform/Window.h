#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/InputState.h"
#include "engine/render/CanvasViewport.h"
#include "engine/render/SdlHandles.h"

namespace engine {

struct WindowOptions {
    static constexpr int kMinWidth = 640;
    static constexpr int kMinHeight = 360;

    std::string title = "Duskhollow";
    int width = 1280;
    int height = 720;
    std::optional<int> x;  // none: centred
    std::optional<int> y;
    bool fullscreen = false;
    bool vsync = true;
};

// Where the window sits when it is not fullscreen, and whether it is.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

// The desktop window with its renderer and connected gamepads. F11 toggles
// fullscreen; everything else the player does lands in an InputState.
class Window {
public:
    // Null, with the reason logged, when no window can be opened.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_.get(); }
    SDL_Renderer* Renderer() const { return renderer_.get(); }
    // True when no accelerated renderer could be created.
    bool UsesSoftwareRenderer() const { return software_; }

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    // The windowed rectangle is the last one seen before going fullscreen.
    WindowPlacement Placement() const;
    bool vsync() const { return vsync_; }
    // False when the renderer cannot change it.
    bool SetVsync(bool on);

    // Clears last frame's events, then reads every pending one. Gamepads are
    // looked for from the second call on.
    void PollEvents(InputState& input);
    // The canvas inside the window, in the window's point coordinates.
    CanvasViewport PointerViewport() const;

private:
    Window() = default;
    bool CreateRenderer(bool vsync);
    void HandleDevice(const SDL_Event& event);
    void StartGamepads();
    void RememberWindowedRect();

    WindowPtr window_;
    RendererPtr renderer_;
    bool software_ = false;
    bool vsync_ = true;
    WindowPlacement windowed_;
    std::vector<SDL_GameController*> gamepads_;
    bool polledOnce_ = false;
    bool lookedForGamepads_ = false;
    bool gamepadsStarted_ = false;
};

}  // namespace engine
