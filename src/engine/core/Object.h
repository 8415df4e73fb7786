#pragma once
// The base of everything the engine owns and game code refers to through Ref<T>: GameObjects and
// Components. Carries the instance id and the name.
#include <cstdint>
#include <string>

#include "engine/core/detail/ObjectTable.h"

namespace engine {

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the life of the process, never reused (slot indices are).
    int64_t InstanceId() const { return _instanceId; }

    // A component's name is its GameObject's name.
    virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    // True once Destroy was called on it (or on an ancestor); it is freed at the end of the frame.
    bool IsDestroying() const { return _destroying; }

    uint32_t SlotIndex() const { return _slotIndex; }
    uint32_t SlotGeneration() const { return _slotGeneration; }

protected:
    std::string _name;

private:
    friend class Engine;
    friend class GameObject;
    int64_t _instanceId;
    uint32_t _slotIndex;
    uint32_t _slotGeneration;
    bool _destroying = false;
};

// True when obj is non-null and not marked for destruction.
inline bool IsAlive(const Object* obj) { return obj != nullptr && !obj->IsDestroying(); }

// Destroys an object at the end of the current frame (OnDisable and OnDestroy run then).
// A GameObject takes its children and components with it. With a delay (scaled seconds), the
// destroy is queued then. Null or already destroying: nothing happens.
// Uses Engine::Current().
void Destroy(Object* obj, float delaySeconds = 0.0f);

}  // namespace engine
