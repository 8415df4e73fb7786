#pragma once
// Awards by id, in the order they were added (the award table's order, which the award list
// shows). Adding an id that is already there replaces that entry where it stands.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/rewards/Role.h"

class RoleDictionary {
public:
    using Entry = std::pair<std::int32_t, Role>;

    void Set(Role role);
    // Null when there is no award with that id.
    const Role* Find(std::int32_t id) const;
    bool Contains(std::int32_t id) const { return Find(id) != nullptr; }

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};
