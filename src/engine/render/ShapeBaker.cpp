/*
 * Fills fresh ARGB8888 surfaces on the CPU and hands their ownership to the caller. A box and a
 * sprite share the same corner coverage: the box multiplies it into its alpha while filling, the
 * sprite is copied or stretched first and masked afterwards. No renderer is involved, and a null
 * result means an empty size, or a surface or sprite pixels that could not be had.
 */
#include "engine/render/ShapeBaker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Coverage 0…1 of pixel (x, y) by a w×h box with round corners of radius r.
float Coverage(int x, int y, int w, int h, float r) {
    if (r <= 0.0f) return 1.0f;
    const float px = x + 0.5f;
    const float py = y + 0.5f;
    float cx = 0.0f;
    float cy = 0.0f;
    // Only a pixel inside one of the four r×r corner squares gets past both axis tests; (cx, cy)
    // is then the centre of that corner's arc.
    if (px < r)
        cx = r;
    else if (px > w - r)
        cx = w - r;
    else
        return 1.0f;
    if (py < r)
        cy = r;
    else if (py > h - r)
        cy = h - r;
    else
        return 1.0f;
    const float dist = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
    // The half pixel centres the one-pixel soft edge on the arc. With r = 4, pixel (1, 0) lies
    // 4.30 from the centre (4, 4) and gets about 0.20, while (0, 0) at 4.95 gets 0.
    return std::clamp(r - dist + 0.5f, 0.0f, 1.0f);
}

float ClampRadius(float radius, int w, int h) {
    // Beyond half the shorter side, opposite corner squares would overlap and Coverage would pick
    // the wrong arc centre.
    return std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
}

}  // namespace

SurfacePtr BakeBox(int width, int height, float radius, const Color& top, const Color& bottom) {
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr surface = MakeRgbaSurface(width, height);
    if (!surface) return nullptr;
    const float r = ClampRadius(radius, width, height);
    const bool gradient = !(top == bottom);
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 lets the last row reach `bottom` exactly: 5 rows use 0, 0.25,
        // 0.5, 0.75 and 1. A single row takes `top`, which avoids dividing by zero.
        const Color c =
            gradient ? Color::Lerp(top, bottom, height > 1 ? float(y) / float(height - 1) : 0.0f) : top;
        const uint32_t rgb = (uint32_t(c.R8()) << 16) | (uint32_t(c.G8()) << 8) | c.B8();
        const float alpha = c.a;
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const float a = alpha * Coverage(x, y, width, height, r);
            row[x] = (uint32_t(std::lround(a * 255.0f)) << 24) | rgb;
        }
    }
    return surface;
}

void ApplyRoundedMask(SDL_Surface* surface, float radius) {
    if (!surface || radius <= 0.0f) return;
    const int w = surface->w;
    const int h = surface->h;
    const float r = ClampRadius(radius, w, h);
    // Rounded up so that a partly covered row or column still counts: r = 3.5 gives a band of 4.
    // Pixels outside the corner bands keep their alpha untouched.
    const int band = static_cast<int>(std::ceil(r));
    for (int y = 0; y < h; ++y) {
        if (y >= band && y < h - band) continue;
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            if (x >= band && x < w - band) continue;
            const float cov = Coverage(x, y, w, h, r);
            if (cov >= 1.0f) continue;
            const uint32_t a = row[x] >> 24;
            row[x] = (row[x] & 0x00FFFFFFu) | (uint32_t(std::lround(a * cov)) << 24);
        }
    }
}

SurfacePtr BakeSprite(const Sprite& sprite, int width, int height, float radius) {
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr surface = MakeRgbaSurface(width, height);
    if (!surface) return nullptr;
    SDL_Surface* src = sprite.Surface();
    if (!src) return nullptr;
    if (src->w == width && src->h == height) {
        // Copies alpha as it is. Blending onto the empty target would darken translucent pixels.
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(src, nullptr, surface.get(), nullptr);
    } else if (SDL_SoftStretchLinear(src, nullptr, surface.get(), nullptr) != 0) {
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(src, nullptr, surface.get(), nullptr);
    }
    // The source surface belongs to the sprite and outlives this bake, so it is left in blend mode
    // whichever path ran.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    ApplyRoundedMask(surface.get(), radius);
    return surface;
}

}  // namespace engine
