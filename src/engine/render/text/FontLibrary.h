#pragma once
// The opened sizes and styles of one font face. Opening a size is the slow part of text (the CJK
// collection is large), so each (pixel size, style) is opened once and kept while it is in use.
// Each opened size also holds about 2 MB of the face's tables, and a label that
// scales in an animation asks for a new size every frame: at the end of a frame, sizes beyond the
// most recently used MAX_OPEN_SIZES are closed again (never one used in that frame).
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

    // Closes the least recently used sizes beyond MAX_OPEN_SIZES. Pointers from Get stay valid
    // until then.
    void EndFrame();
    size_t OpenCount() const { return _fonts.size(); }
    static constexpr size_t MAX_OPEN_SIZES = 8;

private:
    explicit FontLibrary(FontFace face) : _face(std::move(face)) {}

    FontFace _face;
    struct Opened {
        TTF_Font* font = nullptr;
        uint64_t lastUsedFrame = 0;
    };
    std::unordered_map<uint32_t, Opened> _fonts;  // key: pixelSize << 8 | style
    uint64_t _frame = 0;
};

}  // namespace engine
