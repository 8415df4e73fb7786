#pragma once
// State of one instantiation of a layout (template or scene): where in the file we are, for error
// messages, and the work that must wait until the whole object tree exists (references to other
// objects of the layout, property setters, event wiring). Field readers use it; game code only
// meets it when it writes a reader for a field type of its own.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ComponentRegistry;
class GameObject;
class Resources;

// Empty = the field was read; otherwise what is wrong with it ("expected a number, got text").
using FieldError = std::optional<std::string>;

class LayoutContext {
public:
    LayoutContext(Resources& resources, const ComponentRegistry& registry, std::string sourceName);

    Resources& GetResources() const { return _resources; }
    const ComponentRegistry& Registry() const { return _registry; }
    const std::string& SourceName() const { return _sourceName; }
    // Nested templates report errors under their own file name.
    void SetSourceName(std::string sourceName) { _sourceName = std::move(sourceName); }

    // Where reading stands, for messages: the object path inside the layout and the field.
    void SetObjectPath(std::string path) { _objectPath = std::move(path); }
    const std::string& ObjectPath() const { return _objectPath; }
    void SetField(std::string field) { _field = std::move(field); }
    const std::string& Field() const { return _field; }
    // "<file>: <object path>: <field>: <message>".
    std::string Describe(std::string_view message) const;

    // Reference paths resolve against the current scope: the root of the template being built
    // (or, for a scene, its list of root objects). "." is the scope's root; "A/B" a path below it.
    struct Scope {
        GameObject* root = nullptr;           // template scope
        std::vector<GameObject*> sceneRoots;  // scene scope (first path segment picks a root)
    };
    void PushScope(Scope scope);
    void PopScope();
    // Adds a root to the current scene scope; references already recorded see it too.
    void AddSceneRoot(GameObject* root);
    GameObject* FindInScope(std::string_view path) const;

    // Runs `resolve` with the object at `path` (in the current scope) once the tree exists;
    // a path naming nothing is an error at this field.
    void AddReference(std::string path, std::function<FieldError(GameObject&)> resolve);
    // Runs once every reference is resolved, in the order added (setters, event wiring).
    void AddDeferred(std::function<FieldError()> action);
    // Keeps a value alive until the instantiation ends (temporaries read for setters).
    template <class T>
    T& Keep() {
        auto holder = std::make_shared<T>();
        T& ref = *holder;
        _kept.push_back(std::move(holder));
        return ref;
    }

    // Resolves references, then runs deferred actions. Returns every error (already described).
    std::vector<std::string> Finish();

private:
    struct PendingReference {
        std::string path;
        std::shared_ptr<const Scope> scope;
        std::string where;  // the described location, captured when the field was read
        std::function<FieldError(GameObject&)> resolve;
    };
    struct PendingAction {
        std::string where;
        std::function<FieldError()> action;
    };
    static GameObject* FindIn(const Scope& scope, std::string_view path);

    Resources& _resources;
    const ComponentRegistry& _registry;
    std::string _sourceName;
    std::string _objectPath;
    std::string _field;
    std::vector<std::shared_ptr<Scope>> _scopes;
    std::vector<PendingReference> _references;
    std::vector<PendingAction> _deferred;
    std::vector<std::shared_ptr<void>> _kept;
};

}  // namespace engine
