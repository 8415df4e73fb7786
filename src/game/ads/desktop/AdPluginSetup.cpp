/*
 * Chooses which desktop ad plug-in stands behind the bridge. InstallAdPlugin sets a factory for
 * the bridge and also replaces the wrapper of one already in the scenes, each time with a newly
 * made plug-in. InstallAdPluginFromSettings only picks the mode and passes it on.
 */
#include "game/ads/desktop/AdPluginSetup.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/DefaultWrapper.h"
#include "game/ads/MopubWrapper.h"
#include "game/ads/desktop/NoFillAdPlugin.h"
#include "game/ads/desktop/OverlayAdPlugin.h"
#include "platform/Services.h"

namespace {

std::unique_ptr<IMopubWrapper> Make(platform::AdsMode mode) {
    switch (mode) {
        case platform::AdsMode::Overlay:
            return std::make_unique<OverlayAdPlugin>();
        case platform::AdsMode::NoFill:
            return std::make_unique<NoFillAdPlugin>();
        case platform::AdsMode::Instant:
            // Leaves the switch for the shared return below, which also covers a value outside the
            // enum.
            break;
    }
    return std::make_unique<DefaultWrapper>();
}

}  // namespace

void InstallAdPlugin(platform::AdsMode mode) {
    engine::LogInfo("ads: {}", platform::AdsModeName(mode));
    // The mode is captured by value because the factory is used after this call has returned.
    MopubWrapper::SetWrapperFactory([mode] { return Make(mode); });
    if (engine::Engine::CurrentOrNull()) {
        // Only switch a bridge that exists; making one here would start the plug-in too early.
        if (engine::GameObject* object =
                engine::Engine::Current().Scenes().FindByPath(MopubWrapper::OBJECT_NAME)) {
            if (auto* bridge = object->GetComponent<MopubWrapper>()) bridge->SetWrapper(Make(mode));
        }
    }
}

void InstallAdPluginFromSettings() {
    const platform::Settings* settings = platform::Services::Current().settings;
    InstallAdPlugin(settings ? settings->ads : platform::AdsMode::Instant);
}
