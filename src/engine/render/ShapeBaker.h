#pragma once
// Pixel baking for shapes the software renderer would draw slowly every frame: rounded boxes,
// vertical gradients, and sprites scaled to their drawn size with rounded corners cut out. Each
// result is turned into a texture once and reused while its size and colour stay the same.
#include "engine/render/Color.h"
#include "engine/render/SdlHandles.h"

namespace engine {

class Sprite;

// A w×h box, `radius` pixels round at the corners (clamped to half the shorter side), filled from
// `top` to `bottom` (equal colours give a plain box). Anti-aliased edges.
SurfacePtr BakeBox(int width, int height, float radius, const Color& top, const Color& bottom);

// The sprite scaled (bilinear) to w×h, its corners cut round by `radius` pixels.
SurfacePtr BakeSprite(const Sprite& sprite, int width, int height, float radius);

// Multiplies the alpha of an ARGB8888 surface by a rounded-corner mask.
void ApplyRoundedMask(SDL_Surface* surface, float radius);

}  // namespace engine
