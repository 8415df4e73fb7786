#pragma once
// The table behind Ref<T>: one slot per live Object, with a generation that changes when the
// object is freed, so a stale handle reads as empty without any reference counting.
// Main thread only, like every object operation.
#include <cstdint>
#include <vector>

namespace engine {
class Object;
}

namespace engine::detail {

struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;  // 0 is never used: a Ref with generation 0 is empty
};

struct ObjectTable {
    std::vector<ObjectSlot> slots;
    std::vector<uint32_t> freeSlots;

    // Returns the slot index; the slot's generation identifies this object.
    uint32_t Add(Object* object);
    // Frees the slot: every Ref to it reads as empty from now on.
    void Remove(uint32_t index);

    Object* Lookup(uint32_t index, uint32_t generation) const {
        if (index >= slots.size()) return nullptr;
        const ObjectSlot& slot = slots[index];
        return slot.generation == generation ? slot.object : nullptr;
    }
};

inline ObjectTable objectTable;

}  // namespace engine::detail
