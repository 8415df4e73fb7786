#pragma once
// The font face, opened once and set to whatever pixel size and style the caller asks for.
// Opening the CJK collection is slow and each opened face holds about 2.6 MB of its tables (and
// harfbuzz its own copies), so sizes and styles share one face: asking for another size resizes it
// (SDL_ttf then drops its glyph cache, which costs only when text is laid out or rasterised, and
// both are cached per label). A label that scales in an animation asks for a new size every frame
// and so costs a resize, not a new face.
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>

#include "engine/render/text/FontLocator.h"

namespace engine {

struct FontMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below the baseline (positive)
    int lineSkip = 0;  // recommended distance between baselines
};

class FontLibrary {
public:
    // Starts SDL_ttf (reference counted) and opens the face.
    static platform::Result<std::unique_ptr<FontLibrary>> Open(const FontFace& face);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font set to `pixelSize` (clamped to 1…512) and `style` (FontStyleBits). The pointer is
    // the same for every size: use it before the next Get or Metrics. Null only if resizing failed.
    TTF_Font* Get(int pixelSize, uint8_t style);
    FontMetrics Metrics(int pixelSize, uint8_t style);
    const FontFace& Face() const { return _face; }
    // Times the face was resized or restyled, for tests and benchmarks.
    uint64_t Switches() const { return _switches; }

private:
    FontLibrary(FontFace face, TTF_Font* font) : _face(std::move(face)), _font(font) {}

    FontFace _face;
    TTF_Font* _font;
    int _pixelSize = 0;
    int _ttfStyle = TTF_STYLE_NORMAL;
    uint64_t _switches = 0;
};

}  // namespace engine
