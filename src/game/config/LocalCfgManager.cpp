/*
 * Keeps two packaged texts in memory and hands them out. The getters, the setter and the provider
 * lambda first go through EnsureLoaded, which reads both texts behind the _loaded flag. The key
 * text stays optional, so the provider can tell an absent resource from an empty one.
 */
#include "game/config/LocalCfgManager.h"

#include "engine/resources/TextAsset.h"
#include "game/ads/ADDefine.h"
#include "game/config/Res.h"
#include "game/launch/SingletonRegistry.h"

namespace {

std::optional<std::string> ReadText(const char* path) {
    Res* res = Res::Instance();
    if (!res) return std::nullopt;
    engine::TextAssetPtr asset = res->Load<engine::TextAsset>(path, LoadType::TXT_BYTES, Res::GROUP_DATA);
    if (!asset) {
        engine::LogWarning("LocalCfgManager: no resource {}", path);
        return std::nullopt;
    }
    return std::string(asset->Text());
}

}  // namespace

LocalCfgManager::LocalCfgManager() {
    // The instance lives for the process; a fresh start of the game inside it reads the texts again.
    singleton_registry::Register([] { GetSingleton()._loaded = false; });
}

void LocalCfgManager::EnsureLoaded() {
    if (_loaded) return;
    // Raised before the reads, so a failed read is not repeated until the registered reset lowers
    // the flag.
    _loaded = true;
    keyConfig = ReadText(KEY_CONFIG_PATH);
    testConfig = ReadText(TEST_CONFIG_PATH).value_or(std::string());
}

const std::string& LocalCfgManager::GetConfigCfg() {
    EnsureLoaded();
    static const std::string empty;
    return keyConfig ? *keyConfig : empty;
}

const std::string& LocalCfgManager::GetTestCfg() {
    EnsureLoaded();
    return testConfig;
}

void LocalCfgManager::SetTestCfg(std::string text) {
    // Loads first; otherwise the next getter would read the packaged text over the one set here.
    EnsureLoaded();
    testConfig = std::move(text);
}

void LocalCfgManager::InstallKeyConfigProvider() {
    ADDefine::SetKeyConfigProvider([]() -> std::optional<std::string> {
        LocalCfgManager& manager = GetSingleton();
        manager.EnsureLoaded();
        return manager.keyConfig;
    });
}
