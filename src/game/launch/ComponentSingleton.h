#pragma once
// A component made on first access, on an object of its own named after the class, that
// survives scene changes. Unlike MonoSingleton it never looks in the scene: a T placed in a scene
// is a separate object that GetSingleton() never returns.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/launch/SingletonRegistry.h"
#include "game/util/TypeName.h"

template <class T>
class ComponentSingleton : public engine::Behaviour {
public:
    // Null only when no engine runs.
    static T* GetSingleton() {
        if (T* live = instance.Get()) return live;
        static const bool registered = (singleton_registry::Register(&ResetSlot), true);
        (void)registered;
        engine::Engine* engine = engine::Engine::CurrentOrNull();
        if (!engine) return nullptr;
        engine::GameObject* object = engine::GameObject::Create(SimpleTypeName<T>());
        instance = object->AddComponent<T>();
        engine->Scenes().DontDestroyOnLoad(object);
        return instance.Get();
    }

private:
    static void ResetSlot() { instance.Reset(); }

    static inline engine::Ref<T> instance;
};
