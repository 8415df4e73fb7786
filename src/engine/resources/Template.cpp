/*
 * Parses layout text into an immutable JSON document and checks its structure before a Template
 * can exist, so the builder starts from a tree with known members, registered component types and
 * known field names. Parse runs the check over every object, and the first error ends it through
 * an exception that Parse turns into an error result. The accepted document then belongs to the
 * Template, which can be instantiated many times; each instantiation uses a new LayoutBuilder that
 * reads the same nodes.
 */
#include "engine/resources/Template.h"

#include <nlohmann/json.hpp>

#include "engine/core/Layer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/LayoutBuilder.h"
#include "platform/json/BoundedJson.h"

namespace engine {

// Owned by the Template through a pointer; the nodes handed out by RootNode live inside it and are
// valid as long as the Template is.
struct Template::Document {
    nlohmann::json json;
};

namespace {

using nlohmann::json;

// Thrown by the checks and caught in Parse, so it does not leave it. The message is already
// complete, with source, path and field.
struct StructureError {
    std::string message;
};

class StructureCheck {
public:
    StructureCheck(const std::string& source, const ComponentRegistry& registry)
        : _source(source), _registry(registry) {}

    // Checks one object and, by recursion, everything below it. The path in messages is built from
    // names: "Panel" under "Root" gives "Root/Panel". An object without a name is allowed only
    // when it instantiates a template, and then its index stands in, as in "Root/[2]". Until the
    // name is known to be good, errors use the index form too.
    void Node(const json& node, const std::string& parentPath, size_t index) {
        std::string path = parentPath;
        if (!node.is_object()) Fail(ChildPath(parentPath, index), "", "expected an object");
        if (auto name = node.find("name"); name != node.end()) {
            if (!name->is_string()) Fail(ChildPath(parentPath, index), "name", "expected a text");
            path =
                parentPath.empty() ? name->get<std::string>() : parentPath + "/" + name->get<std::string>();
        } else if (!node.contains("template")) {
            Fail(ChildPath(parentPath, index), "name", "every object needs a \"name\"");
        } else {
            path = ChildPath(parentPath, index);
        }
        // A new layout member must be added here and to the message below, or layouts that use it
        // are refused.
        static const char* const KEYS[] = {"name", "active",     "layer",    "tag",
                                           "rect", "components", "children", "template"};
        for (auto it = node.begin(); it != node.end(); ++it) {
            bool known = false;
            for (const char* key : KEYS)
                known = known || it.key() == key;
            if (!known)
                Fail(path, it.key(),
                     "unknown member (expected name, active, layer, tag, rect, components, children, "
                     "template)");
        }
        if (auto active = node.find("active"); active != node.end() && !active->is_boolean()) {
            Fail(path, "active", "expected true or false");
        }
        // A layer is a known name or an integer index from 0 to Layer::COUNT - 1. A float such as
        // 3.0 is refused, and an unsigned number too large for int64_t turns negative in the
        // conversion and fails the lower bound.
        if (auto layer = node.find("layer"); layer != node.end()) {
            if (layer->is_string()) {
                if (Layer::NameToLayer(layer->get<std::string>()) < 0) {
                    Fail(path, "layer", "unknown layer '" + layer->get<std::string>() + "'");
                }
            } else if (!layer->is_number_integer() || layer->get<int64_t>() < 0 ||
                       layer->get<int64_t>() >= Layer::COUNT) {
                Fail(path, "layer", "expected a layer name or index 0…31");
            }
        }
        if (auto tag = node.find("tag"); tag != node.end() && !tag->is_string())
            Fail(path, "tag", "expected a text");
        if (auto nested = node.find("template"); nested != node.end() && !nested->is_string()) {
            Fail(path, "template", "expected a resource path");
        }
        if (auto rect = node.find("rect"); rect != node.end()) Rect(*rect, path);
        if (auto components = node.find("components"); components != node.end()) {
            if (!components->is_array()) Fail(path, "components", "expected a list");
            for (size_t i = 0; i < components->size(); ++i)
                Component((*components)[i], path, i);
        }
        // The recursion cannot run deeper than the document, whose nesting Parse has already
        // limited. Each level of objects uses two levels of JSON, the list and the object in it.
        if (auto children = node.find("children"); children != node.end()) {
            if (!children->is_array()) Fail(path, "children", "expected a list");
            for (size_t i = 0; i < children->size(); ++i)
                Node((*children)[i], path, i);
        }
    }

private:
    static std::string ChildPath(const std::string& parentPath, size_t index) {
        // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on "[" + temporary.
        std::string path = parentPath;
        if (!path.empty()) path += '/';
        path += '[';
        path += std::to_string(index);
        path += ']';
        return path;
    }

    // Joins source, path, field and message with ": " and leaves out an empty path or field, as in
    // "TipView.json: Root/Panel: tag: expected a text". The checks rely on it not returning: the
    // code after a failed test uses the value as if the test had passed.
    [[noreturn]] void Fail(const std::string& path, const std::string& field,
                           const std::string& message) const {
        std::string text = _source;
        if (!path.empty()) text += ": " + path;
        if (!field.empty()) text += ": " + field;
        throw StructureError{text + ": " + message};
    }

    // Checks member names only; the values are not looked at here.
    void Rect(const json& rect, const std::string& path) const {
        if (!rect.is_object()) Fail(path, "rect", "expected an object");
        static const char* const KEYS[] = {"anchorMin", "anchorMax",  "pivot",          "anchoredPosition",
                                           "sizeDelta", "localScale", "localRotationZ", "stretch"};
        for (auto it = rect.begin(); it != rect.end(); ++it) {
            bool known = false;
            for (const char* key : KEYS)
                known = known || it.key() == key;
            if (!known) Fail(path, "rect." + it.key(), "unknown member");
        }
    }

    // The component type must be registered before the layout is parsed, or the whole layout is
    // refused. Field names are matched against the registered type, but their values are not
    // checked here. Errors name the list position, such as "components[1]", until the type is
    // known, and the type name after that.
    void Component(const json& component, const std::string& path, size_t index) const {
        const std::string where = "components[" + std::to_string(index) + "]";
        if (!component.is_object()) Fail(path, where, "expected an object");
        auto type = component.find("component");
        if (type == component.end() || !type->is_string())
            Fail(path, where, "a component needs \"component\" (its type name)");
        const std::string typeName = type->get<std::string>();
        const ComponentType* registered = _registry.Find(typeName);
        if (!registered) Fail(path, where + ".component", "unknown component type '" + typeName + "'");
        for (auto it = component.begin(); it != component.end(); ++it) {
            // These two belong to the layout format, not to the component type, so they are not
            // looked up among its fields.
            if (it.key() == "component" || it.key() == "enabled") continue;
            if (!registered->FindField(it.key())) Fail(path, typeName + "." + it.key(), "unknown field");
        }
        if (auto enabled = component.find("enabled"); enabled != component.end() && !enabled->is_boolean()) {
            Fail(path, typeName + ".enabled", "expected true or false");
        }
    }

    // Refers to the caller's string, which must stay unchanged while the check is in use.
    const std::string& _source;
    const ComponentRegistry& _registry;
};

}  // namespace

// Relies on Parse having checked that the root is an object. The "objects" member decides between
// scene and template, by the same test as in Parse. A scene's name is optional and stays empty
// when "scene" is absent or not a text.
Template::Template(std::string sourceName, const ComponentRegistry& registry,
                   std::unique_ptr<Document> document)
    : _sourceName(std::move(sourceName)), _registry(registry), _document(std::move(document)) {
    const json& root = _document->json;
    _isScene = root.contains("objects");
    if (_isScene) {
        if (auto scene = root.find("scene"); scene != root.end() && scene->is_string())
            _name = scene->get<std::string>();
    } else if (auto name = root.find("name"); name != root.end() && name->is_string()) {
        _name = name->get<std::string>();
    }
}

// Defined here, where Document is complete, because std::unique_ptr needs the full type to delete
// it.
Template::~Template() = default;

const void* Template::RootNode() const {
    return &_document->json;
}

platform::Result<std::shared_ptr<const Template>> Template::Parse(std::string_view jsonText,
                                                                  std::string sourceName,
                                                                  const ComponentRegistry& registry) {
    auto document = std::make_unique<Document>();
    document->json = platform::ParseBoundedJson(jsonText, platform::MAX_LAYOUT_JSON_DEPTH);
    if (document->json.is_discarded())
        return platform::Error{sourceName + ": not valid JSON (or nested too deeply)"};
    const json& root = document->json;
    try {
        StructureCheck check(sourceName, registry);
        if (!root.is_object()) throw StructureError{sourceName + ": expected an object"};
        // Having "objects" makes this a scene, whose root may hold only that list and "scene". Its
        // objects get an empty parent path, so their own names start the paths in messages.
        if (auto objects = root.find("objects"); objects != root.end()) {
            for (auto it = root.begin(); it != root.end(); ++it) {
                if (it.key() != "objects" && it.key() != "scene") {
                    throw StructureError{sourceName + ": " + it.key() + ": unknown member of a scene file"};
                }
            }
            if (!objects->is_array()) throw StructureError{sourceName + ": objects: expected a list"};
            for (size_t i = 0; i < objects->size(); ++i)
                check.Node((*objects)[i], "", i);
        } else {
            // With this refused, the name rule in Node makes sure that a template's root always
            // has a name.
            if (root.contains("template")) {
                throw StructureError{sourceName + ": template: the root of a template cannot be an instance"};
            }
            check.Node(root, "", 0);
        }
    } catch (const StructureError& error) {
        return platform::Error{error.message};
    }
    // The source name is moved only now, after the check that refers to it is gone and no error
    // message needs it any more.
    return std::shared_ptr<const Template>(
        new Template(std::move(sourceName), registry, std::move(document)));
}

// A new builder for each call starts with an empty template stack and no created roots, so one
// instantiation leaves nothing behind for the next.
platform::Result<GameObject*> Template::Instantiate(GameObject* parent, Resources& resources) const {
    return LayoutBuilder(resources, _registry).InstantiateTemplate(*this, parent);
}

platform::Result<std::vector<GameObject*>> Template::InstantiateInto(Scene& scene,
                                                                     Resources& resources) const {
    return LayoutBuilder(resources, _registry).InstantiateScene(*this, scene);
}

}  // namespace engine
