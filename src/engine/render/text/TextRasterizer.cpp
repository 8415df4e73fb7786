/*
 * Draws each run of a finished layout with its own font and blends the glyphs into one transparent
 * surface the size of the block. RasterizeText finds a run's place from LineOffset, the run's own
 * x and the line's baseline, then hands the glyphs to CompositeOver, which clips and mixes them.
 * Fonts are fetched with the pixel size and style stored in the run, the same ones the layout
 * measured with.
 */
#include "engine/render/text/TextRasterizer.h"

#include <algorithm>

namespace engine {
namespace {

// Composites straight-alpha `src` over straight-alpha `dst` at (dx, dy). SDL's own blend would
// darken anti-aliased edges on a transparent target, so this keeps colour and coverage apart.
void CompositeOver(SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
    // Clips to the overlap of both surfaces, which also keeps x - dx and y - dy within the source.
    const int x0 = std::max(0, dx);
    const int y0 = std::max(0, dy);
    const int x1 = std::min(dst->w, dx + src->w);
    const int y1 = std::min(dst->h, dy + src->h);
    for (int y = y0; y < y1; ++y) {
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                          (y - dy) * src->pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
        for (int x = x0; x < x1; ++x) {
            const uint32_t sp = s[x - dx];
            const uint32_t sa = sp >> 24;
            if (sa == 0) continue;
            uint32_t& dp = d[x];
            const uint32_t da = dp >> 24;
            // Over an empty pixel the source is copied whole, so the colour stored under zero
            // coverage never bleeds into the edge.
            if (da == 0 || sa == 255) {
                dp = sp;
                continue;
            }
            // out = s·sa + d·da·(1−sa), divided by the resulting coverage.
            const uint32_t dw = da * (255 - sa) / 255;
            // Above 0 because sa is. White at sa 128 over opaque black gives dw 127, oa 255 and
            // 255 * 128 / 255 = 128 per channel.
            const uint32_t oa = sa + dw;
            auto channel = [&](int shift) {
                const uint32_t sc = (sp >> shift) & 0xFF;
                const uint32_t dc = (dp >> shift) & 0xFF;
                return ((sc * sa + dc * dw) / oa) & 0xFF;
            };
            dp = (oa << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
}

}  // namespace

// Integer division drops an odd pixel: a 151-pixel line centred in 200 starts at 24.
int LineOffset(int blockWidth, int lineWidth, HorizontalAlign align) {
    switch (align) {
        case HorizontalAlign::Center:
            return (blockWidth - lineWidth) / 2;
        case HorizontalAlign::Right:
            return blockWidth - lineWidth;
        default:
            return 0;
    }
}

SurfacePtr RasterizeText(const ParsedText& text, const TextLayoutResult& layout, HorizontalAlign align,
                         FontLibrary& fonts, std::string& scratch) {
    if (layout.width <= 0 || layout.height <= 0) return nullptr;
    SurfacePtr target = MakeRgbaSurface(layout.width, layout.height);
    if (!target) return nullptr;
    SDL_FillRect(target.get(), nullptr, 0);
    for (const LaidOutRun& run : layout.runs) {
        if (run.end <= run.begin) continue;
        TTF_Font* font = fonts.Get(run.fontPixels, run.style);
        if (!font) continue;
        scratch.assign(text.plain, run.begin, run.end - run.begin);
        const SDL_Color colour{run.color.R8(), run.color.G8(), run.color.B8(), run.color.A8()};
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, scratch.c_str(), colour));
        if (!glyphs) continue;  // a run of spaces only
        // CompositeOver reads whole 32-bit pixels with alpha in the top byte, so other formats are
        // converted first.
        if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
            glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            if (!glyphs) continue;
        }
        const LaidOutLine& line = layout.lines[run.line];
        const int x = LineOffset(layout.width, line.width, align) + run.x;
        // Subtracting each font's own ascent sets runs of different sizes on one shared baseline.
        const int y = line.baseline - TTF_FontAscent(font);
        SDL_LockSurface(glyphs.get());
        CompositeOver(glyphs.get(), target.get(), x, y);
        SDL_UnlockSurface(glyphs.get());
    }
    return target;
}

}  // namespace engine
