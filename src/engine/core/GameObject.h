#pragma once
// GameObject: a node of a scene's object tree. Owns its children and components; carries name,
// active flag, layer, tag and RectTransform layout data.
//
// Creation goes through GameObject::Create (into the scene being built, else the active scene of
// Engine::Current()), Scene::CreateGameObject or CreateChild. Objects start active.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace engine {

class Scene;
class Engine;

class GameObject final : public Object {
public:
    // A new root object in the scene being built (inside a scene builder) or else the active
    // scene; with a parent, a new last child of it.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    // The UI layer reads and writes this directly.
    RectTransform rectTransform;

    // --- active state -------------------------------------------------------------------------
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activating wakes components that never woke (Awake, OnEnable); deactivating calls OnDisable
    // and ends the coroutines of every component below.
    void SetActive(bool active);

    // --- layer and tag ------------------------------------------------------------------------
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) {
        _layer = layer;
        HierarchyVersion::Touch();
    }
    // Sets the layer of this object and all below it.
    void SetLayerRecursively(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // --- hierarchy ----------------------------------------------------------------------------
    GameObject* Parent() const { return _parent; }
    GameObject& Root();
    Scene* GetScene() const { return _scene; }
    Engine& GetEngine() const { return *_engine; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    // Children in sibling order. Do not keep the reference across changes of the hierarchy.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    GameObject* CreateChild(std::string name);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    // Moves this object under parent (null = root of its scene), at siblingIndex (-1 = last).
    // Moving under its own descendant is refused (returns false).
    bool SetParent(GameObject* parent, int siblingIndex = -1);
    bool IsChildOf(const GameObject& ancestor) const;

    // A descendant by a relative path of names, "Child/Leaf"; inactive objects are found too.
    // Empty path segments are ignored; null when any step is missing.
    GameObject* Find(std::string_view relativePath) const;
    // "Root/Child/Leaf" from the scene root.
    std::string Path() const;

    // --- components ---------------------------------------------------------------------------
    // Constructs T(args...) on this object. When the object is active in the hierarchy of an
    // activated scene, T wakes at once: Awake, then OnEnable if enabled. Otherwise it wakes when
    // the object or scene is activated (layout loaders fill fields before Awake this way).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // Depth-first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object first, then up the parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Component;

    Component* Attach(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    void RefreshActiveInHierarchy(bool parentActive);

    Engine* _engine;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // set when placed in a scene
};

// ---- template definitions ---------------------------------------------------------------------

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components) {
        if (c->IsDestroying()) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components) {
        if (c->IsDestroying()) continue;
        if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (const auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* node = this; node != nullptr; node = node->_parent) {
        if (!includeInactive && !node->_activeInHierarchy) continue;
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
