/*
 * Turns a parsed layout into live GameObjects, depth first: each object gets its own members, then
 * its components, then its children. A child that names another template is built from that
 * template's root and then given the members, components and children written beside the
 * reference. References and property setters are only queued in the LayoutContext on the way;
 * Finish() deals with them once the tree stands. Errors travel as exceptions inside the builder,
 * and the two Instantiate methods turn them into a platform::Error after destroying what was
 * built, so a caller gets a whole layout or none of it.
 */
#include "engine/resources/LayoutBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/LayoutContext.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

using nlohmann::json;

// Counts every open layout including the outermost: with 31 on the stack one more may open, with
// 32 the build fails.
constexpr size_t MAX_TEMPLATE_NESTING = 32;

// Thrown inside the builder only, carrying a fully described message.
struct BuildError {
    // BuildError does not derive from std::exception, so each Instantiate method needs a handler
    // of its own for it.
    std::string message;
};

// The cast is unchecked: the pointer must be the address of a json value, so callers pass &node or
// &*iterator, never the address of an iterator.
const json& Json(const void* node) {
    return *static_cast<const json*>(node);
}

// Describe() is handed only the message, so the path and field have to be set in the context
// before it runs.
[[noreturn]] void Fail(LayoutContext& context, const std::string& path, const std::string& field,
                       const std::string& message) {
    context.SetObjectPath(path);
    context.SetField(field);
    throw BuildError{context.Describe(message)};
}

// An empty parent adds no slash: "" and "Menu" give "Menu", then "Menu" and "Label" give
// "Menu/Label".
std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Accepts null because a build can fail before its root was created.
void DestroyTree(GameObject* object) {
    if (object) Destroy(object);
}

}  // namespace

LayoutBuilder::LayoutBuilder(Resources& resources, const ComponentRegistry& registry)
    : _resources(resources), _registry(registry) {}

// A parent takes precedence over a scene; with neither, the object stands alone. Only objects
// without a parent are recorded in _createdRoots, since a child is reached through its root on
// clean-up.
GameObject* LayoutBuilder::Create(const std::string& name, const Place& place) {
    if (place.parent) return place.parent->CreateChild(name);
    GameObject* root = place.scene ? place.scene->CreateGameObject(name) : GameObject::Create(name);
    _createdRoots.push_back(root);
    return root;
}

// The root stays inactive from its creation until Finish() has reported no error; only then does
// it get the "active" value of the layout. A null parent gives a free-standing root.
platform::Result<GameObject*> LayoutBuilder::InstantiateTemplate(const Template& layout, GameObject* parent) {
    if (layout.IsScene())
        return platform::Error{layout.SourceName() + ": a scene file cannot be instantiated as a template"};
    LayoutContext context(_resources, _registry, layout.SourceName());
    GameObject* root = nullptr;
    try {
        const json& node = Json(layout.RootNode());
        // Read before anything is created: a value of the wrong type throws here while root is
        // still null.
        const bool active = node.value("active", true);
        root = Create(layout.Name(), Place{parent, nullptr});
        // Nothing below wakes while the tree is incomplete: components get their fields first.
        root->SetActive(false);
        _templateStack.push_back(layout.SourceName());
        context.PushScope({root, {}});
        ApplyObjectMembers(&node, *root, layout.Name(), context);
        ApplyComponents(&node, *root, layout.Name(), context);
        BuildChildren(&node, *root, layout.Name(), context);
        context.PopScope();
        _templateStack.pop_back();
        std::vector<std::string> errors = context.Finish();
        // Finish() may return several errors; the caller sees the first.
        if (!errors.empty()) throw BuildError{errors.front()};
        root->SetActive(active);
        return root;
    } catch (const BuildError& error) {
        DestroyTree(root);
        return platform::Error{error.message};
    } catch (const std::exception& error) {
        // Mostly json type errors, such as a number where get<std::string>() wants a text. They
        // carry no object path, so only the outermost layout's name is put in front.
        DestroyTree(root);
        return platform::Error{layout.SourceName() + ": " + error.what()};
    }
}

platform::Result<std::vector<GameObject*>> LayoutBuilder::InstantiateScene(const Template& layout,
                                                                           Scene& scene) {
    LayoutContext context(_resources, _registry, layout.SourceName());
    std::vector<GameObject*> roots;
    try {
        const json& document = Json(layout.RootNode());
        _templateStack.push_back(layout.SourceName());
        if (!layout.IsScene()) {
            roots.push_back(BuildTemplateRoot(layout, Place{nullptr, &scene}, context));
        } else {
            // References resolve once every root exists, so roots may refer to later ones.
            context.PushScope({});
            for (const json& node : document["objects"]) {
                roots.push_back(BuildNode(&node, Place{nullptr, &scene}, "", context));
                // Roots are registered one by one because a scene's scope, unlike a template's,
                // starts without a root object.
                context.AddSceneRoot(roots.back());
            }
            context.PopScope();
        }
        _templateStack.pop_back();
        std::vector<std::string> errors = context.Finish();
        if (!errors.empty()) throw BuildError{errors.front()};
        return roots;
    } catch (const BuildError& error) {
        // Walks _createdRoots instead of roots: when BuildNode throws, the root it was working on
        // has not been returned yet and would be missing from roots.
        for (GameObject* root : _createdRoots)
            DestroyTree(root);
        return platform::Error{error.message};
    } catch (const std::exception& error) {
        for (GameObject* root : _createdRoots)
            DestroyTree(root);
        return platform::Error{layout.SourceName() + ": " + error.what()};
    }
}

GameObject* LayoutBuilder::BuildTemplateRoot(const Template& layout, const Place& place,
                                             LayoutContext& context) {
    if (layout.IsScene())
        throw BuildError{context.Describe("'" + layout.SourceName() + "' is a scene file, not a template")};
    // Only layouts still being built are on the stack. If A holds B and B holds A, the stack is
    // [A, B] when A comes up again and the build stops; two copies of B side by side are fine, as
    // the first is popped before the second opens.
    for (const std::string& open : _templateStack) {
        if (open == layout.SourceName())
            throw BuildError{context.Describe("template '" + layout.SourceName() + "' contains itself")};
    }
    if (_templateStack.size() >= MAX_TEMPLATE_NESTING)
        throw BuildError{context.Describe("templates nested too deeply")};
    // Messages take their location from the context, so the outer file, path and field are put
    // back at the end; otherwise later errors in the outer layout would name this template. A
    // throw skips that, but its message is already composed.
    const std::string outerSource = context.SourceName();
    const std::string outerPath = context.ObjectPath();
    const std::string outerField = context.Field();
    context.SetSourceName(layout.SourceName());
    _templateStack.push_back(layout.SourceName());

    const json& node = Json(layout.RootNode());
    GameObject* root = Create(layout.Name(), place);
    root->SetActive(node.value("active", true));
    context.PushScope({root, {}});
    // Paths start afresh at the template's own name, matching the source name set above, not at
    // the place where it is nested.
    ApplyObjectMembers(&node, *root, layout.Name(), context);
    ApplyComponents(&node, *root, layout.Name(), context);
    BuildChildren(&node, *root, layout.Name(), context);
    context.PopScope();

    _templateStack.pop_back();
    context.SetSourceName(outerSource);
    context.SetObjectPath(outerPath);
    context.SetField(outerField);
    return root;
}

// Handles both kinds of node. For a "template" node the nested root is complete, children
// included, before this node's members are applied, so these override the template's values and
// its components and children come after the template's.
GameObject* LayoutBuilder::BuildNode(const void* nodePtr, const Place& place, const std::string& parentPath,
                                     LayoutContext& context) {
    const json& node = Json(nodePtr);
    GameObject* object = nullptr;
    std::string path;
    if (auto nested = node.find("template"); nested != node.end()) {
        const std::string resourcePath = nested->get<std::string>();
        // Without a "name" the resource path stands in, for messages only: under "Panel",
        // "ui/close" is reported as "Panel/ui/close", while the object keeps the name the template
        // gave it.
        path = JoinPath(parentPath, node.value("name", resourcePath));
        context.SetObjectPath(path);
        context.SetField("template");
        auto loaded = _resources.Find<Template>(resourcePath);
        if (!loaded) Fail(context, path, "template", loaded.ErrorMessage());
        object = BuildTemplateRoot(*loaded.Value(), place, context);
        if (auto name = node.find("name"); name != node.end()) object->SetName(name->get<std::string>());
    } else {
        const std::string name = node.value("name", std::string("GameObject"));
        path = JoinPath(parentPath, name);
        object = Create(name, place);
    }
    // Applied only when written, so that a nested template's own "active" setting stands
    // otherwise.
    if (auto active = node.find("active"); active != node.end()) object->SetActive(active->get<bool>());
    ApplyObjectMembers(&node, *object, path, context);
    ApplyComponents(&node, *object, path, context);
    BuildChildren(&node, *object, path, context);
    return object;
}

void LayoutBuilder::ApplyObjectMembers(const void* nodePtr, GameObject& object, const std::string& path,
                                       LayoutContext& context) {
    const json& node = Json(nodePtr);
    context.SetObjectPath(path);
    if (auto layer = node.find("layer"); layer != node.end()) {
        object.SetLayer(layer->is_string() ? Layer::NameToLayer(layer->get<std::string>())
                                           : static_cast<int>(layer->get<int64_t>()));  // checked 0…31
    }
    if (auto tag = node.find("tag"); tag != node.end()) object.SetTag(tag->get<std::string>());
    auto rectNode = node.find("rect");
    if (rectNode == node.end()) return;
    RectTransform& rect = object.rectTransform;
    // Comes first so that anchors, pivot or size written explicitly in the same "rect" are set
    // afterwards and win.
    if (rectNode->value("stretch", false)) rect.StretchToParent();
    struct VectorMember {
        const char* name;
        Vector2 RectTransform::*member;
    };
    // Maps layout keys to members, so another Vector2 member needs just one more row. Keys that
    // are absent leave the member as it is.
    static const VectorMember VECTORS[] = {
        {"anchorMin", &RectTransform::anchorMin}, {"anchorMax", &RectTransform::anchorMax},
        {"pivot", &RectTransform::pivot},         {"anchoredPosition", &RectTransform::anchoredPosition},
        {"sizeDelta", &RectTransform::sizeDelta}, {"localScale", &RectTransform::localScale},
    };
    for (const VectorMember& vector : VECTORS) {
        auto value = rectNode->find(vector.name);
        if (value == rectNode->end()) continue;
        const std::string field = std::string("rect.") + vector.name;
        context.SetField(field);
        if (FieldError error =
                FieldReader<Vector2>::Read(LayoutValue(&*value), rect.*vector.member, context)) {
            Fail(context, path, field, *error);
        }
    }
    if (auto rotation = rectNode->find("localRotationZ"); rotation != rectNode->end()) {
        context.SetField("rect.localRotationZ");
        if (FieldError error =
                FieldReader<float>::Read(LayoutValue(&*rotation), rect.localRotationZ, context)) {
            Fail(context, path, "rect.localRotationZ", *error);
        }
    }
    if (auto stretch = rectNode->find("stretch"); stretch != rectNode->end() && !stretch->is_boolean()) {
        Fail(context, path, "rect.stretch", "expected true or false");
    }
    context.SetField("");
}

// Adds the components in listed order. The members of an entry are visited sorted by key, not as
// written, because nlohmann::json keeps objects in a std::map: "content" is read before "title",
// and setters are queued in that order too.
void LayoutBuilder::ApplyComponents(const void* nodePtr, GameObject& object, const std::string& path,
                                    LayoutContext& context) {
    const json& node = Json(nodePtr);
    auto components = node.find("components");
    if (components == node.end()) return;
    for (const json& entry : *components) {
        const std::string typeName = entry["component"].get<std::string>();
        context.SetObjectPath(path);
        context.SetField(typeName);
        const ComponentType* type = _registry.Find(typeName);
        if (!type) Fail(context, path, "component", "unknown component type '" + typeName + "'");
        Component* component = type->AddTo(object);
        if (!component) Fail(context, path, typeName, "the component could not be added");
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() == "component") continue;
            const std::string field = typeName + "." + it.key();
            context.SetObjectPath(path);
            context.SetField(field);
            // Handled here for every type, so a registered field called "enabled" is never
            // consulted. On a component that is not a Behaviour the key is ignored.
            if (it.key() == "enabled") {
                if (auto* behaviour = dynamic_cast<Behaviour*>(component))
                    behaviour->SetEnabled(it->get<bool>());
                continue;
            }
            // Null for a name the type did not register, so a misspelt key fails the whole build
            // instead of being skipped.
            const ComponentType::FieldRead* read = type->FindField(it.key());
            if (!read) Fail(context, path, field, "unknown field");
            // The reader may keep the address of the component's member for a reference filled in
            // later, so the component must stay in place until Finish().
            if (FieldError error = (*read)(*component, LayoutValue(&*it), context))
                Fail(context, path, field, *error);
        }
    }
    context.SetField("");
}

// Recurses through BuildNode in document order. The returned pointer is not needed, since passing
// the parent already attaches the child. Plain nesting is not counted against
// MAX_TEMPLATE_NESTING; only templates are.
void LayoutBuilder::BuildChildren(const void* nodePtr, GameObject& object, const std::string& path,
                                  LayoutContext& context) {
    const json& node = Json(nodePtr);
    auto children = node.find("children");
    if (children == node.end()) return;
    for (const json& child : *children)
        BuildNode(&child, Place{&object, nullptr}, path, context);
}

}  // namespace engine
