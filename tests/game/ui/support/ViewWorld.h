#pragma once
// The view stack as the game runs it, headless: the data layer of ConfigWorld (manual clock,
// packaged and built resources, stores in memory), a UI system on an off-screen display, and a
// scene holding the UI camera (tagged "uiCamera", not drawing "OutUI") and a plain "CanvasRoot".
// Analytics events and reachability are captured in the world's services; every view component
// is registered.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"
#include "game/config/support/ConfigWorld.h"
#include "platform/Services.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/JsonLinesEventAnalytics.h"
#include "platform/device/Reachability.h"
#include "platform/device/Vibration.h"

namespace UI {
class UIType;
}

class ViewWorld {
public:
    struct FakeReachability : platform::IReachability {
        bool reachable = true;
        bool IsNetworkReachable() override { return reachable; }
    };
    struct CountingVibration : platform::IVibration {
        int count = 0;
        void Vibrate() override { ++count; }
    };

    // extraResources: a further Resources/ folder (test templates).
    explicit ViewWorld(const std::filesystem::path& extraResources = {});
    ~ViewWorld();

    ConfigWorld& Config() { return *_config; }
    engine::Engine& Engine() { return _config->Engine(); }
    engine::UiSystem& Ui() { return *_ui; }
    engine::UiAutomation& Automation() { return *_automation; }
    engine::Camera* UiCamera() { return _camera.Get(); }
    engine::GameObject* CanvasRoot() { return _canvasRoot.Get(); }
    FakeReachability& Reachability() { return _reachability; }
    CountingVibration& Vibration() { return _vibration; }

    void Frames(int count = 1) { _config->Frames(count); }
    // Frames of the manual clock's step until `seconds` of time have passed.
    void RunSeconds(double seconds);
    template <class F>
    bool RunUntil(F done, int limit = 300) {
        for (int i = 0; i < limit && !done(); ++i)
            Frames();
        return done();
    }

    // The live view object of an entry (null when none).
    engine::GameObject* View(const UI::UIType& type);
    // Taps the object as a player would (through the hit test); false when it was not reached.
    bool Tap(engine::GameObject* object);
    // Writes build/views-shots/<name>.png of what the screen shows now.
    void Screenshot(const std::string& name);

    // The ids of the analytics events tracked so far with the given "Page" parameter, in order.
    std::vector<std::string> PageEvents() const;
    // Every analytics event tracked so far (the most recent ones), in order.
    const auto& Tracks() const { return _events->RecentTracks(); }

private:
    std::unique_ptr<ConfigWorld> _config;
    platform::AnalyticsLog _log;
    std::unique_ptr<platform::JsonLinesEventAnalytics> _events;
    FakeReachability _reachability;
    CountingVibration _vibration;
    platform::Services _services;
    std::unique_ptr<platform::ScopedServices> _scope;
    std::unique_ptr<engine::UiSystem> _ui;
    std::unique_ptr<engine::UiAutomation> _automation;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::GameObject> _canvasRoot;
};
