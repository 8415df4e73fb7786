#pragma once
// One texture per distinct text run (markup, size, colour, wrap width, alignment, style), made on
// first use and shared by every label that shows the same run. A label whose text did not change
// keeps its handle and costs no rasterisation; handles nobody holds are freed after a while.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SdlHandles.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

struct TextKey {
    std::string markup;
    float size = 14.0f;          // layout units
    float pixelsPerUnit = 1.0f;  // canvas scale
    uint32_t rgb = 0xFFFFFFFF;   // label colour packed RGBA with alpha forced to 255: alpha is
                                 // applied when drawing, so a fade never re-rasterises
    int wrapWidth = 0;           // pixels; 0 = one line per paragraph
    HorizontalAlign align = HorizontalAlign::Left;
    uint8_t style = FONT_STYLE_NORMAL;
    bool richText = true;
    float lineSpacing = 1.0f;
    friend bool operator==(const TextKey&, const TextKey&) = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& k) const;
};

// A rasterised run. Line boxes let a label drop lines that do not fit and place a caret.
struct TextTexture {
    TexturePtr texture;  // null when there is nothing to draw
    int width = 0;
    int height = 0;
    std::vector<LaidOutLine> lines;
    int caretX = 0;  // right end of the last line, texture pixels
    int caretY = 0;  // top of the last line
    int caretHeight = 0;
    uint64_t cacheId = 0;  // which cache made it (a texture belongs to one renderer)
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
    // Releases every texture, also those labels still hold (they see a stale cache id and ask
    // the next cache again), while the renderer that made them is still alive.
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture for `key`, rasterised on the first request.
    std::shared_ptr<const TextTexture> Get(const TextKey& key);
    // Lays the run out without drawing it (for preferred sizes).
    void Measure(const TextKey& key, TextLayoutResult& out);

    // Once a frame: frees textures that no label has held for a while.
    void EndFrame();

    uint64_t Id() const { return _id; }
    FontLibrary& Fonts() { return _fonts; }
    // How many runs were rasterised so far (for tests and benchmarks).
    uint64_t RasterizedCount() const { return _rasterized; }
    size_t EntryCount() const { return _entries.size(); }

private:
    struct Entry {
        std::shared_ptr<TextTexture> texture;
        uint64_t lastUsedFrame = 0;
        size_t bytes = 0;
    };

    void Sweep(uint64_t idleFrames);
    void Parse(const TextKey& key);

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    uint64_t _id;
    uint64_t _frame = 0;
    uint64_t _rasterized = 0;
    size_t _bytes = 0;
    std::unordered_map<TextKey, Entry, TextKeyHash> _entries;
    ParsedText _parsed;
    TextLayouter _layouter;
    TextLayoutResult _layout;
    std::string _scratch;
};

}  // namespace engine
