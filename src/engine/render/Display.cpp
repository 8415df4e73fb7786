/*
 * Copies the current frame into a surface of its own and writes surfaces out as PNG files. Both
 * steps report failure as an Error carrying SDL's or SDL_image's message, so a screenshot can pass
 * either one on.
 */
#include "engine/render/Display.h"

#include <SDL_image.h>

namespace engine {

platform::Result<SurfacePtr> Display::ReadPixels() {
    SDL_Renderer* renderer = Renderer();
    const PixelSize size = OutputSize();
    if (!renderer || size.width <= 0 || size.height <= 0) {
        return platform::Error{"nothing to read: the display has no renderer"};
    }
    SurfacePtr surface = MakeRgbaSurface(size.width, size.height);
    if (!surface) return platform::Error{std::string("cannot make a surface: ") + SDL_GetError()};
    // The null rectangle reads the whole target. The format named here must match the one
    // MakeRgbaSurface uses, because SDL writes straight into the surface's memory.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) !=
        0) {
        return platform::Error{std::string("cannot read the frame: ") + SDL_GetError()};
    }
    return surface;
}

platform::Result<bool> SavePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) return platform::Error{"no image to write to " + path};
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        return platform::Error{"cannot write " + path + ": " + IMG_GetError()};
    }
    return true;
}

}  // namespace engine
