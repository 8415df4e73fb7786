#include "game/launch/ThirdInit.h"

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdTool.h"
#include "game/analytics/AnalyticsTool.h"
#include "game/analytics/ThirdSDK.h"
#include "game/config/CorvexConfig.h"
#include "game/config/TGameData.h"
#include "game/config/remote/NumberHelper.h"
#include "game/launch/EventManager.h"
#include "game/launch/GlobalGameManager.h"
#include "game/launch/LaunchView.h"
#include "game/launch/LocalGlobalSetting.h"
#include "game/launch/SceneMgr.h"
#include "game/quiz/AudioManager.h"
#include "game/ui/ContextManager.h"
#include "game/ui/LangProxy.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int TARGET_FRAME_RATE = 60;
// What the launch view shows as each step is done, percent.
constexpr int PROGRESS_MANAGERS = 20;
constexpr int PROGRESS_TABLES = 70;
constexpr int PROGRESS_DONE = 100;

// Starts loading the configuration table, then the text table; the condition holds once both
// are done. The flag is shared so that a sequence destroyed while waiting leaves the callbacks
// harmless.
std::function<bool()> TablesLoaded() {
    auto done = std::make_shared<bool>(false);
    CorvexConfig::Instance()->Init([done] { LangProxy::Instance()->Init([done] { *done = true; }); });
    return [done] { return *done; };
}

}  // namespace

void ThirdInit::Start() {
    StartCoroutine(LaunchSequence());
}

void ThirdInit::OnDestroy() {
    _fallbackTimer.Cancel();
}

engine::Task ThirdInit::LaunchSequence() {
    engine::Log::SetEnabled(false);
    co_await LocalGlobalSetting::Wait1FPS();

    SceneMgr::Instance()->Initialize();
    GlobalGameManager::Instance()->Initialize();
    ThirdSDK::inst().Init();
    AdTool::inst().Init();
    LaunchView::SetProgress("managers", PROGRESS_MANAGERS);
    co_await LocalGlobalSetting::Wait1FPS();

    // A named awaitable: g++ 12 destroys captures of a temporary one in co_await twice.
    const engine::Until loaded(TablesLoaded());
    co_await loaded;
    LaunchView::SetProgress("tables", PROGRESS_TABLES);

    AdTool::inst().ShowSplashAD("AppStart", {this, &ThirdInit::OnAdClose}, {});
    _fallbackTimer = GetEngine().GetScheduler().After(
        SPLASH_FALLBACK_SECONDS, [this] { OnAdClose(); }, this);
}

void ThirdInit::OnAdClose() {
    Init();
}

void ThirdInit::Init() {
    if (_isInit) return;
    _isInit = true;
    _fallbackTimer.Cancel();

    // The engine delivers a single pointer only, so multi-touch is off by construction.
    GetEngine().SetTargetFrameRate(TARGET_FRAME_RATE);
    GlobalGameManager::Instance()->Initialize();
    Singleton<UI::UIManager>::Create();
    Singleton<UI::ContextManager>::Create();
    Singleton<EventManager>::Create();
    AudioManager::Instance();
    LaunchView::SetProgress("home", PROGRESS_DONE);
    SceneMgr::Instance()->LoadSceneAsync(LocalGlobalSetting::SCENE_HOME, false, {}, 0.0f);
}

engine::Task ThirdInit::InitCorvexPlugins() {
    const float loadStart = engine::Engine::Current().GetTime().RealtimeSinceStartup();
    co_await LocalGlobalSetting::Wait1FPS();

    // A named awaitable: g++ 12 destroys captures of a temporary one in co_await twice.
    const engine::Until loaded(TablesLoaded());
    co_await loaded;

    AdTool::inst().RequestDefault("GameLaunch");
    co_await NumberHelper::GetSingleton().RequestRemoteConfig({});
    co_await LocalGlobalSetting::Wait1FPS();

    TGameData::SetHasFinishTutorial(true);
    co_await LocalGlobalSetting::Wait1FPS();

    const float loadTime = engine::Engine::Current().GetTime().RealtimeSinceStartup() - loadStart;
    AnalyticsTool::inst().EventBuild("APP_LOAD_FINISH", {"loadTime", loadTime});
}
