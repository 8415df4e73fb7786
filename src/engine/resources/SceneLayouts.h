#pragma once
// Scenes as layout files: registers scene builders with the SceneManager that instantiate a
// scene layout (see Template) from the resources when the scene loads.
//
//   engine::RegisterSceneLayout(engine.Scenes(), resources, "SampleScene", "Scenes/SampleScene");
//   engine::RegisterSceneLayouts(engine.Scenes(), resources, "Scenes");  // every file in the folder
//
// The layout is read when the scene is built, so an edited file shows on the next load. A layout
// that is missing or wrong leaves the scene empty and logs the error (file, object path, field).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;
class SceneManager;

void RegisterSceneLayout(SceneManager& scenes, Resources& resources, std::string sceneName,
                         std::string resourcePath);

// Registers every layout directly in `folder` under its file name ("Scenes/SampleScene.json" as
// "SampleScene"). Returns the scene names registered.
std::vector<std::string> RegisterSceneLayouts(SceneManager& scenes, Resources& resources,
                                              std::string_view folder);

}  // namespace engine
