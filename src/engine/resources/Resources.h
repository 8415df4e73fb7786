#pragma once
// Loads the packaged resources by resource path (see ResourceLocator for how paths map to files):
// raw bytes (TextAsset), sprites, audio clips, layout templates and animator controllers, at once
// or asynchronously, and reads streaming assets. Loaded assets are cached by path and shared.
//
//   auto clip = resources.Load<engine::AudioClip>("Sound/right");        // null when missing
//   resources.LoadAsync<engine::Template>("View/Dialogs/TipView", [](engine::TemplatePtr t) { … });
//
// Load never fails loudly for a path without a file (callers treat null as "no resource"); a file
// that exists but cannot be read or decoded is logged as an error and also gives null. Find gives
// the reason instead. An asynchronous load completes at step 5 of the next frame (the engine's
// main-thread queue), never inside the call, and its callback runs on the main thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Completion.h"
#include "engine/resources/ResourceLocator.h"
#include "platform/Result.h"

namespace engine {

class AnimatorController;
class AudioClip;
class ComponentRegistry;
class Sprite;
class Template;
class TextAsset;

// What a resource type is stored as and where its files are looked for.
template <class T>
struct AssetTraits;
template <>
struct AssetTraits<TextAsset> {
    using Ptr = std::shared_ptr<const TextAsset>;
    static constexpr ResourceKind KIND = ResourceKind::Text;
};
template <>
struct AssetTraits<Sprite> {
    using Ptr = std::shared_ptr<Sprite>;
    static constexpr ResourceKind KIND = ResourceKind::Sprite;
};
template <>
struct AssetTraits<AudioClip> {
    using Ptr = std::shared_ptr<const AudioClip>;
    static constexpr ResourceKind KIND = ResourceKind::Audio;
};
template <>
struct AssetTraits<Template> {
    using Ptr = std::shared_ptr<const Template>;
    static constexpr ResourceKind KIND = ResourceKind::Template;
};
template <>
struct AssetTraits<AnimatorController> {
    using Ptr = std::shared_ptr<const AnimatorController>;
    static constexpr ResourceKind KIND = ResourceKind::AnimatorController;
};

template <class T>
inline constexpr bool IsResourceAsset = requires {
    typename AssetTraits<T>::Ptr;
};

template <class T>
using AssetPtr = typename AssetTraits<T>::Ptr;

class Resources {
public:
    // `registry` is used by templates; null = ComponentRegistry::Default().
    explicit Resources(std::filesystem::path assetsRoot, const ComponentRegistry* registry = nullptr);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The instance game code reaches (set by the app; tests set their own). Null until set.
    static Resources* Current();
    static void SetCurrent(Resources* resources);

    ResourceLocator& Locator() { return _locator; }
    const ComponentRegistry& Registry() const;

    template <class T>
    platform::Result<AssetPtr<T>> Find(std::string_view path) {
        auto found = FindErased(AssetTraits<T>::KIND, path);
        if (!found) return platform::Error{found.ErrorMessage()};
        return std::static_pointer_cast<typename AssetPtr<T>::element_type>(found.Value());
    }

    template <class T>
    AssetPtr<T> Load(std::string_view path) {
        auto found = Find<T>(path);
        if (found) return found.Value();
        ReportFailure(AssetTraits<T>::KIND, path, found.ErrorMessage());
        return nullptr;
    }

    // Completes (and calls `callback`, if any) at step 5 of the next frame; null when the
    // resource is missing or unreadable. The Resources must outlive its pending loads (the app's
    // instance lives as long as the engine).
    template <class T>
    Completion<AssetPtr<T>> LoadAsync(std::string path, std::function<void(AssetPtr<T>)> callback = {}) {
        Completion<AssetPtr<T>> done;
        RunNextFrame([this, path = std::move(path), callback = std::move(callback), done]() {
            AssetPtr<T> asset = Load<T>(path);
            done.Complete(asset);
            if (callback) callback(asset);
        });
        return done;
    }

    // The bytes of a file below StreamingAssets/ ("name.txt").
    platform::Result<std::vector<uint8_t>> ReadStreamingAsset(std::string_view relativePath) const;

    // Drops cached assets nobody else holds.
    void UnloadUnusedAssets();
    // Drops the cached asset of that kind and path when nobody else holds it (large pictures that
    // are shown one at a time, such as full-screen backgrounds); true when it was dropped.
    template <class T>
    bool UnloadIfUnused(std::string_view path) {
        return UnloadIfUnused(AssetTraits<T>::KIND, path);
    }
    bool UnloadIfUnused(ResourceKind kind, std::string_view path);
    // Re-reads the folder tree and forgets every cached asset (assets already handed out stay valid).
    void Refresh();

private:
    platform::Result<std::shared_ptr<void>> FindErased(ResourceKind kind, std::string_view path);
    platform::Result<std::shared_ptr<void>> LoadFile(ResourceKind kind, const std::string& path,
                                                     const std::filesystem::path& file);
    void ReportFailure(ResourceKind kind, std::string_view path, const std::string& error) const;
    static void RunNextFrame(std::function<void()> action);

    ResourceLocator _locator;
    const ComponentRegistry* _registry;
    // (kind, path) -> asset.
    std::unordered_map<std::string, std::shared_ptr<void>> _cache;
};

}  // namespace engine
