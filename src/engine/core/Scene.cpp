/*
 * Owns the root objects of one scene and searches the trees below them. Roots enter through
 * AdoptRoot, whether new or moved, and leave alive through ReleaseRoot; both touch the hierarchy
 * version so cached views notice. The tag searches skip inactive objects, while the name and path
 * searches on roots skip just those being destroyed.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/HierarchyVersion.h"

namespace engine {

namespace {
// Depth-first, parent before children. An inactive or dying object ends the search of its whole
// subtree, so nothing below it is looked at.
GameObject* FindTagged(const GameObject& obj, std::string_view tag) {
    if (obj.IsDestroying() || !obj.ActiveInHierarchy()) return nullptr;
    if (obj.CompareTag(tag)) return const_cast<GameObject*>(&obj);
    for (const auto& child : obj.Children()) {
        if (GameObject* found = FindTagged(*child, tag)) return found;
    }
    return nullptr;
}

void CollectTagged(const GameObject& obj, std::string_view tag, std::vector<GameObject*>& out) {
    if (obj.IsDestroying() || !obj.ActiveInHierarchy()) return;
    if (obj.CompareTag(tag)) out.push_back(const_cast<GameObject*>(&obj));
    for (const auto& child : obj.Children()) CollectTagged(*child, tag, out);
}
}  // namespace

// A persistent scene counts as activated from the start, because it never goes through
// SceneManager::Activate.
Scene::Scene(Engine& engine, std::string name, bool persistent)
    : _engine(&engine), _name(std::move(name)), _persistent(persistent), _activated(persistent) {}

// Frees the roots from last to first, an order the vector's own destructor does not promise.
Scene::~Scene() {
    while (!_roots.empty()) _roots.pop_back();
}

GameObject* Scene::CreateGameObject(std::string name) {
    auto obj = std::make_unique<GameObject>(*_engine, std::move(name));
    GameObject* raw = obj.get();
    AdoptRoot(std::move(obj));
    return raw;
}

// Takes ownership and inserts at index; a negative or too large index appends. With three roots, 1
// puts the object second, while -1 and 5 both put it last.
void Scene::AdoptRoot(std::unique_ptr<GameObject> root, int index) {
    GameObject* raw = root.get();
    raw->_parent = nullptr;
    raw->SetSceneRecursive(this);
    const size_t at =
        index < 0 || static_cast<size_t>(index) > _roots.size() ? _roots.size() : static_cast<size_t>(index);
    _roots.insert(_roots.begin() + static_cast<long>(at), std::move(root));
    HierarchyVersion::Touch();
    raw->RefreshActiveInHierarchy(true);
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [root](const auto& p) { return p.get() == root; });
    if (it == _roots.end()) return nullptr;
    // Moved out before the erase, which would otherwise free the object. Its scene pointer is left
    // as it was until AdoptRoot sets a new one.
    std::unique_ptr<GameObject> out = std::move(*it);
    _roots.erase(it);
    HierarchyVersion::Touch();
    return out;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : _roots) {
        if (root->Name() == name && !root->IsDestroying()) return root.get();
    }
    return nullptr;
}

// "/Canvas/Panel/Title" splits into root name "Canvas" and rest "Panel/Title", which the root's
// own Find resolves. "Canvas/" leaves an empty rest and gives the root itself; a path of slashes
// alone gives null.
GameObject* Scene::FindByPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Several roots may share a name: the first one holding the rest of the path wins.
    for (const auto& root : _roots) {
        if (root->Name() != rootName || root->IsDestroying()) continue;
        if (rest.empty()) return root.get();
        if (GameObject* found = root->Find(rest)) return found;
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& root : _roots) {
        if (GameObject* found = FindTagged(*root, tag)) return found;
    }
    return nullptr;
}

// Appends to out without clearing it, which lets SceneManager gather the matches of several scenes
// in one vector.
void Scene::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (const auto& root : _roots) CollectTagged(*root, tag, out);
}

}  // namespace engine
