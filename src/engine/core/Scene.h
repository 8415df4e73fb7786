#pragma once
// A scene: a named set of root GameObjects, owned here. Scenes are made by the SceneManager from
// registered builders; the persistent scene holds the objects that survive scene changes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name, bool persistent = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // Activated and not unloaded: its objects are awake and found by the finds.
    bool IsLoaded() const { return _activated && !_unloading; }
    bool IsPersistent() const { return _persistent; }
    Engine& GetEngine() const { return *_engine; }

    // A new root object, last in root order. Inside a builder it wakes when the scene activates.
    GameObject* CreateGameObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& RootGameObjects() const { return _roots; }
    int RootCount() const { return static_cast<int>(_roots.size()); }

    // The first root with that name (inactive ones too).
    GameObject* FindRoot(std::string_view name) const;
    // "Root/Child/Leaf" (a leading "/" is allowed); inactive objects are found too.
    GameObject* FindByPath(std::string_view path) const;

    // Components on objects active in the hierarchy (all objects with includeInactive), depth-
    // first in root and sibling order. Objects being destroyed are skipped.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : _roots) {
            if (root->IsDestroying()) continue;
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& root : _roots) {
            if (!root->IsDestroying()) root->GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    // Active objects only.
    GameObject* FindWithTag(std::string_view tag) const;
    void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Engine;

    void AdoptRoot(std::unique_ptr<GameObject> root, int index = -1);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* root);

    Engine* _engine;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    bool _persistent;
    bool _activated = false;
    bool _unloading = false;
};

}  // namespace engine
