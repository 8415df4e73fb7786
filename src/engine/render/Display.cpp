#include "engine/render/Display.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // A frame can show stored data (the balance, the account): the file is private like the rest.
    // SDL truncates an existing file and keeps its mode.
    if (const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        return platform::Error{"cannot write " + path + ": " + IMG_GetError()};
    }
    return true;
}

}  // namespace engine
