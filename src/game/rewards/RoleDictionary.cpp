/*
 * Stores awards in a vector searched from the front, which keeps their order.
 */
#include "game/rewards/RoleDictionary.h"

void RoleDictionary::Set(Role role) {
    for (Entry& entry : _entries) {
        if (entry.first == role.id) {
            entry.second = std::move(role);
            return;
        }
    }
    const std::int32_t id = role.id;
    _entries.emplace_back(id, std::move(role));
}

// The pointer leads into the vector, so a later Set or Clear can invalidate it.
const Role* RoleDictionary::Find(std::int32_t id) const {
    for (const Entry& entry : _entries) {
        if (entry.first == id) return &entry.second;
    }
    return nullptr;
}
