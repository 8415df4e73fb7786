#pragma once
// A component that exists once and survives scene changes. Instance() returns it, taking over a
// component of T already placed in a loaded scene or else making an object named after the class
// with a T on it. A second T that wakes while one is live destroys its own object. Once the
// application quits, Instance() makes nothing more and reads empty after the instance is gone,
// so code running at shutdown must accept null.
//
// Subclasses put their wake-up work in onAwake() and their quit work in onApplicationQuit(): the
// family owns Awake and OnApplicationQuit.
#include <mutex>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/launch/KeepAliveMarker.h"
#include "game/launch/SingletonRegistry.h"
#include "game/util/TypeName.h"

template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    // Null only after the quit notification (or when no engine runs).
    static T* Instance();
    static T* GetInstance() { return Instance(); }
    static T* GetSingleton() { return Instance(); }

    // Called explicitly by the launch code.
    virtual void Initialize() {}

    // "[<object name>]<log>" at info / error level. The log keeps no context object; the
    // parameter is accepted for callers that name one.
    void Log(std::string_view log, const engine::Object* context = nullptr) const;
    void LogError(std::string_view log, const engine::Object* context = nullptr) const;

protected:
    virtual void onAwake() {}
    virtual void onApplicationQuit() {}

    void Awake() final;
    void OnApplicationQuit() final;

private:
    static void RegisterSlot() {
        static const bool registered = (singleton_registry::Register(&ResetSlot), true);
        (void)registered;
    }
    static void ResetSlot() {
        instance.Reset();
        isQuit = false;
    }

    static inline engine::Ref<T> instance;
    static inline bool isQuit = false;
    static inline std::recursive_mutex s_lock_instance;
};

template <class T>
T* MonoSingleton<T>::Instance() {
    if (T* live = instance.Get()) return live;
    if (isQuit) return nullptr;
    RegisterSlot();
    std::lock_guard<std::recursive_mutex> lock(s_lock_instance);
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return nullptr;
    instance = engine->FindObjectOfType<T>();
    if (!instance) {
        engine::GameObject* object = engine::GameObject::Create(SimpleTypeName<T>());
        T* created = object->AddComponent<T>();
        instance = created;
        if (!object->GetComponent<KeepAliveMarker>()) object->AddComponent<KeepAliveMarker>();
    }
    return instance.Get();
}

template <class T>
void MonoSingleton<T>::Awake() {
    if (isQuit) return;
    RegisterSlot();
    T* self = static_cast<T*>(this);
    engine::GameObject& object = this->GetGameObject();
    if (!instance) {
        if (!object.GetComponent<KeepAliveMarker>()) object.AddComponent<KeepAliveMarker>();
        instance = self;
    } else if (instance.Get() != self) {
        engine::Destroy(&object);
        return;
    }
    onAwake();
}

template <class T>
void MonoSingleton<T>::OnApplicationQuit() {
    isQuit = true;
    onApplicationQuit();
}

template <class T>
void MonoSingleton<T>::Log(std::string_view log, const engine::Object*) const {
    engine::LogInfo("[{}]{}", Name(), log);
}

template <class T>
void MonoSingleton<T>::LogError(std::string_view log, const engine::Object*) const {
    engine::LogError("[{}]{}", Name(), log);
}
