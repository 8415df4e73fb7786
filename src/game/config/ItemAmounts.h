#pragma once
// Amounts per item type in the order the types were first set (a reward box's payout, a prize):
// walking it gives the types in that order, and setting a type again overwrites its amount in
// place. Few entries, so a flat list.
#include <algorithm>
#include <utility>
#include <vector>

#include "game/config/ItemType.h"

class ItemAmounts {
public:
    using Entry = std::pair<ItemType, float>;

    ItemAmounts() = default;
    ItemAmounts(std::initializer_list<Entry> entries) {
        for (const auto& [type, amount] : entries)
            Set(type, amount);
    }

    void Set(ItemType type, float amount) {
        if (float* found = Find(type)) {
            *found = amount;
        } else {
            _entries.emplace_back(type, amount);
        }
    }
    float* Find(ItemType type) {
        auto it = std::find_if(_entries.begin(), _entries.end(),
                               [type](const Entry& e) { return e.first == type; });
        return it == _entries.end() ? nullptr : &it->second;
    }
    const float* Find(ItemType type) const { return const_cast<ItemAmounts*>(this)->Find(type); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const ItemAmounts&) const = default;

private:
    std::vector<Entry> _entries;
};
