/*
 * Hands out slots for live objects, reusing freed ones first; a new generation on removal makes
 * older handles fail Lookup.
 */
#include "engine/core/detail/ObjectTable.h"

namespace engine::detail {

uint32_t ObjectTable::Add(Object* object) {
    if (!freeSlots.empty()) {
        uint32_t index = freeSlots.back();
        freeSlots.pop_back();
        // Remove has already raised the generation, so it is left alone here.
        slots[index].object = object;
        return index;
    }
    slots.push_back(ObjectSlot{object, 1});
    return static_cast<uint32_t>(slots.size() - 1);
}

void ObjectTable::Remove(uint32_t index) {
    ObjectSlot& slot = slots[index];
    slot.object = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // 0 stays reserved for empty handles
    freeSlots.push_back(index);
}

}  // namespace engine::detail
