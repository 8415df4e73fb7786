/*
 * Keeps the object tree consistent while nodes are created, moved, switched on or off and
 * searched. Each placed node is owned by exactly one list, its parent's children or its scene's
 * roots, and moving it means handing over that ownership. Whether a node is active in the
 * hierarchy is cached per node, so changes first refresh the whole subtree and only then let the
 * engine call lifecycle hooks, which thus see the final state. Structural changes also touch
 * HierarchyVersion.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
// Yields the non-empty segments of "a/b//c".
template <class F>
void ForEachSegment(std::string_view path, F&& f) {
    // The callback returns false to stop early. Without a further slash, substr takes the whole
    // rest and the loop returns; for "a/" the path is empty after "a" and the loop ends.
    while (!path.empty()) {
        const size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        if (!segment.empty() && !f(segment)) return;
        if (slash == std::string_view::npos) return;
        path.remove_prefix(slash + 1);
    }
}
}  // namespace

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    if (parent != nullptr) return parent->CreateChild(std::move(name));
    SceneManager& scenes = Engine::Current().Scenes();
    Scene* scene = scenes.SceneBeingBuilt() != nullptr ? scenes.SceneBeingBuilt() : scenes.GetActiveScene();
    // With no scene being built and none active, the object goes to the persistent scene.
    if (scene == nullptr) scene = &scenes.PersistentScene();
    return scene->CreateGameObject(std::move(name));
}

GameObject::GameObject(Engine& engine, std::string name) : Object(std::move(name)), _engine(&engine) {}

GameObject::~GameObject() {
    // Children first, then own components, each in reverse order of creation.
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) _components.pop_back();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    HierarchyVersion::Touch();
    // Compared with the value after the refresh, because only a real change in the hierarchy runs
    // hooks. Under an inactive parent, SetActive(true) just changes _activeSelf.
    const bool wasActive = _activeInHierarchy;
    RefreshActiveInHierarchy(_parent != nullptr ? _parent->_activeInHierarchy : true);
    if (wasActive && !_activeInHierarchy) {
        _engine->DeactivateHierarchy(*this);
    } else if (!wasActive && _activeInHierarchy) {
        _engine->WakeHierarchy(*this);
    }
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    // The result is passed down, so everything below an inactive node is inactive whatever its own
    // flag says. A node without a scene is never active.
    _activeInHierarchy = parentActive && _activeSelf && _scene != nullptr;
    for (auto& child : _children) child->RefreshActiveInHierarchy(_activeInHierarchy);
}

void GameObject::SetLayerRecursively(int layer) {
    _layer = layer;
    HierarchyVersion::Touch();
    for (auto& child : _children) child->SetLayerRecursively(layer);
}

GameObject& GameObject::Root() {
    GameObject* node = this;
    while (node->_parent != nullptr) node = node->_parent;
    return *node;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return _children[static_cast<size_t>(index)].get();
}

GameObject* GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(*_engine, std::move(name));
    GameObject* raw = child.get();
    raw->_parent = this;
    raw->_scene = _scene;
    // Needs _scene to be set already. No wake call is needed, as the new child has no components;
    // AddComponent wakes them as they come.
    raw->RefreshActiveInHierarchy(_activeInHierarchy);
    _children.push_back(std::move(child));
    HierarchyVersion::Touch();
    return raw;
}

int GameObject::SiblingIndex() const {
    const auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    if (_parent == nullptr && _scene == nullptr) return;
    auto& list = _parent != nullptr ? _parent->_children : _scene->_roots;
    const int current = SiblingIndex();
    if (current < 0) return;
    const int last = static_cast<int>(list.size()) - 1;
    // Out-of-range values are allowed: SetAsLastSibling passes a huge index and lands on the last
    // place.
    const int target = std::clamp(index, 0, last);
    if (target == current) return;
    HierarchyVersion::Touch();
    auto begin = list.begin();
    if (target < current) {
        // Rotating moves one entry and keeps the order of the rest. In A, B, C, D, moving D to
        // index 1 gives A, D, B, C; the other branch moves A to index 2 and gives B, C, A, D.
        std::rotate(begin + target, begin + current, begin + current + 1);
    } else {
        std::rotate(begin + current, begin + current + 1, begin + target + 1);
    }
}

// An object does not count as its own child, which is why SetParent tests for itself separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* node = _parent; node != nullptr; node = node->_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

bool GameObject::SetParent(GameObject* parent, int siblingIndex) {
    // Either case would make a cycle, with the object owned from within its own subtree. Parents
    // of another engine and objects without a scene are refused too.
    if (parent == this || (parent != nullptr && parent->IsChildOf(*this))) return false;
    if (parent != nullptr && &parent->GetEngine() != _engine) return false;
    if (_scene == nullptr) return false;
    const bool wasActive = _activeInHierarchy;
    Scene* oldScene = _scene;
    HierarchyVersion::Touch();

    // Holds the object between the two lists; erasing its entry without moving the pointer out
    // first would delete this.
    std::unique_ptr<GameObject> self;
    if (_parent != nullptr) {
        auto& list = _parent->_children;
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        self = std::move(*it);
        list.erase(it);
    } else {
        self = _scene->ReleaseRoot(this);
    }

    if (parent != nullptr) {
        auto& list = parent->_children;
        // Checked after the removal, so under the same parent the index counts without this
        // object: moving A in A, B, C to index 2 inserts into B, C and gives B, C, A. Negative or
        // too large means last.
        const size_t at = siblingIndex < 0 || static_cast<size_t>(siblingIndex) > list.size()
                              ? list.size()
                              : static_cast<size_t>(siblingIndex);
        list.insert(list.begin() + static_cast<long>(at), std::move(self));
        _parent = parent;
        // Scene first, because RefreshActiveInHierarchy reads it.
        SetSceneRecursive(parent->_scene);
        RefreshActiveInHierarchy(parent->_activeInHierarchy);
    } else {
        oldScene->AdoptRoot(std::move(self), siblingIndex);
    }

    // A move between active parents of one scene runs no hooks. A change of scene walks the tree
    // again even if it stayed active, since components may not have woken in a scene that was not
    // activated; those already enabled are left alone.
    if (wasActive && !_activeInHierarchy) {
        _engine->DeactivateHierarchy(*this);
    } else if (_activeInHierarchy && (!wasActive || _scene != oldScene)) {
        _engine->WakeHierarchy(*this);
    }
    return true;
}

// Takes the first matching child at each step and does not go back: with two children named A of
// which only the second has B, "A/B" gives null. An empty path returns this object. Children being
// destroyed are skipped, so a replacement with the same name is found.
GameObject* GameObject::Find(std::string_view relativePath) const {
    const GameObject* node = this;
    ForEachSegment(relativePath, [&node](std::string_view name) {
        const GameObject* next = nullptr;
        for (const auto& child : node->_children) {
            if (child->Name() == name && !child->IsDestroying()) {
                next = child.get();
                break;
            }
        }
        node = next;
        return node != nullptr;
    });
    return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
    std::vector<const GameObject*> chain;
    for (const GameObject* node = this; node != nullptr; node = node->_parent) chain.push_back(node);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    return path;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Must be set before registering and waking, as both read the component's object. Registering
    // comes before waking so that the component has its slot, and any destroy mark, when Awake is
    // considered.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    HierarchyVersion::Touch();
    _engine->RegisterComponent(*raw);
    _engine->WakeComponent(*raw);
    return raw;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

}  // namespace engine
