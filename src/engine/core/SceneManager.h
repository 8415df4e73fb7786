#pragma once
// The registry of named scenes and the loaded set. A scene is made by its builder, a function that
// fills a fresh Scene (layout loaders register builders that instantiate a layout file). While a
// builder runs, GameObject::Create puts new roots into that scene and nothing wakes; when the scene
// activates, every object active in its hierarchy wakes in root and sibling order.
//
// Single mode unloads every loaded scene but the persistent one: their objects are destroyed at
// the deferred destroy, except those moved to the persistent scene by DontDestroyOnLoad.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

class Engine;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    static constexpr std::string_view PERSISTENT_SCENE_NAME = "DontDestroyOnLoad";

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Registers (or replaces) the builder of a scene name.
    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;

    // Builds and activates the scene at once; in single mode the previous scenes' objects are
    // queued for destruction (they stop updating now, OnDisable/OnDestroy run at the end of the
    // frame). False (and logged) for an unknown name. An exception from the builder is logged and
    // the scene keeps what was built.
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and logged) for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene (its objects are destroyed at the end of the frame). False when it is
    // not loaded or is the persistent scene.
    bool UnloadScene(std::string_view name);

    // The scene new objects go to; the latest scene loaded in single mode (or set here).
    Scene* GetActiveScene() const { return _active; }
    bool SetActiveScene(Scene* scene);
    const std::string& ActiveSceneName() const;
    Scene* GetSceneByName(std::string_view name) const;
    // Loaded scenes in load order, without the persistent one.
    int SceneCount() const { return static_cast<int>(_loaded.size()); }
    Scene* GetSceneAt(int index) const;
    Scene& PersistentScene() { return *_persistent; }

    // Moves the root of obj's hierarchy to the persistent scene (survives scene changes).
    void DontDestroyOnLoad(GameObject* obj);

    // Searches the loaded scenes in load order, then the persistent scene.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& scene : _loaded) {
            if (T* found = scene->FindObjectOfType<T>(includeInactive)) return found;
        }
        return _persistent->FindObjectOfType<T>(includeInactive);
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& scene : _loaded) scene->FindObjectsOfType<T>(out, includeInactive);
        _persistent->FindObjectsOfType<T>(out, includeInactive);
    }
    // "Root/Child/Leaf" over the loaded scenes and the persistent scene; inactive objects too.
    GameObject* FindByPath(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;

    // The scene a builder is filling right now, else null.
    Scene* SceneBeingBuilt() const { return _building; }

    // Frame step 9 (Engine): builds pending asynchronous loads and activates those allowed.
    void ProcessPendingLoads();
    // Engine shutdown: every scene, the persistent one too, is queued for destruction.
    void UnloadEverything();
    // After the destroy flush: frees scenes whose objects are gone.
    void FreeUnloadedScenes();

private:
    struct PendingLoad {
        std::shared_ptr<AsyncOperation> operation;
        LoadSceneMode mode;
        std::unique_ptr<Scene> scene;  // built, waiting for activation
    };

    std::unique_ptr<Scene> Build(std::string_view name);
    void Activate(std::unique_ptr<Scene> scene, LoadSceneMode mode);
    void UnloadLoadedScenes();
    void Unload(std::unique_ptr<Scene> scene);

    Engine& _engine;
    std::unordered_map<std::string, SceneBuilder> _builders;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _unloading;  // objects queued for destruction
    std::vector<PendingLoad> _pending;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
};

}  // namespace engine
