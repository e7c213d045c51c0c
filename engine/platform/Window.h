#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/InputState.h"
#include "engine/render/CanvasViewport.h"
#include "engine/render/SdlHandles.h"

namespace engine {

struct WindowOptions {
    std::string title = "Duskhollow";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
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

    // Clears last frame's events, then reads every pending one.
    void PollEvents(InputState& input);
    // The canvas inside the window, in the window's point coordinates.
    CanvasViewport PointerViewport() const;

private:
    Window() = default;
    bool CreateRenderer(bool vsync);
    void HandleDevice(const SDL_Event& event);

    WindowPtr window_;
    RendererPtr renderer_;
    bool software_ = false;
    std::vector<SDL_GameController*> gamepads_;
};

}  // namespace engine
