#pragma once
// Component: a piece of behaviour attached to a GameObject, called by the engine through the
// lifecycle hooks below. Behaviour adds the enabled switch. Game classes derive from Behaviour.
//
// Lifecycle (see Engine::RunFrame for where each runs in a frame):
//   Awake      once, when the component first is on an object active in the hierarchy of an
//              activated scene: at once in AddComponent, or when the object is activated, or
//              when the scene it was built in activates.
//   OnEnable   after Awake and whenever it becomes active-and-enabled again.
//   Start      once, before its first Update, at step 2 of the next frame; then the one
//              OnApplicationPause(false) every component gets right after it is created.
//   Update / LateUpdate   every frame while active-and-enabled, in creation order.
//   OnDisable  when it stops being active-and-enabled (also right before OnDestroy).
//   OnDestroy  at the deferred destroy (end of the frame), only if Awake ran.
// An exception escaping a hook is caught and logged; the frame goes on.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

class GameObject;
class Engine;
struct RectTransform;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    // False only inside the constructor, before AddComponent attached it.
    bool IsAttached() const { return _gameObject != nullptr; }
    RectTransform& GetRectTransform() const;
    Engine& GetEngine() const;

    const std::string& Name() const override;
    void SetName(std::string name) override;

    // A plain Component is always enabled; Behaviour can switch itself off.
    bool IsActiveAndEnabled() const;

    // Shortcuts to the GameObject's lookups.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the coroutine body at once up to its first suspension; it then belongs to this
    // component: destroying or deactivating the object ends it (its frame is destroyed, so locals
    // run their destructors). On an inactive object nothing runs and an empty handle comes back.
    CoroutineHandle StartCoroutine(Task task);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    bool HasAwoken() const { return _awoken; }
    bool HasStarted() const { return _started; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    bool _enabled = true;

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    GameObject* _gameObject = nullptr;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _onEnableCalled = false;  // OnEnable ran and OnDisable has not yet
    int _updateIndex = -1;         // place in the engine's update list
};

class Behaviour : public Component {
public:
    // Switching a behaviour on or off calls OnEnable / OnDisable (once awake, on an active object).
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
};

}  // namespace engine

// GameObject.h defines the template shortcuts above once GameObject is complete.
#include "engine/core/GameObject.h"
