#pragma once
// Pixels of an image file (PNG, SVG, or anything else SDL_image reads). Each renderer makes its
// own texture from them on first draw, so one sprite serves a window and an off-screen display
// alike. A PNG, or an SVG that states its size in whole pixels, is only measured from its header
// when loaded and decoded when first drawn: a headless game, which draws only for screenshots,
// never holds the pixels of its pictures.
// Once its textures exist the decoded pixels are only a second copy: a sprite that came from a
// file or from encoded bytes may release them (the renderer's texture store does), and decodes
// them again if they are ever asked for (a bake at a new size, another renderer).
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
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The natural size in layout units (one unit per pixel).
    Vector2 Size() const { return {float(Width()), float(Height())}; }
    // The decoded pixels (ARGB8888), decoded on first use or again if they were released; null
    // if the source became unreadable since or is damaged after its header.
    SDL_Surface* Surface() const;
    bool HasPixels() const { return _surface != nullptr; }
    // Drops the decoded pixels when they can be decoded again; true when dropped.
    bool ReleasePixels();
    // Never reused, so a renderer can key its textures by it.
    uint64_t Id() const { return _id; }

private:
    Sprite(SurfacePtr surface, std::string name, int width, int height);

    mutable SurfacePtr _surface;
    std::string _name;
    uint64_t _id;
    int _width;
    int _height;
    // Where the pixels can be decoded from again: encoded bytes, or else a file.
    std::shared_ptr<const std::vector<uint8_t>> _encoded;
    std::string _file;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
