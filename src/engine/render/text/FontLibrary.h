#pragma once
// The opened sizes and styles of one font face. Opening a size is the slow part of text (the CJK
// collection is large), so each (pixel size, style) is opened once and kept.
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/text/FontLocator.h"

namespace engine {

struct FontMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below the baseline (positive)
    int lineSkip = 0;  // recommended distance between baselines
};

class FontLibrary {
public:
    // Starts SDL_ttf (reference counted) and checks that the face opens.
    static platform::Result<std::unique_ptr<FontLibrary>> Open(const FontFace& face);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at `pixelSize` (clamped to 1…512) and `style` (FontStyleBits); null only if the
    // file became unreadable after Open.
    TTF_Font* Get(int pixelSize, uint8_t style);
    FontMetrics Metrics(int pixelSize, uint8_t style);
    const FontFace& Face() const { return _face; }

private:
    explicit FontLibrary(FontFace face) : _face(std::move(face)) {}

    FontFace _face;
    std::unordered_map<uint32_t, TTF_Font*> _fonts;  // key: pixelSize << 8 | style
};

}  // namespace engine
