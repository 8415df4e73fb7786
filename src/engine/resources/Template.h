#pragma once
// A layout file: an object tree with components and their fields, as JSON. A template file holds
// one root object; a scene file holds the scene's root objects under "objects".
//
//   { "name": "TipView", "active": true, "layer": "ForwardUI", "tag": "Untagged",
//     "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//               "anchoredPosition": [0, 0], "sizeDelta": [0, 0], "localScale": [1, 1],
//               "localRotationZ": 0 },            // or "stretch": true for anchors 0…1, no size
//     "components": [ {"component": "Image", "color": "#000000AA"},
//                     {"component": "TipView", "enabled": true, "content": "Panel/Label"} ],
//     "children": [ { "name": "Panel", … },
//                   { "template": "View/Common/CloseButton", "name": "Close", "rect": {…} } ] }
//
//   { "scene": "SampleScene", "objects": [ {…}, {…} ] }
//
// A child with "template" is an instance of another template file; its own "name", "active",
// "layer", "tag" and "rect" members override the instance's, and its "components" and
// "children" are added to it. References (fields naming objects of the layout) are paths from
// the root of the template they are written in ("." = that root); in a scene file the first
// segment names a root object.
//
// Parsing checks the structure, the component type names and the field names; instantiating
// checks the values, references and nested templates. Every error names the file, the object
// path inside it and the field: "View/Dialogs/TipView.json: TipView/Panel: Text.fontSize:
// expected a number, got text \"big\"".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace engine {

class ComponentRegistry;
class GameObject;
class Resources;
class Scene;

class Template {
public:
    // `sourceName` names the file in error messages (e.g. "View/Dialogs/TipView.json").
    static platform::Result<std::shared_ptr<const Template>> Parse(std::string_view jsonText,
                                                                   std::string sourceName,
                                                                   const ComponentRegistry& registry);
    ~Template();

    const std::string& SourceName() const { return _sourceName; }
    // The root object's name (template) or the scene's name (scene file; may be empty).
    const std::string& Name() const { return _name; }
    bool IsScene() const { return _isScene; }
    const ComponentRegistry& Registry() const { return _registry; }

    // Builds the template's object tree under `parent` (null = a root of the scene being built,
    // else of the active scene). Every component receives its fields before it wakes; the tree
    // wakes when it is complete (at once when `parent` is awake and active). On an error the
    // partial tree is destroyed and nothing wakes.
    platform::Result<GameObject*> Instantiate(GameObject* parent, Resources& resources) const;

    // Builds a scene file's root objects into `scene` (usually inside a scene builder).
    platform::Result<std::vector<GameObject*>> InstantiateInto(Scene& scene, Resources& resources) const;

    // The parsed JSON root node (a const nlohmann::json*), for the builder.
    const void* RootNode() const;

private:
    struct Document;
    Template(std::string sourceName, const ComponentRegistry& registry, std::unique_ptr<Document> document);

    std::string _sourceName;
    const ComponentRegistry& _registry;
    std::unique_ptr<Document> _document;
    std::string _name;
    bool _isScene = false;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace engine
