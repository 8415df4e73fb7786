/*
 * Exercises how the packaged key configuration text reaches ADDefine through the provider that
 * LocalCfgManager installs, and what both sides hold when the texts are absent.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/TempAssets.h"
#include "game/ads/ADDefine.h"
#include "game/config/LocalCfgManager.h"
#include "game/config/support/ConfigWorld.h"

namespace {

TEST(LocalCfgManager, ShipsTheKeyConfigurationThatADDefineFallsBackTo) {
    ConfigWorld world;
    LocalCfgManager::InstallKeyConfigProvider();
    LocalCfgManager& manager = LocalCfgManager::GetSingleton();
    const nlohmann::json keys = nlohmann::json::parse(manager.GetConfigCfg());
    EXPECT_EQ(keys["AD_UNIT_REWARD"], "desktop-unit-reward");
    EXPECT_EQ(ADDefine::Instance().AD_UNIT_REWARD, "desktop-unit-reward");
    EXPECT_EQ(ADDefine::Instance().REYUN_APPKEY, "desktop-reyun-appkey");

    EXPECT_TRUE(nlohmann::json::accept(manager.GetTestCfg())) << manager.GetTestCfg();
    manager.SetTestCfg("replaced");
    EXPECT_EQ(manager.GetTestCfg(), "replaced");
    // The provider is set by a static call and would outlive this test's world, so an empty one is
    // put back for later tests.
    ADDefine::SetKeyConfigProvider({});
}

TEST(LocalCfgManager, MissingTextsReadAsEmpty) {
    testing_media::TempAssets assets;
    ConfigWorld::Options options;
    options.assetsRoot = assets.Root();
    // An empty temporary root without built resources leaves neither text to be found.
    options.withBuiltResources = false;
    ConfigWorld world(options);
    LocalCfgManager::InstallKeyConfigProvider();
    EXPECT_EQ(LocalCfgManager::GetSingleton().GetConfigCfg(), "");
    EXPECT_EQ(LocalCfgManager::GetSingleton().GetTestCfg(), "");
    // With an empty text this field keeps its initial value, which is its own name.
    EXPECT_EQ(ADDefine::Instance().AD_UNIT_REWARD, "AD_UNIT_REWARD") << "the fresh record";
    ADDefine::SetKeyConfigProvider({});
}

}  // namespace
