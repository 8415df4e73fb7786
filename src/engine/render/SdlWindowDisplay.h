#pragma once
// A desktop (or phone) window. A phone draws with SDL's accelerated renderer; a desktop draws
// with SDL's software renderer straight into the window's own pixels, the renderer headless
// screenshots use too. On a desktop without a graphics card the accelerated renderer is Mesa's
// llvmpipe: about 90 MB of driver and compiled shaders and several times the CPU of the software
// renderer for this game's frames. SDL_RENDER_DRIVER in the environment still picks another.
// Falls back to the software renderer when the accelerated one cannot start. Resizable; drawing
// follows the window's size.
#include <memory>
#include <string>

#include "engine/render/Display.h"

namespace engine {

struct WindowOptions {
    std::string title = "Lyricanto";
    int width = 540;  // window points; portrait by default
    int height = 960;
    bool vsync = true;  // present waits for the display's refresh
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    bool softwareOnly = false;
#else
    bool softwareOnly = true;
#endif
};

class SdlWindowDisplay final : public Display {
public:
    static platform::Result<std::unique_ptr<SdlWindowDisplay>> Create(const WindowOptions& options);
    ~SdlWindowDisplay() override;

    SDL_Renderer* Renderer() override { return _renderer.get(); }
    PixelSize OutputSize() const override;
    bool IsHeadless() const override { return false; }
    DisplayEvents Poll(InputQueue& input) override;
    void Present() override { SDL_RenderPresent(_renderer.get()); }
    void StartTextInput(const SDL_Rect& area) override;
    void StopTextInput() override;

    SDL_Window* Window() { return _window.get(); }

private:
    SdlWindowDisplay(WindowPtr window, RendererPtr renderer)
        : _window(std::move(window)), _renderer(std::move(renderer)) {}

    WindowPtr _window;
    RendererPtr _renderer;
};

}  // namespace engine
