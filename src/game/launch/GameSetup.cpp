#include "game/launch/GameSetup.h"

#include "game/config/ConfigComponents.h"
#include "game/config/LocalCfgManager.h"
#include "game/ui/LocalizationComponents.h"

namespace game {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterConfigComponents(registry);
    UI::RegisterLocalizationComponents(registry);
}

void InstallGameHooks() {
    // The key configuration falls back to the packaged "keyConfig" text.
    LocalCfgManager::InstallKeyConfigProvider();
}

}  // namespace game
