#include "game/launch/SceneMgr.h"

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/launch/EventManager.h"
#include "game/launch/LocalGlobalSetting.h"
#include "game/launch/SceneLoadingContext.h"
#include "game/ui/ContextManager.h"

void SceneMgr::Initialize() {
    if (isInit) return;
    isInit = true;
    EventManager::Instance().AddUIEventListener(EventID::UI_OnLoad_GameScene,
                                                OnUIEventHandler(&SceneMgr::OnLoadGameScene));
}

void SceneMgr::OnLoadGameScene(UIEvent&) {}

void SceneMgr::LoadSceneAsync(std::string_view sceneName, bool showLoading, Action<> callback, float) {
    StartCoroutine(LoadSceneRoutine(std::string(sceneName), showLoading, std::move(callback), 0.0f));
}

void SceneMgr::LoadScene(std::string_view sceneName, Action<> callback) {
    engine::Engine::Current().Scenes().LoadScene(sceneName);
    if (callback) callback();
}

std::string SceneMgr::CurrentSceneName() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? engine->Scenes().ActiveSceneName() : std::string();
}

engine::Task SceneMgr::LoadSceneRoutine(std::string sceneName, bool showLoading, Action<> callback,
                                        float delay) {
    if (delay > 0.0f) co_await engine::Seconds(delay);
    std::shared_ptr<engine::AsyncOperation> operation = GetEngine().Scenes().LoadSceneAsync(sceneName);
    if (!operation) {
        // An unknown scene: the scene manager has logged it; nothing was pushed, nothing to wait on.
        LogError("no scene named " + sceneName);
        co_return;
    }
    if (showLoading) UI::ContextManager::PushContext(std::make_shared<SceneLoadingContext>(), true);
    operation->allowSceneActivation = false;
    // One frame for the overlay to show before the new scene takes over; the progress is read
    // once only.
    if (operation->progress < engine::AsyncOperation::HELD_BACK_PROGRESS)
        co_await LocalGlobalSetting::Wait1FPS();
    operation->allowSceneActivation = true;
    // A named awaitable: g++ 12 destroys captures of a temporary one in co_await twice.
    const engine::Until loaded([operation] { return operation->isDone; });
    co_await loaded;
    if (showLoading) SceneLoadingContext::Pop();
    if (callback) callback();
}
