/*
 * Registers the layouts under Scenes and picks the starting one by fixed preference: GameLauncher,
 * then Demo, then the first name listed, or an empty string when there are none.
 */
#include "app/GameScenes.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/resources/SceneLayouts.h"

namespace app {

std::string RegisterScenes(engine::Engine& engine, engine::Resources& resources) {
    const std::vector<std::string> names = engine::RegisterSceneLayouts(engine.Scenes(), resources, "Scenes");
    for (const char* preferred : {"GameLauncher", "Demo"}) {
        if (std::find(names.begin(), names.end(), preferred) != names.end()) return preferred;
    }
    return names.empty() ? std::string() : names.front();
}

}  // namespace app
