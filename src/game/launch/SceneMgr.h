#pragma once
// The scene loader used for every scene change. Loads run as a step sequence on the SceneMgr
// object, which survives the change, so the sequence outlives the scene that asked for it.
//
//   SceneMgr::Instance()->LoadSceneAsync("SampleScene", false, {}, 0.0f);
//   SceneMgr::Instance()->LoadSceneAsync("GameScene", true, [] { ... });   // with the loading overlay
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "game/launch/MonoSingleton.h"
#include "game/launch/UIEvent.h"
#include "game/util/Action.h"

class SceneMgr : public MonoSingleton<SceneMgr> {
public:
    bool isInit = false;  // set by the first Initialize

    // Once; later calls do nothing.
    void Initialize() override;

    // Starts loading sceneName in single mode; with showLoading the loading overlay covers the
    // load. callback runs once the new scene is active. `delay` is accepted and not used: the load
    // starts at once.
    void LoadSceneAsync(std::string_view sceneName, bool showLoading, Action<> callback = {},
                        float delay = 0.0f);
    // Loads at once (blocking), then calls callback.
    void LoadScene(std::string_view sceneName, Action<> callback = {});

    // The name of the active scene.
    static std::string CurrentSceneName();

private:
    // The loading sequence; `delay` seconds are waited first (the public call always passes 0).
    engine::Task LoadSceneRoutine(std::string sceneName, bool showLoading, Action<> callback, float delay);
    static void OnLoadGameScene(UIEvent& uiEvent);
};
