#pragma once
// Drawing primitives for graphics. Everything arrives in canvas units with the object's transform
// and is drawn as 1:1 pixel blits where the transform allows (the software renderer's fast path);
// shapes come baked from the texture store, text from the text cache.
#include <SDL.h>

#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class Graphic;
class TextCache;
class TextureStore;

// One graphic to draw this frame, with everything inherited from above it.
struct DrawItem {
    Graphic* graphic = nullptr;
    Affine2D toScreen;           // canvas units (y up) → display pixels (y down)
    Rect rect;                   // the graphic's rectangle in canvas units
    float alpha = 1.0f;          // canvas groups multiplied down the tree
    float pixelsPerUnit = 1.0f;  // the root canvas's scale factor
    int clip = -1;               // index into the frame's clip rectangles; -1 = none
    bool raycastable = false;    // hit tests may return it
    uint32_t batch = 0;
};

// Where a rectangle lands on the display.
struct ScreenQuad {
    SDL_Rect pixels{};   // snapped, for axis-aligned quads
    SDL_FRect box{};     // unrotated box around the centre, for rotated ones
    double angle = 0.0;  // degrees clockwise on screen
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool axisAligned = true;
    int width = 0;  // pixel size of the drawn box
    int height = 0;
};
ScreenQuad MakeScreenQuad(const Affine2D& toScreen, const Rect& rect);

class UiPainter {
public:
    UiPainter(SDL_Renderer* renderer, TextureStore& textures, TextCache& texts);

    void BeginFrame(const std::vector<SDL_Rect>* clips);
    void EndFrame();

    // A plain box (radius in canvas units; 0 = square corners; bottom ≠ top gives a gradient).
    void DrawBox(const DrawItem& item, const Rect& local, float radius, const Color& top,
                 const Color& bottom);
    // A sprite stretched over `local`, multiplied by `tint`, corners rounded by `radius`.
    void DrawSprite(const DrawItem& item, const SpritePtr& sprite, const Rect& local, const Color& tint,
                    float radius);
    // Part of a texture: `src` in texture pixels (null = whole) onto `local`.
    void DrawTexture(const DrawItem& item, SDL_Texture* texture, const SDL_Rect* src, const Rect& local,
                     const Color& modulate);
    // A radial wedge of `local` (texture null = plain colour): `amount` of a full turn from the
    // origin edge (0 bottom, 1 right, 2 top, 3 left), clockwise or not.
    void DrawRadial(const DrawItem& item, SDL_Texture* texture, const Rect& local, const Color& modulate,
                    float amount, int origin, bool clockwise);

    // Whether a quad of this opacity (0…1, the item's own alpha not yet applied) would leave any
    // pixel: not fully transparent, and not wholly off the display or outside its clip. What
    // shows nothing is neither drawn nor baked.
    bool Shows(const DrawItem& item, const ScreenQuad& q, float alpha) const;

    SDL_Renderer* Renderer() { return _renderer; }
    TextureStore& Textures() { return _textures; }
    TextCache& Texts() { return _texts; }

private:
    void ApplyClip(int clip);
    static void Modulate(SDL_Texture* texture, const Color& c);

    SDL_Renderer* _renderer;
    TextureStore& _textures;
    TextCache& _texts;
    const std::vector<SDL_Rect>* _clips = nullptr;
    int _currentClip = -1;
    SDL_Rect _output{};
    std::vector<SDL_Vertex> _vertices;
    std::vector<Vector2> _outline;
};

}  // namespace engine
