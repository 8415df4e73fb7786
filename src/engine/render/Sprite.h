#pragma once
// Pixels of an image file (PNG, SVG, or anything else SDL_image reads), kept on the CPU side.
// Each renderer makes its own texture from it on first draw, so one sprite serves a window and an
// off-screen display alike.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/SdlHandles.h"
#include "platform/Result.h"

namespace engine {

class Sprite {
public:
    static platform::Result<std::shared_ptr<Sprite>> LoadFile(const std::string& path);
    // `name` only labels the sprite and errors (a resource path, for example).
    static platform::Result<std::shared_ptr<Sprite>> LoadBytes(const std::vector<uint8_t>& bytes,
                                                               const std::string& name);
    // Takes over a surface (converted to ARGB8888 if needed); null surface gives an error.
    static platform::Result<std::shared_ptr<Sprite>> FromSurface(SurfacePtr surface, std::string name);

    const std::string& Name() const { return _name; }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }
    // The natural size in layout units (one unit per pixel).
    Vector2 Size() const { return {float(Width()), float(Height())}; }
    SDL_Surface* Surface() const { return _surface.get(); }
    // Never reused, so a renderer can key its textures by it.
    uint64_t Id() const { return _id; }

private:
    Sprite(SurfacePtr surface, std::string name);

    SurfacePtr _surface;
    std::string _name;
    uint64_t _id;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
