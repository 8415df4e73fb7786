/*
 * Takes scenes from registered builder to unloading. Build fills a scene that is not yet
 * activated, Activate adds it to the loaded list and wakes its roots, and Unload queues the roots
 * for destruction and parks the scene until FreeUnloadedScenes finds it empty. LoadScene does the
 * loading steps at once; LoadSceneAsync only queues a request, which ProcessPendingLoads carries
 * out in order. The persistent scene stands outside the loaded list, and the searches across
 * scenes try it last.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Log.h"
#include "engine/core/detail/Guard.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : _engine(engine), _persistent(std::make_unique<Scene>(engine, std::string(PERSISTENT_SCENE_NAME), true)) {
    // An empty scene is loaded from the start, so objects made before the first load have a home;
    // the first single-mode load replaces it.
    auto initial = std::make_unique<Scene>(engine, std::string());
    initial->_activated = true;
    _active = initial.get();
    _loaded.push_back(std::move(initial));
}

SceneManager::~SceneManager() = default;

// Registering a name again replaces its builder.
void SceneManager::Register(std::string name, SceneBuilder builder) { _builders[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) const { return _builders.count(std::string(name)) != 0; }

// An unknown name gives an empty scene, so both load functions check IsRegistered first. If the
// builder throws, the exception is logged and the scene is returned with whatever it held by then.
std::unique_ptr<Scene> SceneManager::Build(std::string_view name) {
    auto it = _builders.find(std::string(name));
    auto scene = std::make_unique<Scene>(_engine, std::string(name));
    if (it == _builders.end()) return scene;
    SceneBuilder builder = it->second;  // a builder may re-register its own name
    // Builds can nest: when the builder of A loads B, _building goes from A to B and back to A,
    // also after an exception.
    Scene* outer = _building;
    _building = scene.get();
    try {
        builder(*scene);
    } catch (...) {
        detail::LogCurrentException("the builder of scene \"" + std::string(name) + "\"");
    }
    _building = outer;
    return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
    Scene* raw = scene.get();
    _loaded.push_back(std::move(scene));
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || _active == nullptr) _active = raw;
    // Set before any root wakes, so IsLoaded is already true inside an Awake.
    raw->_activated = true;
    HierarchyVersion::Touch();
    // Wake in root order; a root made or moved by an Awake is woken by that move itself.
    std::vector<GameObject*> roots;
    // The loop below walks a copy, because an Awake may add or move roots and so change _roots
    // under the iteration.
    roots.reserve(raw->_roots.size());
    for (const auto& root : raw->_roots) roots.push_back(root.get());
    for (GameObject* root : roots) {
        // An earlier Awake may have moved this root to another scene or destroyed it.
        if (root->GetScene() != raw || root->IsDestroying()) continue;
        root->RefreshActiveInHierarchy(true);
        if (root->ActiveInHierarchy()) _engine.WakeHierarchy(*root);
    }
}

// The scene has to outlive this call: its roots are only queued for destruction and still belong
// to it.
void SceneManager::Unload(std::unique_ptr<Scene> scene) {
    scene->_unloading = true;
    HierarchyVersion::Touch();
    for (const auto& root : scene->_roots) _engine.Destroy(root.get());
    _unloading.push_back(std::move(scene));
}

void SceneManager::UnloadLoadedScenes() {
    std::vector<std::unique_ptr<Scene>> scenes = std::move(_loaded);
    _loaded.clear();
    _active = nullptr;
    for (auto& scene : scenes) Unload(std::move(scene));
}

// An unknown name leaves the loaded scenes untouched. There is no flush here, unlike in
// ProcessPendingLoads, so in Single mode the new roots wake while the old ones still wait to be
// freed.
bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        LogError("Scene \"{}\" couldn't be loaded: no scene of that name is registered", name);
        return false;
    }
    std::unique_ptr<Scene> scene = Build(name);
    if (mode == LoadSceneMode::Single) UnloadLoadedScenes();
    Activate(std::move(scene), mode);
    return true;
}

// Nothing is built yet. The caller shares the operation with the queue and can follow its progress
// or hold back activation; an unknown name returns null.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        LogError("Scene \"{}\" couldn't be loaded: no scene of that name is registered", name);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = std::string(name);
    _pending.push_back(PendingLoad{operation, mode, nullptr});
    return operation;
}

void SceneManager::ProcessPendingLoads() {
    while (!_pending.empty()) {
        PendingLoad& load = _pending.front();
        if (!load.scene) {
            load.scene = Build(load.operation->sceneName);
            load.operation->progress = AsyncOperation::HELD_BACK_PROGRESS;
        }
        // A held-back load stays at the front with its scene built, and later calls do not build
        // it again. With A held back and B queued after it, B is not even built until A activates.
        if (!load.operation->allowSceneActivation) break;  // later loads wait behind it
        // Taken out of the queue before anything wakes, since an Awake may queue another load and
        // reallocate _pending. Such a load is handled by this same loop.
        PendingLoad ready = std::move(load);
        _pending.erase(_pending.begin());
        if (ready.mode == LoadSceneMode::Single) {
            // The old scene goes first (OnDisable/OnDestroy), then the new one wakes.
            UnloadLoadedScenes();
            _engine.FlushDestroys();
        }
        Activate(std::move(ready.scene), ready.mode);
        ready.operation->progress = 1.0f;
        ready.operation->isDone = true;
    }
}

// Takes the first loaded scene of that name; the persistent scene is not in the list and cannot be
// unloaded this way.
bool SceneManager::UnloadScene(std::string_view name) {
    auto it = std::find_if(_loaded.begin(), _loaded.end(), [name](const auto& s) { return s->Name() == name; });
    if (it == _loaded.end()) return false;
    std::unique_ptr<Scene> scene = std::move(*it);
    _loaded.erase(it);
    // The most recently loaded of the remaining scenes takes over: with A, B and C loaded and B
    // active, unloading B makes C active.
    if (_active == scene.get()) _active = _loaded.empty() ? nullptr : _loaded.back().get();
    Unload(std::move(scene));
    return true;
}

// Accepts loaded scenes only, so null and the persistent scene return false and change nothing.
bool SceneManager::SetActiveScene(Scene* scene) {
    for (const auto& loaded : _loaded) {
        if (loaded.get() == scene) {
            _active = scene;
            return true;
        }
    }
    return false;
}

const std::string& SceneManager::ActiveSceneName() const {
    static const std::string none;
    return _active != nullptr ? _active->Name() : none;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _loaded) {
        if (scene->Name() == name) return scene.get();
    }
    if (name == PERSISTENT_SCENE_NAME) return _persistent.get();
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) return nullptr;
    return _loaded[static_cast<size_t>(index)].get();
}

// Moves the whole tree that obj belongs to, even when obj is a deep child.
void SceneManager::DontDestroyOnLoad(GameObject* obj) {
    if (obj == nullptr || obj->IsDestroying()) return;
    GameObject& root = obj->Root();
    Scene* from = root.GetScene();
    if (from == nullptr || from == _persistent.get()) return;
    // Read before the move. In a scene still being built nothing is awake yet, and Activate will
    // no longer find this root there, so it is woken at the end of this method.
    const bool wasAwakeScene = from->_activated;
    std::unique_ptr<GameObject> owned = from->ReleaseRoot(&root);
    if (!owned) return;
    _persistent->AdoptRoot(std::move(owned));
    if (!wasAwakeScene && root.ActiveInHierarchy()) _engine.WakeHierarchy(root);
}

GameObject* SceneManager::FindByPath(std::string_view path) const {
    for (const auto& scene : _loaded) {
        if (GameObject* found = scene->FindByPath(path)) return found;
    }
    return _persistent->FindByPath(path);
}

GameObject* SceneManager::FindWithTag(std::string_view tag) const {
    for (const auto& scene : _loaded) {
        if (GameObject* found = scene->FindWithTag(tag)) return found;
    }
    return _persistent->FindWithTag(tag);
}

void SceneManager::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (const auto& scene : _loaded) scene->FindGameObjectsWithTag(tag, out);
    _persistent->FindGameObjectsWithTag(tag, out);
}

// Queued loads are dropped along with scenes already built for them, and their operations never
// become done. _persistent is refilled at once because the finds dereference it without a check.
void SceneManager::UnloadEverything() {
    _pending.clear();
    UnloadLoadedScenes();
    std::unique_ptr<Scene> persistent = std::move(_persistent);
    _persistent = std::make_unique<Scene>(_engine, std::string(PERSISTENT_SCENE_NAME), true);
    Unload(std::move(persistent));
}

void SceneManager::FreeUnloadedScenes() {
    for (auto& scene : _unloading) {
        // A root made in an unloading scene after it was unloaded goes at the next flush.
        for (const auto& root : scene->_roots) {
            if (!root->IsDestroying()) _engine.Destroy(root.get());
        }
    }
    // A scene goes only when its last root is gone; one that still holds a root stays for a later
    // call.
    std::erase_if(_unloading, [](const auto& scene) { return scene->_roots.empty(); });
}

}  // namespace engine
