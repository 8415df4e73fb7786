/*
 * Turns image files, encoded bytes or ready surfaces into shared sprites. Both loaders decode with
 * SDL_image and end in FromSurface, which ensures non-null ARGB8888 pixels before it calls the
 * private constructor. Failures come back as error values that carry the sprite's label.
 */
#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <atomic>

namespace engine {
namespace {

uint64_t NextSpriteId() {
    // Atomic, so sprites made on different threads get different ids. Counting starts at 1;
    // TextureStore uses 0 in the keys of boxes.
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Sprite::Sprite(SurfacePtr surface, std::string name)
    : _surface(std::move(surface)), _name(std::move(name)), _id(NextSpriteId()) {}

platform::Result<std::shared_ptr<Sprite>> Sprite::FromSurface(SurfacePtr surface, std::string name) {
    if (!surface) return platform::Error{"no pixels for sprite " + name};
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The conversion runs before reset frees the old surface, so reading from it here is
        // valid.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!surface) return platform::Error{"cannot convert sprite " + name + ": " + SDL_GetError()};
    }
    return std::shared_ptr<Sprite>(new Sprite(std::move(surface), std::move(name)));
}

platform::Result<std::shared_ptr<Sprite>> Sprite::LoadFile(const std::string& path) {
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) return platform::Error{"cannot read image " + path + ": " + IMG_GetError()};
    return FromSurface(std::move(surface), path);
}

platform::Result<std::shared_ptr<Sprite>> Sprite::LoadBytes(const std::vector<uint8_t>& bytes,
                                                            const std::string& name) {
    if (bytes.empty()) return platform::Error{"image " + name + " is empty"};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close `rw`, also when decoding fails.
    SurfacePtr surface(IMG_Load_RW(rw, 1));
    if (!surface) return platform::Error{"cannot decode image " + name + ": " + IMG_GetError()};
    return FromSurface(std::move(surface), name);
}

}  // namespace engine
