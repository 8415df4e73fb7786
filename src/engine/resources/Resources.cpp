/*
 * Turns a resource path and kind into a shared asset: the cache is asked first, then the locator
 * names a file, which is read whole and handed to the decoder for that kind. Assets are stored
 * with their type erased, and the kind in the cache key is what makes the typed cast in Find<T>
 * valid. The cache holds one reference to each asset, so a use count of one marks an asset that
 * can be dropped. Failed loads are not cached and are tried again on the next request.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <iterator>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/LargeAllocations.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Not owned; the destructor resets it when the instance it points to goes away.
Resources* currentResources = nullptr;

const char* KindName(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Text:
            return "text";
        case ResourceKind::Sprite:
            return "sprite";
        case ResourceKind::Audio:
            return "audio clip";
        case ResourceKind::Template:
            return "template";
        case ResourceKind::AnimatorController:
            return "animator controller";
    }
    return "resource";
}

platform::Result<std::vector<uint8_t>> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return platform::Error{"cannot open " + file.string()};
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, not an error.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return platform::Error{"cannot read " + file.string()};
    return bytes;
}

// One digit for the kind, then the path: the audio clip "Sound/right" has the key "2Sound/right"
// and a sprite of the same path "1Sound/right", so they do not collide. The digit stays a single
// character only while there are at most ten kinds.
std::string CacheKey(ResourceKind kind, std::string_view path) {
    std::string key(1, static_cast<char>('0' + static_cast<int>(kind)));
    key += path;
    return key;
}

// The match is case-sensitive; any other extension is passed to the decoder as Unknown.
AudioFormat FormatOfExtension(const fs::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".wav") return AudioFormat::Wav;
    if (extension == ".ogg") return AudioFormat::Ogg;
    if (extension == ".mp3") return AudioFormat::Mp3;
    return AudioFormat::Unknown;
}

}  // namespace

// The registry is kept as a plain pointer, so one passed in must outlive this object.
Resources::Resources(fs::path assetsRoot, const ComponentRegistry* registry)
    : _locator(std::move(assetsRoot)), _registry(registry) {}

// Clears the current instance only if it is this one, so destroying an older instance leaves a
// newer current one in place.
Resources::~Resources() {
    if (currentResources == this) currentResources = nullptr;
}

Resources* Resources::Current() {
    return currentResources;
}
void Resources::SetCurrent(Resources* resources) {
    currentResources = resources;
}

const ComponentRegistry& Resources::Registry() const {
    return _registry ? *_registry : ComponentRegistry::Default();
}

platform::Result<std::shared_ptr<void>> Resources::FindErased(ResourceKind kind, std::string_view path) {
    const std::string key = CacheKey(kind, path);
    if (auto cached = _cache.find(key); cached != _cache.end()) return cached->second;
    auto file = _locator.Find(path, kind);
    if (!file)
        return platform::Error{"no " + std::string(KindName(kind)) + " resource '" + std::string(path) + "'"};
    auto loaded = LoadFile(kind, std::string(path), *file);
    // Only successes are stored. The cache and the caller then share the same object, which later
    // requests for this kind and path receive too.
    if (loaded) _cache.emplace(key, loaded.Value());
    return loaded;
}

platform::Result<std::shared_ptr<void>> Resources::LoadFile(ResourceKind kind, const std::string& path,
                                                            const fs::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) return platform::Error{bytes.ErrorMessage()};
    // Messages name the file below Resources/ as the layout author knows it.
    const std::string sourceName = path + file.extension().string();
    // The stem is the bare file name: for "View/Dialogs/TipView" served by a .json file, name is
    // "TipView" and sourceName is "View/Dialogs/TipView.json".
    const std::string name = file.stem().string();
    switch (kind) {
        case ResourceKind::Text:
            return std::shared_ptr<void>(std::make_shared<TextAsset>(name, std::move(bytes).Value()));
        case ResourceKind::Sprite: {
            auto sprite = Sprite::LoadBytes(bytes.Value(), path);
            if (!sprite) return platform::Error{sourceName + ": " + sprite.ErrorMessage()};
            return std::shared_ptr<void>(std::move(sprite).Value());
        }
        case ResourceKind::Audio: {
            auto clip = DecodeAudio(bytes.Value(), name, FormatOfExtension(file));
            if (!clip) return platform::Error{sourceName + ": " + clip.ErrorMessage()};
            // The cache holds pointers to non-const void, so const is cast away for storage only;
            // AssetTraits puts it back when Find<T> casts to the real type.
            return std::const_pointer_cast<void>(std::static_pointer_cast<const void>(clip.Value()));
        }
        case ResourceKind::Template: {
            const std::string_view text(reinterpret_cast<const char*>(bytes.Value().data()),
                                        bytes.Value().size());
            auto layout = Template::Parse(text, sourceName, Registry());
            // Parse already starts its messages with sourceName, so it is not added again as it is
            // for sprites and audio.
            if (!layout) return platform::Error{layout.ErrorMessage()};
            return std::const_pointer_cast<void>(std::static_pointer_cast<const void>(layout.Value()));
        }
        case ResourceKind::AnimatorController: {
            const std::string_view text(reinterpret_cast<const char*>(bytes.Value().data()),
                                        bytes.Value().size());
            auto controller = ParseAnimatorController(text, sourceName);
            if (!controller) return platform::Error{controller.ErrorMessage()};
            return std::const_pointer_cast<void>(std::static_pointer_cast<const void>(controller.Value()));
        }
    }
    return platform::Error{"unknown resource kind"};
}

void Resources::ReportFailure(ResourceKind kind, std::string_view path, const std::string& error) const {
    // A path without a file is an ordinary answer ("no resource"); a file that does not load is a
    // broken package and worth a line.
    if (!_locator.Find(path, kind)) return;
    LogError("resource '{}': {}", path, error);
}

// Defined here so that the LoadAsync template in the header needs no engine include. The queued
// action runs on the scheduler of the engine that is current at the time of the call.
void Resources::RunNextFrame(std::function<void()> action) {
    Engine::Current().GetScheduler().RunNextFrame(std::move(action));
}

// Bypasses the cache: each call reads the file again and the caller owns the bytes.
platform::Result<std::vector<uint8_t>> Resources::ReadStreamingAsset(std::string_view relativePath) const {
    auto file = _locator.FindStreamingAsset(relativePath);
    if (!file) return platform::Error{"no streaming asset '" + std::string(relativePath) + "'"};
    return ReadFile(*file);
}

void Resources::UnloadUnusedAssets() {
    bool dropped = false;
    for (auto it = _cache.begin(); it != _cache.end();) {
        // A count of one means that the cache is the only holder. erase returns the next entry, so
        // the loop steps forward itself only when it keeps one.
        if (it->second.use_count() == 1) {
            it = _cache.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped) ReturnFreeMemory();
}

bool Resources::UnloadIfUnused(ResourceKind kind, std::string_view path) {
    const auto cached = _cache.find(CacheKey(kind, path));
    if (cached == _cache.end() || cached->second.use_count() != 1) return false;
    _cache.erase(cached);
    ReturnFreeMemory();
    return true;
}

// Clears only the cache's own references. An asset still held elsewhere lives on, but the next
// load of its path makes a separate new object.
void Resources::Refresh() {
    _cache.clear();
    _locator.Rescan();
}

}  // namespace engine
