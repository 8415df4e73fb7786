/*
 * Caches the textures of one renderer under keys made of kind, sprite, size, radius and colours. A
 * request looks its key up, which marks the entry as used in the current frame; on a miss it gets
 * pixels from the sprite or from a bake and stores the new texture. EndFrame advances the frame
 * count that drives all ageing, and at intervals drops idle entries and lets sprites release their
 * pixels. It can destroy textures handed out earlier, so it belongs after the frame's drawing.
 */
#include "engine/render/TextureStore.h"

#include <cmath>

#include "engine/render/ShapeBaker.h"

namespace engine {
namespace {

// Counted in EndFrame calls. As sweeps come every 60 frames, an entry last used at frame 10 is due
// at 190 and goes at 240.
constexpr uint64_t IDLE_FRAMES_KEPT = 180;
constexpr uint64_t SWEEP_INTERVAL = 60;

}  // namespace

size_t TextureStore::KeyHash::operator()(const Key& k) const {
    uint64_t h = k.spriteId * 0x9e3779b97f4a7c15ULL;
    h ^= (uint64_t(k.width) << 32) ^ uint64_t(k.height) ^ (uint64_t(k.radiusEighths) << 20) ^
         (uint64_t(k.kind) << 60);
    h ^= (uint64_t(k.top) * 0xff51afd7ed558ccdULL) ^ (uint64_t(k.bottom) * 0xc4ceb9fe1a85ec53ULL);
    // Folds high bits into the low ones, which bucket choice may depend on. Equal hashes are
    // harmless, since the key's operator== decides.
    return static_cast<size_t>(h ^ (h >> 29));
}

SDL_Texture* TextureStore::Find(const Key& key) {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return nullptr;
    it->second.lastUsedFrame = _frame;
    return it->second.texture.get();
}

// Counts finished bakes only; SpriteTexture goes to Keep directly and is not counted. The surface
// is freed on return, once the texture holds its own copy.
SDL_Texture* TextureStore::Insert(const Key& key, SurfacePtr surface, const SpritePtr& sprite) {
    if (!surface) return nullptr;
    ++_bakes;
    return Keep(key, surface.get(), sprite);
}

namespace {

// Only the address matters: it serves as a unique tag in a texture's user data.
const char OPAQUE_MARK = 0;

// False also when the pixels cannot be read, which merely means the texture is blended as usual.
bool EveryPixelOpaque(SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace

bool TextureStore::IsOpaque(SDL_Texture* texture) {
    return texture && SDL_GetTextureUserData(texture) == &OPAQUE_MARK;
}

SDL_Texture* TextureStore::Keep(const Key& key, SDL_Surface* pixels, const SpritePtr& sprite) {
    TexturePtr texture(SDL_CreateTextureFromSurface(_renderer, pixels));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    if (EveryPixelOpaque(pixels)) SDL_SetTextureUserData(texture.get(), const_cast<char*>(&OPAQUE_MARK));
    SDL_Texture* raw = texture.get();
    // Restarts the wait before EndFrame may release this sprite's pixels, as more sizes may be
    // asked for soon.
    if (sprite) _lastBakeFrame[sprite->Id()] = _frame;
    // The entry holds the sprite weakly, so the cache never keeps a sprite alive.
    _entries[key] = Entry{std::move(texture), sprite, _frame};
    return raw;
}

SDL_Texture* TextureStore::SpriteTexture(const SpritePtr& sprite) {
    if (!sprite) return nullptr;
    const Key key{Kind::SpriteNative, sprite->Id(), 0, 0, 0, 0, 0};
    if (SDL_Texture* t = Find(key)) return t;
    SDL_Surface* pixels = sprite->Surface();
    if (!pixels) return nullptr;
    return Keep(key, pixels, sprite);
}

SDL_Texture* TextureStore::ScaledSprite(const SpritePtr& sprite, int width, int height, float radius) {
    if (!sprite || width <= 0 || height <= 0) return nullptr;
    // Radii that round to the same eighth share an entry: 2.25 and 2.3 both give 18, and the first
    // one baked serves both.
    const Key key{Kind::SpriteScaled, sprite->Id(), width, height, int(std::lround(radius * 8.0f)), 0, 0};
    if (SDL_Texture* t = Find(key)) return t;
    return Insert(key, BakeSprite(*sprite, width, height, radius), sprite);
}

SDL_Texture* TextureStore::Box(int width, int height, float radius, const Color& top, const Color& bottom) {
    if (width <= 0 || height <= 0) return nullptr;
    const Key key{Kind::Box,      0, width, height, int(std::lround(radius * 8.0f)), top.Packed(),
                  bottom.Packed()};
    if (SDL_Texture* t = Find(key)) return t;
    return Insert(key, BakeBox(width, height, radius, top, bottom), nullptr);
}

// Kept outside _entries, so sweeps never drop it. A failed attempt leaves it null and the next
// call tries again.
SDL_Texture* TextureStore::White() {
    if (!_white) {
        SurfacePtr s = MakeRgbaSurface(1, 1);
        if (!s) return nullptr;
        SDL_FillRect(s.get(), nullptr, 0xFFFFFFFFu);
        _white.reset(SDL_CreateTextureFromSurface(_renderer, s.get()));
        if (_white) SDL_SetTextureBlendMode(_white.get(), SDL_BLENDMODE_BLEND);
    }
    return _white.get();
}

void TextureStore::EndFrame() {
    ++_frame;
    if (_frame % SWEEP_INTERVAL != 0) return;
    for (auto it = _entries.begin(); it != _entries.end();) {
        const Entry& e = it->second;
        // A box's weak pointer is empty and so always reads as expired; without the kind test each
        // sweep would drop all boxes.
        const bool spriteGone = it->first.kind != Kind::Box && e.sprite.expired();
        if (spriteGone || _frame >= e.lastUsedFrame + IDLE_FRAMES_KEPT) {
            it = _entries.erase(it);
            continue;
        }
        if (it->first.kind != Kind::Box) {
            // Settled: its textures exist and no bake wanted its pixels for a while.
            const auto baked = _lastBakeFrame.find(it->first.spriteId);
            // A sprite whose last texture was made at frame 100 is passed over at 120 and released
            // at 180. No record counts as settled.
            if (baked == _lastBakeFrame.end() || _frame >= baked->second + SWEEP_INTERVAL) {
                if (SpritePtr sprite = e.sprite.lock()) sprite->ReleasePixels();
            }
        }
        ++it;
    }
    // Dropping old records changes nothing above, because a missing one is treated like an old
    // one; it only stops the map from growing.
    for (auto it = _lastBakeFrame.begin(); it != _lastBakeFrame.end();) {
        if (_frame >= it->second + IDLE_FRAMES_KEPT)
            it = _lastBakeFrame.erase(it);
        else
            ++it;
    }
}

// Does not go through Find, so asking does not extend the texture's life.
bool TextureStore::HasSpriteTexture(const Sprite& sprite) const {
    return _entries.count(Key{Kind::SpriteNative, sprite.Id(), 0, 0, 0, 0, 0}) != 0;
}

}  // namespace engine
