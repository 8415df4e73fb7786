/*
 * Sets up a headless UI world for tests and offers the steps to drive it. The constructor first
 * installs recording services, then registers components, creates the UI system and finally builds
 * the scene on top of them. Tests then run frames, look up views, tap them and read back the page
 * events. The destructor takes the parts down in a fixed order, because the later ones use the
 * earlier ones.
 */
#include "game/ui/support/ViewWorld.h"

#include <gtest/gtest.h>

#include "engine/core/Layer.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/ads/AdComponents.h"
#include "game/launch/GameSetup.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIType.h"
#include "game/ui/ViewComponents.h"

ViewWorld::ViewWorld(const std::filesystem::path& extraResources)
    : _config(std::make_unique<ConfigWorld>()), _log(std::filesystem::path()) {
    _events = std::make_unique<platform::JsonLinesEventAnalytics>(_log, [] { return std::int64_t{0}; });
    _services = platform::Services::Current();
    // These three pointers aim at members of this world, so the members must outlive the scope
    // that installs them. The other services stay as Current() gave them.
    _services.eventAnalytics = _events.get();
    _services.reachability = &_reachability;
    _services.vibration = &_vibration;
    _scope = std::make_unique<platform::ScopedServices>(_services);

    engine::ComponentRegistry& registry = engine::ComponentRegistry::Default();
    game::RegisterGameComponents(registry);
    RegisterAdComponents(registry);
    UI::RegisterViewComponents(registry);
    if (!extraResources.empty()) _config->Resources().Locator().AddResourcesDir(extraResources);

    engine::UiSystemOptions options;
    options.headless = true;
    options.width = 540;
    options.height = 960;
    auto made = engine::UiSystem::Create(Engine(), options);
    if (!made) {
        ADD_FAILURE() << made.ErrorMessage();
    } else {
        _ui = std::move(made.Value());
    }
    _automation = std::make_unique<engine::UiAutomation>(*_ui);

    engine::GameObject* cameraObject = engine::GameObject::Create("UICamera");
    cameraObject->SetTag(engine::UI_CAMERA_TAG);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->cullingMask = ~engine::Layer::Bit(engine::Layer::OUT_UI);
    camera->backgroundColor = engine::Color::FromBytes(0xF6, 0xF6, 0xF6);
    _camera = camera;
    // A plain object: every view below it is a root canvas of its own.
    engine::GameObject* root = engine::GameObject::Create(UI::UIManager::CANVAS_ROOT_NAME);
    root->rectTransform.StretchToParent();
    _canvasRoot = root;
    Frames();
}

ViewWorld::~ViewWorld() {
    // The automation was built on the UI system, and the UI system on the engine that _config
    // provides, so users go before what they use. The scope goes last, which keeps the recording
    // services installed while the rest shuts down.
    _automation.reset();
    _ui.reset();
    _config.reset();
    _scope.reset();
}

void ViewWorld::RunSeconds(double seconds) {
    const double step = _config->Clock().Step();
    // Adding 0.5 before the cast rounds to the nearest frame: with a step of 0.25, 0.6 seconds
    // gives 2.9 and so 2 frames. A shorter time such as 0.1 gives 0, which the next line raises to
    // 1.
    const int frames = static_cast<int>(seconds / step + 0.5);
    Frames(frames < 1 ? 1 : frames);
}

engine::GameObject* ViewWorld::View(const UI::UIType& type) {
    return UI::UIManager::Instance().GetLiveUI(type);
}

bool ViewWorld::Tap(engine::GameObject* object) {
    // A null object counts as not reached, so the result of View() can be passed straight in.
    if (!object) return false;
    return _automation->Tap(*object).reachedTarget;
}

void ViewWorld::Screenshot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(LYRICANTO_BINARY_DIR) / "views-shots";
    std::filesystem::create_directories(folder);
    auto written = _ui->Screenshot((folder / (name + ".png")).string());
    EXPECT_TRUE(written) << written.ErrorMessage();
}

std::vector<std::string> ViewWorld::PageEvents() const {
    std::vector<std::string> events;
    for (const auto& track : _events->RecentTracks()) {
        for (const auto& [key, value] : track.params) {
            // Each entry joins id and value, so a track "show" with Page "Shop" becomes
            // "show:Shop"; tracks without a Page parameter add nothing.
            if (key == "Page") events.push_back(track.id + ":" + value);
        }
    }
    return events;
}
