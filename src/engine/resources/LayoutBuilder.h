#pragma once
// Builds the object tree of a parsed layout (Template): objects, their layout data, components and
// fields, nested template instances, and then the references between them. Used by
// Template::Instantiate and Template::InstantiateInto.
#include <string>
#include <vector>

#include "platform/Result.h"

namespace engine {

class ComponentRegistry;
class GameObject;
class LayoutContext;
class Resources;
class Scene;
class Template;

class LayoutBuilder {
public:
    LayoutBuilder(Resources& resources, const ComponentRegistry& registry);

    platform::Result<GameObject*> InstantiateTemplate(const Template& layout, GameObject* parent);
    platform::Result<std::vector<GameObject*>> InstantiateScene(const Template& layout, Scene& scene);

private:
    // Where a new object goes: under `parent`, else a root of `scene`, else GameObject::Create's choice.
    struct Place {
        GameObject* parent = nullptr;
        Scene* scene = nullptr;
    };
    GameObject* BuildTemplateRoot(const Template& layout, const Place& place, LayoutContext& context);
    GameObject* BuildNode(const void* node, const Place& place, const std::string& parentPath,
                          LayoutContext& context);
    void ApplyObjectMembers(const void* node, GameObject& object, const std::string& path,
                            LayoutContext& context);
    void ApplyComponents(const void* node, GameObject& object, const std::string& path,
                         LayoutContext& context);
    void BuildChildren(const void* node, GameObject& object, const std::string& path, LayoutContext& context);
    GameObject* Create(const std::string& name, const Place& place);

    Resources& _resources;
    const ComponentRegistry& _registry;
    std::vector<std::string> _templateStack;  // nested templates being built, to refuse cycles
    std::vector<GameObject*> _createdRoots;   // destroyed again when the build fails
};

}  // namespace engine
