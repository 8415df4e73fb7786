/*
 * Runs the game world frame by frame and carries every component through waking, enabling,
 * starting, updating and teardown. Components are tracked in one list of raw pointers in creation
 * order, where a freed one leaves a null slot until compaction, so index walks survive changes
 * made by the hooks they call. Flags on the component record which hooks it has had, and the
 * lifecycle methods compare those flags with the wanted state before calling anything. Destroying
 * has two phases: Destroy marks and queues, FlushDestroys later runs the final hooks and frees the
 * memory.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Log.h"
#include "engine/core/detail/Guard.h"

namespace engine {

namespace {
// Set by the latest constructor or MakeCurrent. Destroying the current engine leaves this null; an
// earlier engine that still exists does not become current again by itself.
Engine* currentEngine = nullptr;

// Lifecycle hooks all go through here, so detail::Guarded receives the hook's name and the
// component along with the call.
template <class F>
void CallHook(const char* hook, Component& component, F&& f) {
    detail::Guarded(hook, &component, std::forward<F>(f));
}
}  // namespace

// ---- construction -----------------------------------------------------------------------------

Engine::Engine(std::unique_ptr<Clock> clock) : _clock(clock ? std::move(clock) : std::make_unique<SystemClock>()) {
    // The start reading is set before the runners are built, because they are handed this same
    // _time. The scene manager comes last, when the other parts of the engine exist.
    _time.SetStartReading(_clock->MonotonicSeconds(), _clock.get());
    _coroutines = std::make_unique<CoroutineRunner>(_time);
    _scheduler = std::make_unique<Scheduler>(_time);
    _tweens = std::make_unique<TweenManager>(_time);
    _scenes = std::make_unique<SceneManager>(*this);
    currentEngine = this;
}

// Shutdown needs every manager, since destroying objects stops coroutines and releases roots from
// scenes. Only then do the managers go, in reverse order of construction.
Engine::~Engine() {
    Shutdown();
    _scenes.reset();
    _tweens.reset();
    _scheduler.reset();
    _coroutines.reset();
    // Another engine may have become current in the meantime; its pointer must stay.
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (currentEngine == nullptr) throw std::logic_error("engine::Engine::Current(): no engine exists");
    return *currentEngine;
}

Engine* Engine::CurrentOrNull() { return currentEngine; }

void Engine::MakeCurrent() { currentEngine = this; }

ManualClock* Engine::GetManualClock() { return dynamic_cast<ManualClock*>(_clock.get()); }

// ---- the frame ----------------------------------------------------------------------------------

// The order of one frame. Every "when does X run?" is answered here.
void Engine::RunFrame() {
    if (_shutDown) return;
    _clock->OnFrameStart();
    _time.BeginFrame(_clock->MonotonicSeconds());

    // 1. Platform events: window and input, finished HTTP transfers (their completions become
    //    ready for step 4), app pause/resume (SetApplicationPaused delivers at once).
    _step = FrameStep::PollPlatform;
    RunHooks(_pollers);

    // 2. Start for components that have not started, then the one OnApplicationPause(false)
    //    each of them receives right after creation.
    _step = FrameStep::Start;
    RunStarts();

    // 3. Update of every active and enabled component, in creation order.
    _step = FrameStep::Update;
    RunUpdates(false);

    // 4. Coroutines whose wait is over: next frame, seconds, real seconds, conditions, completions.
    _step = FrameStep::Coroutines;
    _coroutines->ResumeReady();

    // 5. Timers, then the main-thread queue.
    _step = FrameStep::Timers;
    _scheduler->Tick();

    // 6. Tweens, then animators (hooks).
    _step = FrameStep::Tweens;
    _tweens->Update();
    RunHooks(_animationHooks);

    // 7. LateUpdate, then rendering (hooks; they decide whether there is anything to draw).
    _step = FrameStep::LateUpdate;
    RunUpdates(true);
    RunHooks(_renderHooks);

    // 8. End-of-frame waits.
    _step = FrameStep::EndOfFrame;
    _coroutines->ResumeEndOfFrame();

    // 9. Deferred destroys; scene loads that may activate (the old scene is destroyed before the
    //    new one wakes); destroys those caused; then the flush hooks (storage written this frame).
    _step = FrameStep::Flush;
    FlushDestroys();
    _scenes->ProcessPendingLoads();
    FlushDestroys();
    // Scenes are freed only after the second flush, because DestroyNow still calls ReleaseRoot on
    // the scene of a root object.
    _scenes->FreeUnloadedScenes();
    CompactComponents();
    RunHooks(_endOfFrameHooks);

    // Back to None, which lets RemoveHook erase entries directly again.
    _step = FrameStep::None;
}

void Engine::RunHooks(std::vector<HookEntry>& hooks) {
    // Hooks added while running start next frame; removed ones have an empty function.
    const size_t count = hooks.size();
    // The second bound covers a list that got shorter while a hook ran.
    for (size_t i = 0; i < count && i < hooks.size(); ++i) {
        if (hooks[i].hook) detail::Guarded("an engine hook", nullptr, hooks[i].hook);
    }
    // Sweeps the entries that RemoveHook emptied during the frame, now that this walk is over.
    std::erase_if(hooks, [](const HookEntry& e) { return !e.hook; });
}

void Engine::RunStarts() {
    // The size is read again on each pass, so a component enabled by another's Start is queued
    // behind it and still starts in this step.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i].Get();
        if (c == nullptr) continue;
        // Cleared before the checks, so a component that is disabled right now drops out of the
        // queue but can return: enabling it later goes through CallEnable, which queues it again
        // because _started is still false.
        c->_startQueued = false;
        if (c->_started || c->IsDestroying() || !c->_awoken || !c->IsActiveAndEnabled()) continue;
        c->_started = true;
        CallHook("Start", *c, [c] { c->Start(); });
        _startedNow.emplace_back(c);
    }
    _startQueue.clear();
    // A second pass, so every Start of this step has run before the first
    // OnApplicationPause(false). The refs are resolved again because a Start may have destroyed a
    // component from this list.
    for (const Ref<Component>& ref : _startedNow) {
        Component* c = ref.Get();
        if (c != nullptr && !c->IsDestroying()) {
            CallHook("OnApplicationPause", *c, [c] { c->OnApplicationPause(false); });
        }
    }
    _startedNow.clear();
}

void Engine::RunUpdates(bool late) {
    // Components added during the walk are not started yet, so the walk stops at today's end.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time: an AddComponent inside a hook can reallocate the vector, and a
        // component freed during the walk shows up as null here instead of shifting the later
        // ones.
        Component* c = _components[i];
        if (c == nullptr || !c->_started || !c->_enabled || c->IsDestroying() ||
            !c->_gameObject->_activeInHierarchy) {
            continue;
        }
        if (late) {
            CallHook("LateUpdate", *c, [c] { c->LateUpdate(); });
        } else {
            CallHook("Update", *c, [c] { c->Update(); });
        }
    }
}

// ---- hooks ----------------------------------------------------------------------------------------

Engine::HookId Engine::AddHook(HookKind kind, Hook hook) {
    // One counter serves all four lists, so an id is unique across them and RemoveHook needs no
    // kind.
    const HookId id = _nextHookId++;
    std::vector<HookEntry>* list = nullptr;
    switch (kind) {
        case HookKind::Poll: list = &_pollers; break;
        case HookKind::Animation: list = &_animationHooks; break;
        case HookKind::Render: list = &_renderHooks; break;
        case HookKind::EndOfFrame: list = &_endOfFrameHooks; break;
    }
    list->push_back(HookEntry{id, std::move(hook)});
    return id;
}

Engine::HookId Engine::AddPlatformPoller(Hook hook) { return AddHook(HookKind::Poll, std::move(hook)); }
Engine::HookId Engine::AddAnimationHook(Hook hook) { return AddHook(HookKind::Animation, std::move(hook)); }
Engine::HookId Engine::AddRenderHook(Hook hook) { return AddHook(HookKind::Render, std::move(hook)); }
Engine::HookId Engine::AddEndOfFrameHook(Hook hook) { return AddHook(HookKind::EndOfFrame, std::move(hook)); }

bool Engine::RemoveHook(HookId id) {
    for (auto* list : {&_pollers, &_animationHooks, &_renderHooks, &_endOfFrameHooks}) {
        for (HookEntry& entry : *list) {
            if (entry.id == id && entry.hook) {
                // Emptied, not erased: the list may be running right now.
                entry.hook = nullptr;
                // Between frames no list is being walked, so the entry can go at once. The return
                // must follow directly, as the erase invalidates the loop's iterators. During a
                // frame the empty entry waits for the sweep in RunHooks.
                if (_step == FrameStep::None) std::erase_if(*list, [](const HookEntry& e) { return !e.hook; });
                return true;
            }
        }
    }
    return false;
}

// ---- application state --------------------------------------------------------------------------

void Engine::SetApplicationPaused(bool paused) {
    if (paused == _paused) return;
    // Stored before the callbacks, so they read the new state from IsApplicationPaused and a
    // nested call with the same value returns early.
    _paused = paused;
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        // Unlike RunUpdates this asks for neither _started nor _enabled: a disabled component that
        // has woken is told too.
        if (c == nullptr || !c->_awoken || c->IsDestroying() || !c->_gameObject->_activeInHierarchy) continue;
        CallHook("OnApplicationPause", *c, [c, paused] { c->OnApplicationPause(paused); });
    }
}

void Engine::Shutdown() {
    if (_shutDown) return;
    // Set first, so a Shutdown called from OnApplicationQuit or OnDestroy returns at once instead
    // of tearing down twice.
    _shutDown = true;
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c == nullptr || !c->_awoken || c->IsDestroying() || !c->_gameObject->_activeInHierarchy) continue;
        CallHook("OnApplicationQuit", *c, [c] { c->OnApplicationQuit(); });
    }
    _scenes->UnloadEverything();
    FlushDestroys();
    _scenes->FreeUnloadedScenes();
    // Stopped and cleared after the flush, so coroutines, tweens and timers that an OnDisable or
    // OnDestroy started during the teardown go as well.
    _coroutines->StopEverything();
    _tweens->Clear();
    _scheduler->Clear();
    CompactComponents();
}

// ---- coroutines and destroy -------------------------------------------------------------------------

CoroutineHandle Engine::StartCoroutine(Task task, Component* owner) {
    // An owned coroutine goes through its component, which ties it to the StopAll calls made on
    // deactivation and destroy. One without an owner is not covered by those calls.
    if (owner != nullptr) return owner->StartCoroutine(std::move(task));
    return _coroutines->Start(std::move(task), nullptr);
}

void Engine::Destroy(Object* obj, float delaySeconds) {
    if (obj == nullptr || obj->IsDestroying()) return;
    if (delaySeconds > 0.0f) {
        Ref<Object> ref(obj);
        // The timer holds a Ref, not the raw pointer. If the object is freed before the delay
        // ends, Get gives null and the nested Destroy does nothing. Until the timer fires the
        // object is not marked and lives on normally.
        _scheduler->After(delaySeconds, [this, ref] { Destroy(ref.Get()); });
        return;
    }
    HierarchyVersion::Touch();
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // Mark the whole subtree now: finds and updates skip it for the rest of the frame.
        _subtreeScratch.clear();
        CollectForDestroy(*go, _subtreeScratch);
        for (GameObject* node : _subtreeScratch) {
            node->_destroying = true;
            for (auto& c : node->_components) c->_destroying = true;
        }
        _subtreeScratch.clear();
    } else {
        // A lone component is marked by itself; its object and the other components there carry
        // on.
        obj->_destroying = true;
    }
    // Only the object passed in is queued, since DestroyNow collects its descendants again. The
    // IsDestroying test at the top keeps it from being queued twice.
    _destroyQueue.emplace_back(obj);
}

// Appends the subtree depth first, parents before children: A with children B and D, and C under
// B, gives A, B, C, D. Waking and deactivating use the same walk.
void Engine::CollectForDestroy(GameObject& obj, std::vector<GameObject*>& out) {
    out.push_back(&obj);
    for (auto& child : obj._children) CollectForDestroy(*child, out);
}

void Engine::FlushDestroys() {
    // OnDestroy may destroy more; those are handled in the same flush.
    while (!_destroyQueue.empty()) {
        // After the swap the queue is empty and the batch is walked alone, so a Destroy called by
        // a hook appends to the queue without disturbing this loop. If A's OnDestroy destroys B, B
        // is handled in the next round.
        _destroyBatch.swap(_destroyQueue);
        for (const Ref<Object>& ref : _destroyBatch) {
            Object* obj = ref.Get();
            if (obj == nullptr) continue;  // went with its parent
            if (auto* go = dynamic_cast<GameObject*>(obj)) {
                DestroyNow(*go);
            } else if (auto* component = dynamic_cast<Component*>(obj)) {
                DestroyComponentNow(*component);
            }
        }
        _destroyBatch.clear();
    }
}

void Engine::DestroyNow(GameObject& obj) {
    // A local list, not _subtreeScratch: the hooks below may call Destroy, which clears and
    // refills that one.
    std::vector<GameObject*> nodes;
    CollectForDestroy(obj, nodes);
    // Coroutines end and OnDisable runs for the whole tree first, then OnDestroy, then the memory
    // goes: handles read empty from here on.
    for (GameObject* node : nodes) {
        // By index, because a hook may add components to this node and reallocate the vector. The
        // component itself stays where it is on the heap.
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component& c = *node->_components[i];
            _coroutines->StopAll(&c);
            if (c._onEnableCalled) CallDisable(c);
        }
    }
    for (GameObject* node : nodes) {
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component& c = *node->_components[i];
            // A component that never woke gets no OnDestroy, and no OnDisable above either, as it
            // never had OnEnable.
            if (c._awoken) CallHook("OnDestroy", c, [&c] { c.OnDestroy(); });
        }
    }
    // Hooks may have added objects or components below; collect again before freeing.
    nodes.clear();
    CollectForDestroy(obj, nodes);
    for (GameObject* node : nodes) {
        for (auto& c : node->_components) {
            // Stops again for coroutines that OnDisable or OnDestroy started after the first pass.
            // The slot is cleared here so that _components holds no pointer to freed memory.
            _coroutines->StopAll(c.get());
            FreeComponentSlot(*c);
        }
    }
    // Ownership is taken out of the parent's list or the scene before anything is freed, so the
    // destructor runs when the tree no longer contains the object.
    std::unique_ptr<GameObject> owned;
    if (obj._parent != nullptr) {
        auto& list = obj._parent->_children;
        auto it = std::find_if(list.begin(), list.end(), [&obj](const auto& p) { return p.get() == &obj; });
        if (it != list.end()) {
            owned = std::move(*it);
            list.erase(it);
        }
    } else if (obj._scene != nullptr) {
        owned = obj._scene->ReleaseRoot(&obj);
    }
    owned.reset();
}

void Engine::DestroyComponentNow(Component& component) {
    _coroutines->StopAll(&component);
    if (component._onEnableCalled) CallDisable(component);
    if (component._awoken) CallHook("OnDestroy", component, [&component] { component.OnDestroy(); });
    _coroutines->StopAll(&component);
    FreeComponentSlot(component);
    auto& list = component._gameObject->_components;
    auto it = std::find_if(list.begin(), list.end(), [&component](const auto& p) { return p.get() == &component; });
    // Erasing frees the component, so this comes last, after its coroutines are stopped and its
    // slot is cleared.
    if (it != list.end()) list.erase(it);
}

// ---- lifecycle plumbing ---------------------------------------------------------------------------

void Engine::RegisterComponent(Component& component) {
    // The index names the component's own slot, so it can be cleared without a search. With five
    // entries in the list the new one gets index 5.
    component._updateIndex = static_cast<int>(_components.size());
    _components.push_back(&component);
    ++_liveComponents;
    // A component added to an object already being destroyed takes over the mark, so the
    // WakeComponent call that follows in Attach returns without running Awake.
    if (component._gameObject->IsDestroying()) component._destroying = true;
}

void Engine::FreeComponentSlot(Component& component) {
    // The index is -1 once freed, so a second call changes neither the slot nor the counters.
    if (component._updateIndex >= 0) {
        _components[static_cast<size_t>(component._updateIndex)] = nullptr;
        component._updateIndex = -1;
        --_liveComponents;
        ++_freedSinceCompact;
    }
}

void Engine::CompactComponents() {
    // Not during the update walks: RunUpdates fixed its count beforehand, and moving entries would
    // make it skip components or run past the end. This matters when Shutdown is called from an
    // Update.
    if (_freedSinceCompact == 0 || _step == FrameStep::Update || _step == FrameStep::LateUpdate) return;
    std::erase(_components, nullptr);
    // Slots have moved, so the stored indices must follow: A, null, B becomes A, B, and B's index
    // goes from 2 to 1.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->_updateIndex = static_cast<int>(i);
    _freedSinceCompact = 0;
}

void Engine::WakeComponent(Component& c) {
    if (c._awoken || c.IsDestroying()) return;
    GameObject& go = *c._gameObject;
    if (!go._activeInHierarchy || go._scene == nullptr || !go._scene->_activated) return;
    // Set before the call, so an Awake that changes the active state of its own object does not
    // run Awake again.
    c._awoken = true;
    CallHook("Awake", c, [&c] { c.Awake(); });
    // Awake may have switched the component off, or already caused OnEnable through
    // NotifyEnabledChanged; the flags are tested afresh to cover both.
    if (c.IsActiveAndEnabled() && !c._onEnableCalled && !c.IsDestroying()) CallEnable(c);
}

void Engine::CallEnable(Component& c) {
    // Set before the hook: if OnEnable disables its own component, NotifyEnabledChanged sees the
    // flag and delivers the matching OnDisable.
    c._onEnableCalled = true;
    CallHook("OnEnable", c, [&c] { c.OnEnable(); });
    if (!c._started && !c._startQueued) {
        c._startQueued = true;
        _startQueue.emplace_back(&c);
    }
}

void Engine::CallDisable(Component& c) {
    c._onEnableCalled = false;
    CallHook("OnDisable", c, [&c] { c.OnDisable(); });
}

// Compares the wanted state with the last one delivered, so OnEnable and OnDisable alternate
// strictly and repeated notifications do nothing.
void Engine::NotifyEnabledChanged(Component& c) {
    if (!c._awoken || c.IsDestroying()) return;
    if (c.IsActiveAndEnabled() && !c._onEnableCalled) {
        CallEnable(c);
    } else if (!c.IsActiveAndEnabled() && c._onEnableCalled) {
        CallDisable(c);
    }
}

void Engine::NotifyActiveChanged(Component& c) {
    if (!c._awoken) {
        WakeComponent(c);
        return;
    }
    NotifyEnabledChanged(c);
}

void Engine::WakeHierarchy(GameObject& root) {
    // Held as refs, since hooks run between the nodes and may get a later node destroyed.
    std::vector<Ref<GameObject>> nodes;
    std::vector<GameObject*> raw;
    CollectForDestroy(root, raw);
    nodes.assign(raw.begin(), raw.end());
    for (const Ref<GameObject>& ref : nodes) {
        GameObject* node = ref.Get();
        if (node == nullptr || node->IsDestroying() || !node->_activeInHierarchy) continue;
        // Components added by an Awake here wake in AddComponent; index walk tolerates growth.
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component& c = *node->_components[i];
            // A hook may deactivate this object midway. The remaining components are left for the
            // next activation.
            if (!node->_activeInHierarchy) break;
            NotifyActiveChanged(c);
        }
    }
}

void Engine::DeactivateHierarchy(GameObject& root) {
    std::vector<GameObject*> nodes;
    CollectForDestroy(root, nodes);
    for (GameObject* node : nodes) {
        // Skips nodes that are active by now, for instance because an earlier OnDisable switched
        // them on again.
        if (node->_activeInHierarchy) continue;
        for (size_t i = 0; i < node->_components.size(); ++i) {
            Component& c = *node->_components[i];
            // An inactive object runs no coroutines.
            _coroutines->StopAll(&c);
            if (c._onEnableCalled) CallDisable(c);
        }
    }
}

}  // namespace engine
