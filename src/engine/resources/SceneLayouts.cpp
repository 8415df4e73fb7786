/*
 * Ties scene names to builders that look up a layout and instantiate it only when the scene is
 * built. The folder version registers one such builder for each layout it finds.
 */
#include "engine/resources/SceneLayouts.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine {

void RegisterSceneLayout(SceneManager& scenes, Resources& resources, std::string sceneName,
                         std::string resourcePath) {
    // The builder keeps a reference to resources, which must outlive the registration.
    scenes.Register(std::move(sceneName), [&resources, path = std::move(resourcePath)](Scene& scene) {
        auto layout = resources.Find<Template>(path);
        if (!layout) {
            LogError("scene '{}': {}", scene.Name(), layout.ErrorMessage());
            return;
        }
        auto built = layout.Value()->InstantiateInto(scene, resources);
        if (!built) LogError("scene '{}': {}", scene.Name(), built.ErrorMessage());
    });
}

std::vector<std::string> RegisterSceneLayouts(SceneManager& scenes, Resources& resources,
                                              std::string_view folder) {
    std::vector<std::string> names;
    for (const std::string& path : resources.Locator().List(folder)) {
        // The list covers files of any extension, so paths without a template file are skipped.
        if (!resources.Locator().Find(path, ResourceKind::Template)) continue;
        const size_t slash = path.rfind('/');
        // "Scenes/SampleScene" gives "SampleScene"; a path without a slash is used whole.
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        RegisterSceneLayout(scenes, resources, name, path);
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace engine
