#pragma once
// A desktop (or phone) window drawn by SDL's accelerated renderer, falling back to its software
// renderer where there is no GPU. Resizable; drawing follows the window's size.
#include <memory>
#include <string>

#include "engine/render/Display.h"

namespace engine {

struct WindowOptions {
    std::string title = "Lyricanto";
    int width = 540;  // window points; portrait by default
    int height = 960;
    bool vsync = true;  // present waits for the display's refresh
    bool softwareOnly = false;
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
