#pragma once
// The two packaged texts beside the configuration table: "keyConfig" (the ad and analytics keys,
// a JSON object read by ADDefine) and "textCfg" (the sample ad-info text the desktop ad stand-in
// reports for its simulated impressions). Read once, at first use; a missing resource reads as
// the empty text.
#include <optional>
#include <string>

#include "game/launch/SimpleSingleton.h"

class LocalCfgManager : public SimpleSingleton<LocalCfgManager> {
public:
    static constexpr const char* KEY_CONFIG_PATH = "keyConfig";
    static constexpr const char* TEST_CONFIG_PATH = "textCfg";

    const std::string& GetConfigCfg();
    const std::string& GetTestCfg();
    void SetTestCfg(std::string text);

    // Makes ADDefine read its shipped fallback through this manager. The boot calls it once,
    // before the first ADDefine::Instance().
    static void InstallKeyConfigProvider();

private:
    friend class SimpleSingleton<LocalCfgManager>;
    LocalCfgManager();
    void EnsureLoaded();

    bool _loaded = false;
    std::optional<std::string> keyConfig;  // nothing: no such resource
    std::string testConfig;
};
