#pragma once
// Engine: owns the world of one game: the scene manager, time and clock, coroutines, timers and
// the main-thread queue, tweens, and the lifecycle lists of every component. RunFrame() is the one
// place that fixes what runs when in a frame.
//
// How game code reaches it: the app makes one Engine and it becomes Engine::Current() (the last
// one constructed, or MakeCurrent()). Components use GetEngine(); free helpers (Destroy,
// GameObject::Create, Time) use Current(). Everything here is main-thread only except the
// Scheduler's RunNextFrame / RunAfter.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/CoroutineRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"

namespace engine {

// The step a frame is in (None between frames).
enum class FrameStep : uint8_t {
    None,
    PollPlatform,  // 1
    Start,         // 2
    Update,        // 3
    Coroutines,    // 4
    Timers,        // 5
    Tweens,        // 6
    LateUpdate,    // 7 (render hooks run at its end)
    EndOfFrame,    // 8
    Flush,         // 9
};

class Engine {
public:
    // Null clock: the system clock.
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    // Shuts down first if Shutdown was not called.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when there is no engine.
    static Engine& Current();
    static Engine* CurrentOrNull();
    void MakeCurrent();

    // One frame. See Engine.cpp for the order.
    void RunFrame();
    FrameStep CurrentStep() const { return _step; }

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Clock& GetClock() { return *_clock; }
    // The clock as a ManualClock, null when it is another clock.
    ManualClock* GetManualClock();
    SceneManager& Scenes() { return *_scenes; }
    Scheduler& GetScheduler() { return *_scheduler; }
    TweenManager& Tweens() { return *_tweens; }
    CoroutineRunner& Coroutines() { return *_coroutines; }

    // Hooks other layers plug in. Called in the order added; removable by id. A hook added
    // while its list runs first runs in the next frame.
    using Hook = std::function<void()>;
    using HookId = uint64_t;
    HookId AddPlatformPoller(Hook hook);  // step 1: window and input events, HTTP transfers
    HookId AddAnimationHook(Hook hook);   // step 6, after the tweens: animators
    HookId AddRenderHook(Hook hook);      // step 7, after LateUpdate
    HookId AddEndOfFrameHook(Hook hook);  // step 9, after the destroys: storage flush
    bool RemoveHook(HookId id);

    // Delivers OnApplicationPause(paused) to every live component at once (awake, on an object
    // active in the hierarchy), in creation order. Repeating the current state does nothing.
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return _paused; }

    // The app's loop ends when asked; Shutdown then delivers OnApplicationQuit.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    // OnApplicationQuit to every live component, then every scene (persistent too) is destroyed
    // with OnDisable/OnDestroy, coroutines end, tweens and timers are dropped. Once.
    void Shutdown();
    bool IsShutDown() const { return _shutDown; }

    // Frames per second the app loop aims for (it sleeps the rest); 0 = as fast as possible.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Deferred destroy (see engine::Destroy).
    void Destroy(Object* obj, float delaySeconds = 0.0f);
    CoroutineHandle StartCoroutine(Task task, Component* owner = nullptr);
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return _scenes->FindObjectOfType<T>(includeInactive);
    }

    // Components alive (not yet freed), for tests and diagnostics.
    int ComponentCount() const { return _liveComponents; }
    int PendingDestroyCount() const { return static_cast<int>(_destroyQueue.size()); }

    // ---- lifecycle plumbing used by GameObject, Component and SceneManager --------------------
    void RegisterComponent(Component& component);
    void WakeComponent(Component& component);  // Awake (+ OnEnable) if due
    void NotifyActiveChanged(Component& component);
    void NotifyEnabledChanged(Component& component);
    void WakeHierarchy(GameObject& root);
    void DeactivateHierarchy(GameObject& root);
    void FlushDestroys();

private:
    struct HookEntry {
        HookId id;
        Hook hook;
    };
    enum class HookKind { Poll, Animation, Render, EndOfFrame };

    HookId AddHook(HookKind kind, Hook hook);
    void RunHooks(std::vector<HookEntry>& hooks);
    void RunStarts();
    void RunUpdates(bool late);
    void CallEnable(Component& component);
    void CallDisable(Component& component);
    void DestroyNow(GameObject& obj);
    void DestroyComponentNow(Component& component);
    void CollectForDestroy(GameObject& obj, std::vector<GameObject*>& out);
    void FreeComponentSlot(Component& component);
    void CompactComponents();

    std::unique_ptr<Clock> _clock;
    Time _time;
    std::unique_ptr<CoroutineRunner> _coroutines;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<SceneManager> _scenes;

    std::vector<Component*> _components;  // creation order; null = freed, swept by CompactComponents
    std::vector<Ref<Component>> _startQueue;  // enabled, not yet started
    std::vector<Ref<Component>> _startedNow;  // scratch: started in this step, for pause(false)
    std::vector<Ref<Object>> _destroyQueue;
    std::vector<Ref<Object>> _destroyBatch;   // scratch of FlushDestroys
    std::vector<GameObject*> _subtreeScratch;  // scratch of DestroyNow
    int _liveComponents = 0;
    int _freedSinceCompact = 0;

    std::vector<HookEntry> _pollers, _animationHooks, _renderHooks, _endOfFrameHooks;
    HookId _nextHookId = 1;

    FrameStep _step = FrameStep::None;
    int _targetFrameRate = 0;
    bool _paused = false;
    bool _quitRequested = false;
    bool _shutDown = false;
};

}  // namespace engine
