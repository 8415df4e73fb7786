#pragma once
// Ref<T>: a weak handle to an engine Object. Game code keeps these across frames instead of raw
// pointers: once the object is freed (at the end of the frame it was destroyed in) the handle reads
// as empty and compares equal to nullptr. Copying costs two integers; no reference counts.
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit, like a pointer
        if (object != nullptr) {
            const Object* base = object;
            _index = base->SlotIndex();
            _generation = base->SlotGeneration();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null once the object has been freed.
    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from engine::Object");
        return static_cast<T*>(detail::objectTable.Lookup(_index, _generation));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Live and not marked for destruction.
    bool IsAlive() const { return engine::IsAlive(Get()); }

    // Typed view of the same object; empty when it is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() { _index = 0; _generation = 0; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return static_cast<const Object*>(a.Get()) == static_cast<const Object*>(b.Get());
    }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    uint32_t _index = 0;
    uint32_t _generation = 0;  // 0 = empty
};

}  // namespace engine
