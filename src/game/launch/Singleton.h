#pragma once
// A plain object made on first access (or by an explicit Create) and kept in one class-level
// slot. A class may derive from Singleton<T> or just forward its own accessor to it; a class
// that keeps its constructor private declares `friend class Singleton<T>;`.
#include <memory>

#include "game/launch/SingletonRegistry.h"

template <class T>
class Singleton {
public:
    // Makes the instance when the slot is empty; a second call keeps the first instance.
    static void Create() {
        if (_instance) return;
        static const bool registered = (singleton_registry::Register(&Destroy), true);
        (void)registered;
        _instance.reset(new T());
    }

    static T& Instance() {
        Create();
        return *_instance;
    }
    static T& instance() { return Instance(); }
    static T& GetSingleton() { return Instance(); }

    // True while the slot holds an instance (does not create one).
    static bool HasInstance() { return _instance != nullptr; }

    // Empties the slot; the next access makes a new instance. References taken earlier dangle,
    // so only a fresh start of the game (or a test) should call this.
    static void Destroy() { _instance.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline std::unique_ptr<T> _instance;
};
