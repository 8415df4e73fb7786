#pragma once
// A headless game as the program boots it, for the launch sequence and the run-state manager:
// the engine on a manual clock (1/60 s a frame), the packaged and built resources, every game
// component registered, the scripted HTTP transport, in-memory stores, settings of a test
// server, a recorder of analytics events and an ad plug-in whose splash the test closes by hand.
// Every singleton slot, message listener and the ad bridge's factory are reset before and after.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/ads/DefaultWrapper.h"
#include "game/server/support/ClientWorld.h"
#include "game/support/EngineFixture.h"
#include "platform/Services.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/settings/Settings.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/SaveFileStore.h"

// The ad plug-in's platform side: answers like DefaultWrapper, except that the splash stays up
// (or fails to load) until the test says, and the commands are recorded.
class TestAdPlugin final : public DefaultWrapper {
public:
    enum class Splash { StaysOpen, FailsToLoad };
    static inline Splash splash = Splash::StaysOpen;
    static inline std::vector<std::string> commands;  // "ShowSplashAD", "ShowInterstitial"...

    void ShowSplashAD(const std::string& key) override;
    void ShowInterstitial(const std::string& key) override;
    void LoadInterstitial(const std::string& key) override;
    // The plug-in's close message of the splash.
    static void CloseSplash();
    static int Count(const std::string& command);
};

class LaunchWorld : public EngineFixture {
protected:
    static constexpr const char* ORIGIN = "https://api.test";

    LaunchWorld();
    ~LaunchWorld() override;

    void Frames(int count = 1);
    // Runs frames until that much game time has passed.
    void RunSeconds(double seconds);
    // Runs frames until done() holds (at most `seconds` of game time); false when it never did.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0);
    double Now() const;  // game seconds since start

    // Registers "GameLauncher" (the real layout) and a "SampleScene" stand-in that counts its
    // builds and holds an object named "Home".
    void RegisterLaunchScenes();
    int homeBuilds_ = 0;

    // The configuration and text tables, loaded as the launch does.
    bool LoadTables();

    // Requests sent so far whose URL contains `part`.
    int RequestsContaining(const std::string& part) const;

    platform::ScriptedHttpClient http_;
    platform::MemoryPreferenceStore preferences_;
    std::unique_ptr<platform::SaveFileStore> saveFile_;
    platform::Settings settings_;
    RecordingAnalytics analytics_;
    FixedDevice device_;
    platform::Services services_;
    std::unique_ptr<platform::ScopedServices> scope_;
    std::unique_ptr<engine::Resources> resources_;
};
