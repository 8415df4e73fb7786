/*
 * Keeps rasterised text runs by key and shares them through reference-counted handles. On a miss,
 * Get parses the markup, lays it out, draws it to a surface and uploads that as a texture. The
 * parse and layout results live in members that are reused from call to call, so the steps must
 * run in that order. EndFrame counts frames, and Sweep frees runs that only the cache still holds.
 */
#include "engine/render/text/TextCache.h"

#include <atomic>
#include <functional>

#include "engine/render/text/TextRasterizer.h"

namespace engine {
namespace {

// Released textures stay this many frames, so a label flipping between two texts reuses them.
constexpr uint64_t IDLE_FRAMES_KEPT = 120;
// Above this many bytes of idle textures, everything idle for two frames goes at once.
constexpr size_t IDLE_BYTES_BUDGET = 24u << 20;
constexpr uint64_t SWEEP_INTERVAL = 30;

uint64_t NextCacheId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Depends on order, so equal values in two fields do not cancel out as they would with a plain
// XOR.
void HashCombine(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

size_t TextKeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>{}(k.markup);
    HashCombine(h, std::hash<float>{}(k.size));
    HashCombine(h, std::hash<float>{}(k.pixelsPerUnit));
    HashCombine(h, k.rgb);
    HashCombine(h, static_cast<size_t>(k.wrapWidth));
    HashCombine(h, static_cast<size_t>(k.align) | (size_t(k.style) << 4) | (size_t(k.richText) << 8));
    HashCombine(h, std::hash<float>{}(k.lineSpacing));
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : _renderer(renderer), _fonts(fonts), _id(NextCacheId()) {}

TextCache::~TextCache() {
    // Handles held by labels survive this with their line boxes intact but a null texture.
    for (auto& [key, entry] : _entries)
        entry.texture->texture.reset();
}

void TextCache::Parse(const TextKey& key) {
    // Red sits in the top byte: 0xFF8000FF gives 255, 128, 0. The low byte is ignored.
    const Color colour =
        Color::FromBytes(uint8_t(key.rgb >> 24), uint8_t(key.rgb >> 16), uint8_t(key.rgb >> 8), 255);
    ParseRichText(key.markup, key.richText, colour, key.size, key.style, _parsed);
}

void TextCache::Measure(const TextKey& key, TextLayoutResult& out) {
    Parse(key);
    TextLayoutParams params{key.pixelsPerUnit, key.wrapWidth, key.align,
                            key.lineSpacing,   key.size,      key.style};
    _layouter.Layout(_parsed, params, _fonts, out);
}

std::shared_ptr<const TextTexture> TextCache::Get(const TextKey& key) {
    if (auto it = _entries.find(key); it != _entries.end()) {
        it->second.lastUsedFrame = _frame;
        return it->second.texture;
    }
    // Fills `_parsed` as well as `_layout`; RasterizeText below needs both to come from this key.
    Measure(key, _layout);
    auto texture = std::make_shared<TextTexture>();
    texture->cacheId = _id;
    texture->lines = _layout.lines;
    texture->width = _layout.width;
    texture->height = _layout.height;
    if (!_layout.lines.empty()) {
        const LaidOutLine& last = _layout.lines.back();
        // The caret goes after the last line's text: the line's aligned start plus its width.
        texture->caretX = LineOffset(_layout.width, last.width, key.align) + last.width;
        texture->caretY = last.top;
        texture->caretHeight = last.height;
    }
    SurfacePtr surface = RasterizeText(_parsed, _layout, key.align, _fonts, _scratch);
    ++_rasterized;
    size_t bytes = 0;
    if (surface) {
        texture->texture.reset(SDL_CreateTextureFromSurface(_renderer, surface.get()));
        if (texture->texture) SDL_SetTextureBlendMode(texture->texture.get(), SDL_BLENDMODE_BLEND);
        bytes = size_t(surface->w) * size_t(surface->h) * 4;
    }
    _bytes += bytes;
    // Stored even when there was no surface or texture, so such a run is not laid out again on
    // each request.
    _entries.emplace(key, Entry{texture, _frame, bytes});
    // `_bytes` counts held and idle entries alike, but Sweep frees only idle ones. The new entry
    // survives, since the local `texture` is a second holder.
    if (_bytes > IDLE_BYTES_BUDGET) Sweep(2);
    return texture;
}

void TextCache::EndFrame() {
    ++_frame;
    if (_frame % SWEEP_INTERVAL == 0) Sweep(IDLE_FRAMES_KEPT);
}

void TextCache::Sweep(uint64_t idleFrames) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        const Entry& e = it->second;
        // A count of one means only the map holds it. Idle time runs from the last Get, not from
        // the moment a label lets go.
        const bool held = e.texture.use_count() > 1;
        if (!held && _frame >= e.lastUsedFrame + idleFrames) {
            // Must come before the erase, which destroys the entry `e` refers to.
            _bytes -= e.bytes;
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
