#pragma once
// A component of a scene that other code reaches while its scene is loaded. The slot holds the
// component that woke last; it reads empty before any has woken and after its scene is gone.
// Subclasses put their wake-up work in onAwake(): the family owns Awake.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/launch/SingletonRegistry.h"

template <class T>
class SceneSingleton : public engine::Behaviour {
public:
    static T* INSTANCE() { return instance.Get(); }

protected:
    virtual void onAwake() {}

    void Awake() final {
        static const bool registered = (singleton_registry::Register(&ResetSlot), true);
        (void)registered;
        instance = static_cast<T*>(this);
        onAwake();
    }

private:
    static void ResetSlot() { instance.Reset(); }

    static inline engine::Ref<T> instance;
};
