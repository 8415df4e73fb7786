#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <atomic>

namespace engine {
namespace {

uint64_t NextSpriteId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Sprite::Sprite(SurfacePtr surface, std::string name)
    : _surface(std::move(surface)),
      _name(std::move(name)),
      _id(NextSpriteId()),
      _width(_surface->w),
      _height(_surface->h) {}

namespace {

SurfacePtr ToArgb(SurfacePtr surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return surface;
}

}  // namespace

SDL_Surface* Sprite::Surface() const {
    if (_surface) return _surface.get();
    SurfacePtr decoded;
    if (_encoded) {
        SDL_RWops* rw = SDL_RWFromConstMem(_encoded->data(), static_cast<int>(_encoded->size()));
        decoded.reset(IMG_Load_RW(rw, 1));
    } else if (!_file.empty()) {
        decoded.reset(IMG_Load(_file.c_str()));
    }
    decoded = ToArgb(std::move(decoded));
    // The same pixels as before, or none at all: a changed file must not change the sprite's size.
    if (decoded && decoded->w == _width && decoded->h == _height) _surface = std::move(decoded);
    return _surface.get();
}

bool Sprite::ReleasePixels() {
    if (!_surface || (!_encoded && _file.empty())) return false;
    _surface.reset();
    return true;
}

platform::Result<std::shared_ptr<Sprite>> Sprite::FromSurface(SurfacePtr surface, std::string name) {
    if (!surface) return platform::Error{"no pixels for sprite " + name};
    surface = ToArgb(std::move(surface));
    if (!surface) return platform::Error{"cannot convert sprite " + name + ": " + SDL_GetError()};
    return std::shared_ptr<Sprite>(new Sprite(std::move(surface), std::move(name)));
}

platform::Result<std::shared_ptr<Sprite>> Sprite::LoadFile(const std::string& path) {
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) return platform::Error{"cannot read image " + path + ": " + IMG_GetError()};
    auto sprite = FromSurface(std::move(surface), path);
    if (sprite) sprite.Value()->_file = path;
    return sprite;
}

platform::Result<std::shared_ptr<Sprite>> Sprite::LoadBytes(const std::vector<uint8_t>& bytes,
                                                            const std::string& name) {
    if (bytes.empty()) return platform::Error{"image " + name + " is empty"};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr surface(IMG_Load_RW(rw, 1));
    if (!surface) return platform::Error{"cannot decode image " + name + ": " + IMG_GetError()};
    auto sprite = FromSurface(std::move(surface), name);
    if (sprite) sprite.Value()->_encoded = std::make_shared<const std::vector<uint8_t>>(bytes);
    return sprite;
}

}  // namespace engine
