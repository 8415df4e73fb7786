#pragma once
// The game's resource loader: packaged resources by path, at once or in the background, and
// one cached, inactive copy of a template per path for GetObjectCopyAsync. Lives for the process
// (a MonoSingleton, so its object survives scene changes) over the engine's Resources.
//
// Group names and load types are labels callers pass; they do not change how anything loads.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/launch/MonoSingleton.h"

enum class LoadType {
    NONE = 0,
    TXT_BYTES = 1,
    SPRITE = 2,
    AUDIO_AUTO = 3,
    AUDIO_WAV = 4,
    AUDIO_MP3 = 5,
    AUDIO_OGG = 6,
    OBJECT_TEMPLATE = 7,  // a scene-object template (layout file)
};

class Res : public MonoSingleton<Res> {
public:
    static constexpr const char* GROUP_COMMON = "common";
    static constexpr const char* GROUP_DATA = "data";
    static constexpr const char* GROUP_AUDIO = "audio";

    // T is an engine asset type: engine::TextAsset, engine::Sprite, engine::AudioClip,
    // engine::Template, engine::AnimatorController. Null when there is no such resource.
    template <class T>
    engine::AssetPtr<T> Load(const std::string& path, LoadType type = LoadType::NONE,
                             const std::string& group = GROUP_COMMON);

    // Logs "Load Start:<path>" now; on a later frame logs "Load Success:<path>" and, with a
    // callback, "Load CallBack:<asset>" and calls it with the asset (null when none).
    template <class T>
    void LoadAsync(const std::string& path, LoadType type, std::function<void(engine::AssetPtr<T>)> callback,
                   const std::string& group = GROUP_COMMON);

    // The cached copy of the template at `path`: at once when cached, else once loaded (a new
    // inactive copy, cached for every later request). Null when there is no such template or it
    // cannot be instantiated.
    void GetObjectCopyAsync(const std::string& path, LoadType type,
                            std::function<void(engine::GameObject*)> callback);

    // A new copy of a loaded template under `parent` (null = the active scene); null, with the
    // layout's error logged, when it cannot be built.
    engine::GameObject* Instantiate(const engine::TemplatePtr& layout, engine::GameObject* parent = nullptr);

    // For tests and diagnostics: the cached copy of `path`, or null.
    engine::GameObject* CachedCopy(const std::string& path) const;

private:
    // Null (with an error logged) when the app has not set engine::Resources::Current().
    engine::Resources* GetResources() const;
    // "<name> (<type>)", the asset's text form in the log; "null" for none.
    template <class T>
    static std::string Describe(const engine::AssetPtr<T>& asset);
    static std::string DescribeNamed(const std::string& name, const char* type);
    void CompleteCopy(const std::string& path, const engine::TemplatePtr& layout);

    struct PendingCopy {
        std::vector<std::function<void(engine::GameObject*)>> callbacks;
    };
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> _cacheDic;
    std::unordered_map<std::string, PendingCopy> _pendingCopies;
};

// ---- template definitions ---------------------------------------------------------------------

template <class T>
engine::AssetPtr<T> Res::Load(const std::string& path, LoadType, const std::string&) {
    engine::Resources* resources = GetResources();
    return resources ? resources->Load<T>(path) : nullptr;
}

template <class T>
void Res::LoadAsync(const std::string& path, LoadType, std::function<void(engine::AssetPtr<T>)> callback,
                    const std::string&) {
    engine::LogInfo("Load Start:{}", path);
    engine::Resources* resources = GetResources();
    if (!resources) {
        // Still answer on a later frame, as a load would.
        engine::Engine::Current().GetScheduler().RunNextFrame([path, callback] {
            engine::LogInfo("Load Success:{}", path);
            if (callback) {
                engine::LogInfo("Load CallBack:null");
                callback(nullptr);
            }
        });
        return;
    }
    resources->LoadAsync<T>(path, [path, callback](engine::AssetPtr<T> asset) {
        engine::LogInfo("Load Success:{}", path);
        if (!callback) return;
        engine::LogInfo("Load CallBack:{}", Describe<T>(asset));
        callback(std::move(asset));
    });
}

template <class T>
std::string Res::Describe(const engine::AssetPtr<T>& asset) {
    if (!asset) return "null";
    if constexpr (std::is_same_v<T, engine::TextAsset>) return DescribeNamed(asset->Name(), "TextAsset");
    if constexpr (std::is_same_v<T, engine::Sprite>) return DescribeNamed(asset->Name(), "Sprite");
    if constexpr (std::is_same_v<T, engine::AudioClip>) return DescribeNamed(asset->Name(), "AudioClip");
    if constexpr (std::is_same_v<T, engine::Template>) return DescribeNamed(asset->Name(), "Template");
    if constexpr (std::is_same_v<T, engine::AnimatorController>)
        return DescribeNamed(asset->Name(), "AnimatorController");
    return "asset";
}
