#pragma once
// The game's resources as a test world needs them: the packaged assets of the source tree plus
// the tables and sounds the build made, in force as Resources::Current(), with every game
// component registered for layouts and the cross-subsystem hooks connected (as the boot does).
#include <filesystem>
#include <memory>

#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "game/launch/GameSetup.h"

namespace testing_support {

inline std::unique_ptr<engine::Resources> MakeGameResources() {
    auto resources = std::make_unique<engine::Resources>(std::filesystem::path(LYRICANTO_SOURCE_DIR) / "assets");
    resources->Locator().AddResourcesDir(std::filesystem::path(LYRICANTO_BINARY_DIR) / "built-assets" /
                                         "Resources");
    engine::Resources::SetCurrent(resources.get());
    game::RegisterGameComponents(engine::ComponentRegistry::Default());
    game::InstallGameHooks();
    return resources;
}

}  // namespace testing_support
