#pragma once
// Which scenes this build has and which one starts. The scenes are layout files below
// assets/Resources/Scenes/; the game's launcher scene starts when it exists, else the engine's
// demo scene.
#include <string>

namespace engine {
class Engine;
class Resources;
}  // namespace engine

namespace app {

// Registers every scene layout and returns the name of the scene to load first (empty: none).
std::string RegisterScenes(engine::Engine& engine, engine::Resources& resources);

}  // namespace app
