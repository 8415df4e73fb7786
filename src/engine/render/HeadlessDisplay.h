#pragma once
// An off-screen surface drawn by SDL's software renderer: no window, no video driver. Used for
// tests, automation screenshots and benchmarks.
#include <memory>

#include "engine/render/Display.h"

namespace engine {

class HeadlessDisplay final : public Display {
public:
    static platform::Result<std::unique_ptr<HeadlessDisplay>> Create(int width, int height);
    ~HeadlessDisplay() override;

    SDL_Renderer* Renderer() override { return _renderer.get(); }
    PixelSize OutputSize() const override { return {_surface->w, _surface->h}; }
    bool IsHeadless() const override { return true; }
    DisplayEvents Poll(InputQueue&) override { return {}; }
    void Present() override {}

    // The drawn pixels themselves (ARGB8888), valid until the display is destroyed.
    SDL_Surface* Surface() { return _surface.get(); }

private:
    HeadlessDisplay(SurfacePtr surface, RendererPtr renderer)
        : _surface(std::move(surface)), _renderer(std::move(renderer)) {}

    SurfacePtr _surface;
    RendererPtr _renderer;  // destroyed before the surface it draws into
};

}  // namespace engine
