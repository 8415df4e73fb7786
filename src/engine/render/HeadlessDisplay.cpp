/*
 * Creates and tears down a display whose software renderer draws straight into a surface in
 * memory. The renderer only borrows that surface, so the surface is made first and released last.
 */
#include "engine/render/HeadlessDisplay.h"

namespace engine {

platform::Result<std::unique_ptr<HeadlessDisplay>> HeadlessDisplay::Create(int width, int height) {
    if (width <= 0 || height <= 0) return platform::Error{"the off-screen size must be positive"};
    SurfacePtr surface = MakeRgbaSurface(width, height);
    if (!surface)
        return platform::Error{std::string("cannot make the off-screen surface: ") + SDL_GetError()};
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer)
        return platform::Error{std::string("cannot make the software renderer: ") + SDL_GetError()};
    // Lets fills and lines with partial alpha mix with what is already drawn instead of replacing
    // it.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<HeadlessDisplay>(new HeadlessDisplay(std::move(surface), std::move(renderer)));
}

HeadlessDisplay::~HeadlessDisplay() {
    _renderer.reset();
}

}  // namespace engine
