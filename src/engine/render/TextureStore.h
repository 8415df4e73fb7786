#pragma once
// The textures one renderer made: sprites at their own size, sprites baked at a drawn size, and
// baked boxes. Looked up every frame by a small key (no allocation); entries unused for a while
// and textures of freed sprites are dropped. A sprite that has its textures and has not been
// baked at a new size for a second gives up its decoded pixels (see Sprite::ReleasePixels).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Color.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/Sprite.h"

namespace engine {

class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer) : _renderer(renderer) {}
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Textures below are valid until the next EndFrame.
    SDL_Texture* SpriteTexture(const SpritePtr& sprite);
    SDL_Texture* ScaledSprite(const SpritePtr& sprite, int width, int height, float radius);
    SDL_Texture* Box(int width, int height, float radius, const Color& top, const Color& bottom);
    // A 1×1 white texture for textured geometry of plain colours.
    SDL_Texture* White();
    // Whether every pixel of a texture from this store is opaque: drawn unfaded and unturned it
    // may be copied instead of blended, the same pixels for a fraction of the work.
    static bool IsOpaque(SDL_Texture* texture);

    void EndFrame();

    size_t EntryCount() const { return _entries.size(); }
    uint64_t BakeCount() const { return _bakes; }
    // Whether a texture of the sprite at its own size is kept.
    bool HasSpriteTexture(const Sprite& sprite) const;

private:
    enum class Kind : uint8_t { SpriteNative, SpriteScaled, Box };
    struct Key {
        Kind kind = Kind::Box;
        uint64_t spriteId = 0;
        int width = 0;
        int height = 0;
        int radiusEighths = 0;  // radius quantised to 1/8 pixel
        uint32_t top = 0;
        uint32_t bottom = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        TexturePtr texture;
        std::weak_ptr<Sprite> sprite;  // empty for boxes
        uint64_t lastUsedFrame = 0;
    };

    SDL_Texture* Find(const Key& key);
    SDL_Texture* Insert(const Key& key, SurfacePtr surface, const SpritePtr& sprite);
    SDL_Texture* Keep(const Key& key, SDL_Surface* pixels, const SpritePtr& sprite);

    SDL_Renderer* _renderer;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    TexturePtr _white;
    uint64_t _frame = 0;
    uint64_t _bakes = 0;
    std::unordered_map<uint64_t, uint64_t> _lastBakeFrame;  // sprite id -> frame of its last texture
};

}  // namespace engine
