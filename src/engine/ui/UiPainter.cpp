/*
 * Maps canvas-unit rectangles to display pixels and draws them through SDL as fills, texture
 * copies or triangle wedges. DrawBox and DrawSprite drop what would not show, choose a texture at
 * a suitable size and pass it to DrawTexture, except that a plain upright box is filled directly.
 * BeginFrame supplies the clip rectangles and must come before the drawing calls; _currentClip
 * mirrors the clip set on the renderer so that repeated clips cost nothing.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureStore.h"
#include "engine/render/text/TextCache.h"

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;

}  // namespace

// Yields either a pixel-snapped box with flips, or a floating-point box with an angle that SDL
// turns about its centre.
ScreenQuad MakeScreenQuad(const Affine2D& m, const Rect& r) {
    ScreenQuad q;
    if (m.IsAxisAligned()) {
        const Vector2 p0 = m.Apply(r.Min());
        const Vector2 p1 = m.Apply(r.Max());
        // The edges are rounded, not the size, so two rectangles sharing an edge meet without a
        // gap or overlap. Edges at 10.4 and 20.6 become 10 and 21, a width of 11, and a neighbour
        // starting at 20.6 also starts at 21.
        const int x0 = static_cast<int>(std::lround(std::min(p0.x, p1.x)));
        const int x1 = static_cast<int>(std::lround(std::max(p0.x, p1.x)));
        const int y0 = static_cast<int>(std::lround(std::min(p0.y, p1.y)));
        const int y1 = static_cast<int>(std::lround(std::max(p0.y, p1.y)));
        q.pixels = {x0, y0, x1 - x0, y1 - y0};
        q.width = x1 - x0;
        q.height = y1 - y0;
        q.box = {float(x0), float(y0), float(q.width), float(q.height)};
        // Canvas y grows up and the screen's down: a positive d means the object is mirrored.
        int flip = SDL_FLIP_NONE;
        if (m.a < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (m.d > 0) flip |= SDL_FLIP_VERTICAL;
        q.flip = static_cast<SDL_RendererFlip>(flip);
        q.axisAligned = true;
        return q;
    }
    const Vector2 centre = m.Apply(r.Center());
    // The two sides as they appear on screen: their lengths give the drawn size, and the direction
    // of ex gives the angle.
    const Vector2 ex = m.ApplyLinear({r.width, 0.0f});
    const Vector2 ey = m.ApplyLinear({0.0f, r.height});
    const float w = ex.Length();
    const float h = ey.Length();
    q.axisAligned = false;
    q.width = static_cast<int>(std::lround(w));
    q.height = static_cast<int>(std::lround(h));
    q.box = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    // Display y grows downward, so atan2 already yields the clockwise degrees SDL expects: ex =
    // (0, 50) gives 90.
    q.angle = std::atan2(ex.y, ex.x) * 180.0 / PI;
    // The y reversal makes an unmirrored transform's determinant negative, so a positive one means
    // mirrored. Mirroring both axes leaves it negative, which is right: that is a half turn, and
    // the angle already holds it.
    q.flip = m.Determinant() > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    q.pixels = {int(q.box.x), int(q.box.y), q.width, q.height};
    return q;
}

UiPainter::UiPainter(SDL_Renderer* renderer, TextureStore& textures, TextCache& texts)
    : _renderer(renderer), _textures(textures), _texts(texts) {}

// Keeps the pointer rather than a copy, so the vector must stay alive and in place while the frame
// is drawn. Null means no clipping.
void UiPainter::BeginFrame(const std::vector<SDL_Rect>* clips) {
    _clips = clips;
    _currentClip = -1;
    SDL_RenderSetClipRect(_renderer, nullptr);
    // Zeroed before the query: if no size comes back, Shows skips its off-display test instead of
    // rejecting everything.
    _output = {0, 0, 0, 0};
    SDL_GetRendererOutputSize(_renderer, &_output.w, &_output.h);
}

bool UiPainter::Shows(const DrawItem& item, const ScreenQuad& q, float alpha) const {
    // Tested as the 8-bit alpha that SDL would receive, so an opacity that converts to 0 counts as
    // invisible.
    if (Color{1.0f, 1.0f, 1.0f, alpha * item.alpha}.A8() == 0) return false;
    SDL_Rect bounds = q.pixels;
    if (!q.axisAligned) {
        // Turned about its centre: the circle through its corners holds it at any angle.
        const float cx = q.box.x + q.box.w * 0.5f;
        const float cy = q.box.y + q.box.h * 0.5f;
        // Half the diagonal plus a pixel of margin: a 30x40 box gives 26, and so bounds 53 pixels
        // wide and high.
        const float r = 0.5f * std::sqrt(q.box.w * q.box.w + q.box.h * q.box.h) + 1.0f;
        bounds = {int(std::floor(cx - r)), int(std::floor(cy - r)), int(std::ceil(2.0f * r)) + 1,
                  int(std::ceil(2.0f * r)) + 1};
    }
    if (bounds.w <= 0 || bounds.h <= 0) return false;
    if (_output.w > 0 && _output.h > 0 && !SDL_HasIntersection(&bounds, &_output)) return false;
    // An index beyond the list counts as unclipped, the same reading ApplyClip gives it.
    if (item.clip >= 0 && _clips && item.clip < static_cast<int>(_clips->size()) &&
        !SDL_HasIntersection(&bounds, &(*_clips)[item.clip]))
        return false;
    return true;
}

// Resets the clip and its mirror together, so the next ApplyClip compares against the real state.
// The clip list is kept, and drawing may continue afterwards, as UiRenderer::Draw does between
// cameras.
void UiPainter::EndFrame() {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _currentClip = -1;
}

// The early return relies on _currentClip matching the renderer: code that sets the clip directly
// must update the field as well, or a later item could be drawn with the wrong clip.
void UiPainter::ApplyClip(int clip) {
    if (clip == _currentClip) return;
    _currentClip = clip;
    if (clip < 0 || !_clips || clip >= static_cast<int>(_clips->size())) {
        SDL_RenderSetClipRect(_renderer, nullptr);
    } else {
        SDL_RenderSetClipRect(_renderer, &(*_clips)[clip]);
    }
}

// Colour and alpha modulation stay on the texture after the copy, so a texture shared by several
// items needs them set before each draw.
void UiPainter::Modulate(SDL_Texture* texture, const Color& c) {
    SDL_SetTextureColorMod(texture, c.R8(), c.G8(), c.B8());
    SDL_SetTextureAlphaMod(texture, c.A8());
}

void UiPainter::DrawTexture(const DrawItem& item, SDL_Texture* texture, const SDL_Rect* src,
                            const Rect& local, const Color& modulate) {
    if (!texture || local.width <= 0.0f || local.height <= 0.0f) return;
    const Color c{modulate.r, modulate.g, modulate.b, modulate.a * item.alpha};
    if (c.A8() == 0) return;
    ApplyClip(item.clip);
    ScreenQuad q = MakeScreenQuad(item.toScreen, local);
    if (q.width <= 0 || q.height <= 0) return;
    if (q.axisAligned) {
        // Rounding may leave the box a pixel off the source: blit 1:1 rather than stretch.
        int srcW = 0;
        int srcH = 0;
        if (src) {
            srcW = src->w;
            srcH = src->h;
        } else {
            SDL_QueryTexture(texture, nullptr, nullptr, &srcW, &srcH);
        }
        // A 100-pixel-wide source landing on edges 10.4 and 110.6 snaps to 10 and 111, 101 pixels
        // wide; it is drawn 100 wide from 10. Both axes must be within a pixel, otherwise the copy
        // scales.
        if (std::abs(q.pixels.w - srcW) <= 1 && std::abs(q.pixels.h - srcH) <= 1) {
            q.pixels.w = srcW;
            q.pixels.h = srcH;
            q.box.w = float(srcW);
            q.box.h = float(srcH);
        }
    }
    Modulate(texture, c);
    if (q.axisAligned && q.flip == SDL_FLIP_NONE) {
        // Plain copying would write transparent texels over what lies beneath, so it needs both an
        // opaque texture and full alpha. The mode persists on the texture and is therefore set in
        // either case.
        const bool copy = c.A8() == 255 && TextureStore::IsOpaque(texture);
        SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(_renderer, texture, src, &q.pixels);
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // a turned box leaves corners to blend
        // Turned or mirrored pictures are resampled: filter them, or their edges and fine lines
        // crawl as they turn. (1:1 blits above need no filtering.)
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_RenderCopyExF(_renderer, texture, src, &q.box, q.angle, nullptr, q.flip);
    }
}

void UiPainter::DrawBox(const DrawItem& item, const Rect& local, float radius, const Color& top,
                        const Color& bottom) {
    const ScreenQuad q = MakeScreenQuad(item.toScreen, local);
    // The larger alpha decides, because a gradient with one transparent end still shows at the
    // other.
    if (q.width <= 0 || q.height <= 0 || !Shows(item, q, std::max(top.a, bottom.a))) return;
    const float radiusPixels = radius * item.pixelsPerUnit;
    const bool plain = radiusPixels <= 0.0f && top == bottom;
    if (plain && q.axisAligned) {
        // A filled rectangle is the cheapest thing the software renderer draws.
        ApplyClip(item.clip);
        const Color c{top.r, top.g, top.b, top.a * item.alpha};
        SDL_SetRenderDrawBlendMode(_renderer, c.A8() == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, c.R8(), c.G8(), c.B8(), c.A8());
        SDL_RenderFillRect(_renderer, &q.pixels);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    // Both colours are baked into the texture, hence the white modulation; the item's alpha is
    // applied in DrawTexture.
    SDL_Texture* baked = _textures.Box(q.width, q.height, radiusPixels, top, bottom);
    DrawTexture(item, baked, nullptr, local, Color::White());
}

void UiPainter::DrawSprite(const DrawItem& item, const SpritePtr& sprite, const Rect& local,
                           const Color& tint, float radius) {
    if (!sprite) return;
    const ScreenQuad q = MakeScreenQuad(item.toScreen, local);
    if (q.width <= 0 || q.height <= 0 || !Shows(item, q, tint.a)) return;
    const float radiusPixels = radius * item.pixelsPerUnit;
    SDL_Texture* texture = nullptr;
    // A 64x64 sprite drawn at 64x64 with square corners uses its own texture; upright at 96x96 it
    // gets a 96x96 bake; turned at 96x96 with square corners it uses its own texture again and is
    // resampled during the copy.
    if (radiusPixels <= 0.0f && q.width == sprite->Width() && q.height == sprite->Height()) {
        texture = _textures.SpriteTexture(sprite);
    } else if (q.axisAligned || radiusPixels > 0.0f) {
        // Baked at the drawn size: a scaled blit on the software path costs far more than the
        // one-time bake, and rounded corners need the bake anyway.
        texture = _textures.ScaledSprite(sprite, q.width, q.height, radiusPixels);
    } else {
        texture = _textures.SpriteTexture(sprite);
    }
    DrawTexture(item, texture, nullptr, local, tint);
}

// Draws the wedge as triangles that share the rectangle's centre. Angles are measured in canvas
// space, y up, so positive is counter-clockwise and a clockwise sweep is negative.
void UiPainter::DrawRadial(const DrawItem& item, SDL_Texture* texture, const Rect& local,
                           const Color& modulate, float amount, int origin, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || local.width <= 0.0f || local.height <= 0.0f) return;
    const Color c{modulate.r, modulate.g, modulate.b, modulate.a * item.alpha};
    if (c.A8() == 0) return;
    if (!texture) texture = _textures.White();
    ApplyClip(item.clip);

    // The wedge's outline: centre, then the rectangle's boundary swept from the start angle.
    const float startAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = startAngles[std::clamp(origin, 0, 3)] * PI / 180.0f;
    const float sweep = amount * 2.0f * PI * (clockwise ? -1.0f : 1.0f);
    const Vector2 centre = local.Center();
    const float hw = local.width * 0.5f;
    const float hh = local.height * 0.5f;
    // Where a ray from the centre leaves the rectangle: the nearer of its crossings with the
    // vertical and horizontal sides. With hw 50 and hh 20, angle 0 stops 50 to the right. The huge
    // fallback stands in for a side the ray runs parallel to and avoids dividing by zero.
    auto boundary = [&](float angle) {
        const float cs = std::cos(angle);
        const float sn = std::sin(angle);
        const float tx = std::fabs(cs) > 1e-6f ? hw / std::fabs(cs) : 1e30f;
        const float ty = std::fabs(sn) > 1e-6f ? hh / std::fabs(sn) : 1e30f;
        const float t = std::min(tx, ty);
        return Vector2{centre.x + cs * t, centre.y + sn * t};
    };
    _outline.clear();
    _outline.push_back(boundary(start));
    // Corners lie at these angles; include the ones the sweep passes so edges stay straight.
    const float cornerAngles[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw),
                                   std::atan2(-hh, hw)};
    const float direction = clockwise ? -1.0f : 1.0f;
    // Collect corners by their distance along the sweep.
    float along[4];
    for (int i = 0; i < 4; ++i) {
        float d = (cornerAngles[i] - start) * direction;
        // Brings each distance into the range above 0 up to a full turn. For a square, from the
        // bottom, clockwise, the bottom-left corner is at 45 degrees, top-left 135, top-right 225
        // and bottom-right 315; an amount of 0.5 sweeps 180 and takes the first two.
        while (d <= 0.0f)
            d += 2.0f * PI;
        while (d > 2.0f * PI)
            d -= 2.0f * PI;
        along[i] = d;
    }
    int order[4] = {0, 1, 2, 3};
    // The outline must follow the sweep, or neighbouring points would form triangles that cross
    // each other.
    std::sort(order, order + 4, [&](int x, int y) { return along[x] < along[y]; });
    const float sweepLength = std::fabs(sweep);
    for (int k = 0; k < 4; ++k) {
        if (along[order[k]] < sweepLength) _outline.push_back(boundary(cornerAngles[order[k]]));
    }
    _outline.push_back(boundary(start + sweep));

    _vertices.clear();
    auto vertex = [&](Vector2 p) {
        const Vector2 s = item.toScreen.Apply(p);
        SDL_Vertex v;
        v.position = {s.x, s.y};
        v.color = {c.R8(), c.G8(), c.B8(), c.A8()};
        // Texture v runs downward while canvas y runs up, so the rectangle's bottom edge gets v =
        // 1.
        v.tex_coord = {(p.x - local.x) / local.width, 1.0f - (p.y - local.y) / local.height};
        return v;
    };
    const SDL_Vertex centreVertex = vertex(centre);
    // Each neighbouring pair of outline points makes one triangle with the centre. A full turn has
    // six points, the start, four corners and the start again, so five triangles and 15 vertices.
    for (size_t i = 0; i + 1 < _outline.size(); ++i) {
        _vertices.push_back(centreVertex);
        _vertices.push_back(vertex(_outline[i]));
        _vertices.push_back(vertex(_outline[i + 1]));
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
}

}  // namespace engine
