/*
 * Tracks where a layout is being read and holds back work until the object tree is complete.
 * AddReference and AddDeferred capture the current location and, for references, the current
 * scope, so their errors still point at the right field when Finish runs them much later. Scopes
 * form a stack that follows template nesting.
 */
#include "engine/resources/LayoutContext.h"

#include "engine/core/GameObject.h"

namespace engine {

LayoutContext::LayoutContext(Resources& resources, const ComponentRegistry& registry, std::string sourceName)
    : _resources(resources), _registry(registry), _sourceName(std::move(sourceName)) {}

// Empty parts are left out with their separator: file "menu.json", path "Menu/Ok" and no field
// give "menu.json: Menu/Ok: " and the message.
std::string LayoutContext::Describe(std::string_view message) const {
    std::string out = _sourceName;
    if (!_objectPath.empty()) out += ": " + _objectPath;
    if (!_field.empty()) out += ": " + _field;
    out += ": ";
    out += message;
    return out;
}

// Held by shared_ptr because pending references outlive the matching PopScope.
void LayoutContext::PushScope(Scope scope) {
    _scopes.push_back(std::make_shared<Scope>(std::move(scope)));
}

void LayoutContext::AddSceneRoot(GameObject* root) {
    if (!_scopes.empty()) _scopes.back()->sceneRoots.push_back(root);
}

void LayoutContext::PopScope() {
    if (!_scopes.empty()) _scopes.pop_back();
}

// In a template scope the path starts below the root, so the root's own name is not part of it. In
// a scene scope "A/B" picks a root named "A" and looks for "B" under it. There "." finds nothing,
// as a scene has no single root.
GameObject* LayoutContext::FindIn(const Scope& scope, std::string_view path) {
    if (path == ".") return scope.root;
    if (scope.root) return scope.root->Find(path);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* root : scope.sceneRoots) {
        if (root->Name() != first) continue;
        if (slash == std::string_view::npos) return root;
        // Root names may repeat, so when "B" is missing under the first "A" the search goes on to
        // the next one.
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* LayoutContext::FindInScope(std::string_view path) const {
    return _scopes.empty() ? nullptr : FindIn(*_scopes.back(), path);
}

// With no scope open a null scope is stored, and Finish reports the path as not found.
void LayoutContext::AddReference(std::string path, std::function<FieldError(GameObject&)> resolve) {
    _references.push_back(
        {std::move(path), _scopes.empty() ? nullptr : _scopes.back(), Describe("{}"), std::move(resolve)});
}

void LayoutContext::AddDeferred(std::function<FieldError()> action) {
    _deferred.push_back({Describe("{}"), std::move(action)});
}

std::vector<std::string> LayoutContext::Finish() {
    std::vector<std::string> errors;
    auto report = [&](const std::string& where, const std::string& message) {
        // `where` was described with a "{}" placeholder for the message.
        errors.push_back(where.substr(0, where.size() - 2) + message);
    };
    // A resolve callback may add deferred actions, which run below, but must not add references:
    // that would grow the list being walked. The same holds for actions adding actions. A failure
    // does not stop the rest.
    for (auto& reference : _references) {
        GameObject* target = reference.scope ? FindIn(*reference.scope, reference.path) : nullptr;
        if (!target) {
            report(reference.where, "no object '" + reference.path + "' in this layout");
            continue;
        }
        if (FieldError error = reference.resolve(*target)) report(reference.where, *error);
    }
    for (auto& pending : _deferred) {
        if (FieldError error = pending.action()) report(pending.where, *error);
    }
    _references.clear();
    _deferred.clear();
    // Dropped last, because the actions above may refer to values held by Keep.
    _kept.clear();
    return errors;
}

}  // namespace engine
